#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

using namespace engine;

namespace {

using Rgba = std::array<int, 4>;

// The pixel at (x, y) in screen terms: origin bottom-left, y up.
Rgba PixelAt(const RgbaImage& image, int x, int y) {
    const uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

void ExpectColour(const RgbaImage& image, int x, int y, Rgba want, int tolerance = 2) {
    Rgba got = PixelAt(image, x, y);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << "channel " << i << " at (" << x << ", " << y << ")";
}

class HeadlessRenderTest : public ::testing::TestWithParam<platform::OffscreenVideo::Drawer> {
protected:
    HeadlessRenderTest() {
        std::string error;
        video = platform::OffscreenVideo::Create(64, 64, error, GetParam());
        EXPECT_TRUE(video) << error;
    }
    RenderBackend& Backend() { return video->GetBackend(); }
    std::unique_ptr<platform::OffscreenVideo> video;
};

TEST_P(HeadlessRenderTest, QuadsLinesBlendingAndClipsLandOnThePixelsTheySay) {
    RenderBackend& b = Backend();
    ASSERT_EQ(b.GetWidth(), 64);
    b.Clear(Color::Black());
    DrawRect(b, {0, 0}, {32, 32}, Color(1, 0, 0));          // bottom-left quarter red
    DrawRect(b, {32, 32}, {64, 64}, Color(0, 0, 1, 0.5f));  // top-right blue at half over black
    DrawRect(b, {0, 32}, {32, 64}, Color(0.4f, 0.4f, 0.4f), 0, BlendMode::Additive);
    DrawRect(b, {0, 32}, {32, 64}, Color(0.4f, 0.4f, 0.4f), 0, BlendMode::Additive);  // adds up
    DrawRect(b, {8, 8}, {24, 24}, Color(0, 1, 0, 0.5f));                              // half green over red
    DrawLine(b, {36, 10}, {60, 10}, 4, Color::White());
    b.SetClipRect(PixelRect{40, 20, 8, 8});
    DrawRect(b, {32, 16}, {64, 32}, Color(1, 1, 0));  // only its clipped part shows
    b.SetClipRect(std::nullopt);

    RgbaImage image = b.ReadPixels();
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 64);
    ExpectColour(image, 4, 4, {255, 0, 0, 255});
    ExpectColour(image, 16, 16, {128, 128, 0, 255});
    ExpectColour(image, 48, 48, {0, 0, 128, 255});
    ExpectColour(image, 16, 48, {204, 204, 204, 255}, 3);
    ExpectColour(image, 48, 10, {255, 255, 255, 255});
    ExpectColour(image, 48, 14, {0, 0, 0, 255});  // above the 4-pixel line
    ExpectColour(image, 44, 24, {255, 255, 0, 255});
    ExpectColour(image, 36, 24, {0, 0, 0, 255});
    ExpectColour(image, 52, 24, {0, 0, 0, 255});
}

TEST_P(HeadlessRenderTest, TexturesMapTheirTopLeftToTheQuadsTopLeft) {
    RenderBackend& b = Backend();
    // 16 × 16 in quarters: red, green / blue, white (rows top to bottom). (SDL's software renderer
    // samples 2 × 2 textures wrongly in triangles, so the quarters are 8 × 8.)
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &pixels[(y * 16 + x) * 4];
            bool right = x >= 8, bottom = y >= 8;
            p[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
            p[1] = right ? 255 : 0;
            p[2] = bottom ? 255 : 0;
        }
    TextureId texture = b.CreateTexture(16, 16, pixels);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(b.CreateTexture(16, 16, std::span<const uint8_t>(pixels.data(), 8)), 0u);  // too few bytes
    b.Clear(Color::Black());
    DrawRect(b, {0, 0}, {64, 64}, Color::White(), texture);
    RgbaImage image = b.ReadPixels();
    ExpectColour(image, 8, 56, {255, 0, 0, 255});
    ExpectColour(image, 56, 56, {0, 255, 0, 255});
    ExpectColour(image, 8, 8, {0, 0, 255, 255});
    ExpectColour(image, 56, 8, {255, 255, 255, 255});
    b.DestroyTexture(texture);
    b.DestroyTexture(texture);  // twice is harmless
}

// A camera at the origin looking down +z; a sprite 10 units ahead, a line below it, additive glow
// sprites overlapping, and a UI square over the centre.
TEST_P(HeadlessRenderTest, TheSceneRendererDrawsTheWorldBackToFrontAndTheUiOnTop) {
    ManualClock clock;
    Engine engine{clock};
    SpriteLibrary sprites(Backend());
    RgbaImage white{1, 1, {255, 255, 255, 255}};
    ASSERT_TRUE(sprites.Add("glow", white, {1, 1}, BlendMode::Additive));
    EXPECT_FALSE(sprites.Add("broken", RgbaImage{2, 2, {1, 2, 3}}));
    SceneRenderer renderer(engine, Backend(), sprites);
    renderer.clearColor = Color::Black();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>()->fieldOfView = 60;
    // At 10 units a 60° view is 11.5 units tall: one unit is about 5.5 pixels of 64.
    GameObject* far = GameObject::Create("Far");
    far->GetTransform().SetPosition({0, 0, 20});
    far->GetTransform().SetLocalScale({8, 8, 1});
    far->AddComponent<SpriteRenderer>()->color = Color(0, 0, 1);
    GameObject* nearer = GameObject::Create("Near");  // made after, drawn over the far one anyway
    nearer->GetTransform().SetPosition({-1.5f, 0, 10});
    nearer->GetTransform().SetLocalScale({2, 2, 1});
    nearer->AddComponent<SpriteRenderer>()->color = Color(1, 0, 0);
    GameObject* behind = GameObject::Create("Behind");  // behind the camera: not drawn
    behind->GetTransform().SetPosition({0, 0, -5});
    behind->GetTransform().SetLocalScale({50, 50, 1});
    behind->AddComponent<SpriteRenderer>()->color = Color(1, 1, 1);
    for (float x : {2.0f, 2.5f}) {
        GameObject* glow = GameObject::Create("Glow");
        glow->GetTransform().SetPosition({x, 3, 10});
        auto* sprite = glow->AddComponent<SpriteRenderer>();
        sprite->sprite = "glow";
        sprite->color = Color(0.3f, 0.3f, 0.3f);
    }
    auto* line = GameObject::Create("Lane")->AddComponent<LineRenderer>();
    line->positions = {{-4, -3, 10}, {4, -3, 10}};
    line->width = 0.5f;
    line->color = Color(0, 1, 0);

    GameObject* canvasObject = GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->referenceResolution = {64, 64};
    GameObject* square = GameObject::Create("Square", &canvasObject->GetTransform());
    square->AddComponent<ui::RectTransform>()->layout = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {6, 6}};
    square->AddComponent<ui::Image>()->color = Color(1, 1, 0);
    GameObject* gauge = GameObject::Create("Gauge", &canvasObject->GetTransform());
    gauge->AddComponent<ui::RectTransform>()->layout = {{0, 1}, {0, 1}, {0, 1}, {2, -2}, {20, 20}};
    auto* fill = gauge->AddComponent<ui::Image>();
    fill->fill = {ui::ImageType::Filled, ui::FillMethod::Radial360, ui::FillOrigin::Top, 0.25f};

    engine.StepFrames(clock, 1);
    RgbaImage image = Backend().ReadPixels();
    const int c = 32;
    ExpectColour(image, c, c, {255, 255, 0, 255});                 // UI over everything
    ExpectColour(image, c - 8, c, {255, 0, 0, 255});               // the near sprite over the far one
    ExpectColour(image, c + 5, c - 5, {0, 0, 255, 255});           // the far sprite
    ExpectColour(image, 2, 2, {0, 0, 0, 255});                     // nothing behind the camera shows
    ExpectColour(image, c, c - 17, {0, 255, 0, 255});              // the line, 3 units below
    ExpectColour(image, c + 12, c + 17, {153, 153, 153, 255}, 4);  // the glows' overlap adds up
    ExpectColour(image, c + 9, c + 17, {76, 76, 76, 255}, 4);      // one glow alone (over clear black)
    ExpectColour(image, 17, 57, {255, 255, 255, 255});             // gauge: the quarter right of twelve
    ExpectColour(image, 7, 57, {0, 0, 0, 255});                    // not the quarter left of it
}

TEST_P(HeadlessRenderTest, ScreenshotsRoundTripThroughPngFiles) {
    testkit::TempFolder folder;
    Backend().Clear(Color(0.2f, 0.4f, 0.6f));
    DrawRect(Backend(), {0, 0}, {16, 16}, Color(1, 0, 0));
    RgbaImage shot = Backend().ReadPixels();
    std::string error;
    ASSERT_TRUE(platform::WritePng(folder / "shot.png", shot, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png.part"));
    std::optional<RgbaImage> back = platform::ReadPng(folder / "shot.png", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 64);
    EXPECT_EQ(back->pixels, shot.pixels);

    EXPECT_FALSE(platform::WritePng(folder / "missing" / "shot.png", shot, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(platform::WritePng(folder / "empty.png", RgbaImage{}, error));
    EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
    std::ofstream(folder / "fake.png") << "not a picture";
    EXPECT_FALSE(platform::ReadPng(folder / "fake.png", error));
    EXPECT_FALSE(error.empty());
    // A cut-off file is refused, not half read.
    std::filesystem::copy_file(folder / "shot.png", folder / "cut.png");
    std::filesystem::resize_file(folder / "cut.png", std::filesystem::file_size(folder / "cut.png") / 2);
    EXPECT_FALSE(platform::ReadPng(folder / "cut.png", error));
}

// Text images of 4 pixels a letter and the style's size in height, solid ink of the style's colour.
class BlockTextRenderer final : public TextRenderer {
public:
    TextMetrics Measure(std::string_view text, const TextStyle& style) override {
        return {static_cast<int>(text.size()) * 4, style.size, style.size, 1, false};
    }
    std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style) override {
        ++renders;
        lastStyle = style;
        auto image = std::make_shared<TextImage>();
        image->width = static_cast<int>(text.size()) * 4;
        image->height = style.size;
        for (int i = 0; i < image->width * image->height; ++i)
            image->pixels.insert(image->pixels.end(), {255, 255, 255, 255});
        return image;
    }
    int renders = 0;
    TextStyle lastStyle;
};

// Text goes where its alignment puts it, at its size in screen pixels, tinted by its colour; the
// scene renderer picks up the installed text renderer.
TEST_P(HeadlessRenderTest, TextIsPlacedByItsAlignmentAndTinted) {
    ManualClock clock;
    Engine engine{clock};
    SpriteLibrary sprites(Backend());
    SceneRenderer renderer(engine, Backend(), sprites);
    renderer.clearColor = Color::Black();
    BlockTextRenderer blocks;
    TextRenderer::Install(&blocks);

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::Canvas>()->referenceResolution = {32, 32};  // scale 2 on 64 × 64
    GameObject* label = GameObject::Create("Label", &canvasObject->GetTransform());
    label->AddComponent<ui::RectTransform>()->Stretch();
    auto* text = label->AddComponent<ui::Text>();
    text->text = "ab";  // 8 canvas units wide at size 4: 16 × 8 pixels
    text->fontSize = 4;
    text->color = Color(1, 0, 0);

    text->alignment = ui::TextAnchor::UpperRight;
    engine.StepFrames(clock, 1);
    EXPECT_EQ(blocks.lastStyle.size, 8);
    EXPECT_EQ(blocks.lastStyle.maxWidth, 64);
    RgbaImage image = Backend().ReadPixels();
    ExpectColour(image, 63 - 2, 63 - 2, {255, 0, 0, 255});
    ExpectColour(image, 63 - 17, 63 - 2, {0, 0, 0, 255});
    ExpectColour(image, 63 - 2, 63 - 9, {0, 0, 0, 255});

    text->alignment = ui::TextAnchor::LowerLeft;
    text->color = Color(0, 1, 0, 0.5f);  // a fade: the same image, tinted
    int renders = blocks.renders;
    engine.StepFrames(clock, 1);
    image = Backend().ReadPixels();
    ExpectColour(image, 2, 2, {0, 128, 0, 255});
    ExpectColour(image, 17, 2, {0, 0, 0, 255});
    EXPECT_EQ(blocks.lastStyle.color, Color::White());
    EXPECT_EQ(blocks.renders, renders + 1);

    text->alignment = ui::TextAnchor::MiddleCenter;
    engine.StepFrames(clock, 1);
    image = Backend().ReadPixels();
    ExpectColour(image, 32, 32, {0, 128, 0, 255});
    ExpectColour(image, 32, 37, {0, 0, 0, 255});
    TextRenderer::Install(nullptr);
    engine.StepFrames(clock, 1);  // no renderer: nothing drawn, nothing breaks
    ExpectColour(Backend().ReadPixels(), 32, 32, {0, 0, 0, 255});
}

TEST(OffscreenVideoTest, RefusesSizesOutOfRange) {
    std::string error;
    EXPECT_FALSE(platform::OffscreenVideo::Create(0, 10, error));
    EXPECT_NE(error.find("out of range"), std::string::npos);
    EXPECT_FALSE(platform::OffscreenVideo::Create(100000, 10, error));
}

// Both headless drawers: the engine's rasteriser and SDL's software renderer (a window's without a GPU).
INSTANTIATE_TEST_SUITE_P(Drawers, HeadlessRenderTest,
                         ::testing::Values(platform::OffscreenVideo::Drawer::Rasterizer,
                                           platform::OffscreenVideo::Drawer::SdlSoftware));

}  // namespace
