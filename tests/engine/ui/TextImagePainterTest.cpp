// The text painter while an element's scale moves: the image it showed is drawn scaled, and the text
// is rendered again only when the scale holds still, the string or layout changes, or the scale goes
// far from the size the image was made at.
#include "engine/Engine.h"
#include "engine/render/software/SoftwareRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextImagePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

// Solid white boxes, a box a byte as wide as the size and as tall; counts what it was asked.
class BoxTextRenderer final : public TextRenderer {
public:
    std::vector<int> renderedSizes;

    TextMetrics Measure(std::string_view text, const TextStyle& style) override {
        return {static_cast<int>(text.size()) * style.size, style.size, style.size, 1, false};
    }
    std::shared_ptr<const TextImage> Render(std::string_view text, const TextStyle& style) override {
        renderedSizes.push_back(style.size);
        auto image = std::make_shared<TextImage>();
        image->width = static_cast<int>(text.size()) * style.size;
        image->height = style.size;
        image->pixels.assign(static_cast<size_t>(image->width) * image->height * 4, 255);
        return image;
    }
};

// The width of the text as drawn: lit pixels on the screen's middle row.
int DrawnWidth(const SoftwareRenderBackend& backend) {
    const PixelImage& screen = backend.GetScreen();
    const uint32_t* row = screen.Row(screen.height / 2);
    return static_cast<int>(std::count_if(row, row + screen.width, [](uint32_t pixel) { return pixel != 0; }));
}

TEST(TextImagePainterTest, AScaleInMotionDrawsTheImageScaledAndAStillOneSharp) {
    ManualClock clock;
    Engine engine{clock};
    SoftwareRenderBackend backend(400, 100);
    BoxTextRenderer renderer;
    TextImagePainter painter(backend, renderer);
    Text* text = GameObject::Create("Score")->AddComponent<Text>();
    text->text = "12";
    text->fontSize = 20;
    const UiRect rect{{-100, -20}, {100, 20}};

    // Each step is one frame: the element's scale, then the sizes rendered so far and the width drawn.
    struct Step {
        float scale;
        std::string string;
        std::vector<int> rendered;
        int drawnWidth;
    } steps[] = {
        {1.0f, "12", {20}, 40},
        {1.1f, "12", {20}, 44},               // a punch: the same image, scaled
        {1.25f, "12", {20}, 50},
        {1.1f, "12", {20}, 44},
        {1.0f, "12", {20}, 40},
        {1.0f, "12", {20, 20}, 40},           // still again: asked at its size (the renderer's cache has it)
        {1.05f, "12", {20, 20}, 42},
        {1.05f, "12", {20, 20, 21}, 42},      // held still at a new size: rendered sharp at it
        {1.1f, "345", {20, 20, 21, 22}, 66},  // a new string is rendered at once
        {2.0f, "345", {20, 20, 21, 22, 40}, 120},  // too far from the image's size
    };
    for (const Step& step : steps) {
        clock.Advance(1.0 / 60.0);
        engine.Step();
        text->text = step.string;
        backend.Clear(Color{0, 0, 0, 0});
        painter.Paint(backend, *text, rect, Affine2D::Translate({200, 50}) * Affine2D::Scale({step.scale, step.scale}),
                      false);
        EXPECT_EQ(renderer.renderedSizes, step.rendered) << "scale " << step.scale << " \"" << step.string << "\"";
        EXPECT_NEAR(DrawnWidth(backend), step.drawnWidth, 1) << "scale " << step.scale;
    }
}

// A caption that shrinks to fit keeps one line in a box narrower than it, down to its limit; one
// that does not keep its size (and wraps).
TEST(TextImagePainterTest, ACaptionThatShrinksToFitIsDrawnSmallerDownToItsLimit) {
    ManualClock clock;
    Engine engine{clock};
    SoftwareRenderBackend backend(400, 100);
    BoxTextRenderer renderer;
    TextImagePainter painter(backend, renderer);
    Text* text = GameObject::Create("Caption")->AddComponent<Text>();
    text->fontSize = 20;
    const UiRect rect{{-100, -20}, {100, 20}};  // 200 pixels wide; the renderer's boxes are size × bytes
    struct Case {
        const char* string;
        bool shrink;
        int size;
    } cases[] = {
        {"abcd", true, 20},                  // fits as it is
        {"abcdefghij", true, 20},            // exactly the width
        {"abcdefghijkl", true, 16},          // 240 wide: 16 makes 192
        {"abcdefghijklmnopqrst", true, 14},  // 400 wide: stops at 70 % and wraps from there
        {"abcdefghijkl", false, 20},
    };
    for (const Case& c : cases) {
        clock.Advance(1.0 / 60.0);
        engine.Step();
        text->text = c.string;
        text->shrinkToFit = c.shrink;
        painter.Paint(backend, *text, rect, Affine2D::Translate({200, 50}), false);
        ASSERT_FALSE(renderer.renderedSizes.empty());
        EXPECT_EQ(renderer.renderedSizes.back(), c.size) << c.string;
    }
}

}  // namespace
