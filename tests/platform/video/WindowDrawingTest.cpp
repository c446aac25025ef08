// The game window draws what the headless rasteriser draws: the same interface, text at fractions
// of a pixel above all, rendered through a real window's renderer (under the virtual display the test
// script starts) and through the rasteriser, compared pixel by pixel.
#include "engine/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/video/GameWindow.h"
#include "platform/video/OffscreenVideo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 240;

// Labels whose centres fall on fractions of a pixel, in scripts of the language list.
void BuildLabels() {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::Canvas>()->referenceResolution = {kWidth, kHeight};
    const char* texts[] = {"Bahasa Melayu", "Português (Brasil)", "-10  +10  0 ms", "English  ไทย  日本語"};
    for (int i = 0; i < 4; ++i) {
        GameObject* row = GameObject::Create("Row", &canvasObject->GetTransform());
        auto* rect = row->AddComponent<ui::RectTransform>();
        // Widths and heights of both parities: centring puts the text's corner on half pixels, where
        // nearest sampling is decided by rounding, as well as on whole ones.
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->layout.sizeDelta = {static_cast<float>(300 + i), static_cast<float>(50 + i)};
        rect->layout.anchoredPosition = {static_cast<float>(i % 2), -30.0f - 55.0f * static_cast<float>(i)};
        auto* back = row->AddComponent<ui::Image>();
        back->color = Color(0.16f, 0.18f, 0.3f);
        GameObject* label = GameObject::Create("Label", &row->GetTransform());
        label->AddComponent<ui::RectTransform>()->Stretch();
        auto* text = label->AddComponent<ui::Text>();
        text->text = texts[i];
        text->fontSize = 27;
        text->color = Color::White();
    }
}

RgbaImage Draw(RenderBackend& backend) {
    ManualClock clock;
    Engine engine{clock};
    SpriteLibrary sprites(backend);
    SceneRenderer renderer(engine, backend, sprites);
    renderer.clearColor = Color(0.05f, 0.05f, 0.1f);
    BuildLabels();
    engine.StepFrames(clock, 2);
    return backend.ReadPixels();
}

TEST(WindowDrawing, TheWindowDrawsThePixelsTheRasteriserDraws) {
    // The test script's virtual display, named apart so that no other test sees a display.
    if (const char* display = std::getenv("TARVELLE_TEST_DISPLAY"))
        setenv("DISPLAY", display, 1);
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display to open a window on (scripts/test starts a virtual one when Xvfb is installed)";
    platform::FontTextRenderer fonts;
    ASSERT_TRUE(fonts.IsReady()) << "no fonts";
    TextRenderer::Install(&fonts);

    // The GPU driver keeps what it allocates for the life of the process: not the game's leaks.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;
#endif
    std::string error;
    std::unique_ptr<platform::GameWindow> window =
        platform::GameWindow::Open({.title = "drawing check", .width = kWidth, .height = kHeight, .vsync = false},
                                   error);
    if (!window) {
        TextRenderer::Install(nullptr);
        GTEST_SKIP() << "no window: " << error;
    }
    const RgbaImage shown = Draw(window->GetBackend());
    std::unique_ptr<platform::OffscreenVideo> video = platform::OffscreenVideo::Create(kWidth, kHeight, error);
    ASSERT_TRUE(video) << error;
    const RgbaImage headless = Draw(video->GetBackend());
    TextRenderer::Install(nullptr);

    ASSERT_EQ(shown.width, headless.width);
    ASSERT_EQ(shown.height, headless.height);
    // Renderers may round a blend differently by a step or two; a glyph column taken twice or
    // dropped differs by far more.
    int far = 0;
    for (size_t i = 0; i < shown.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(shown.pixels[i + c]) - int(headless.pixels[i + c])) > 24) {
                ++far;
                break;
            }
    EXPECT_LE(far, 8) << "pixels that differ by more than a rounding, renderer " << window->GetRendererName();
}

}  // namespace
