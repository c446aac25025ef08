// The fast paths of drawing: rectangles recognised among triangles, drawing into a target texture,
// and the world's cached layer of static things.
#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/ScreenRect.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

std::array<RenderVertex, 6> Quad(std::array<Vector2, 4> corners, std::array<Vector2, 4> uv, Color color = Color::White()) {
    std::array<RenderVertex, 6> out;
    int k = 0;
    for (int i : {0, 1, 2, 0, 2, 3}) out[k++] = RenderVertex{corners[i], color, uv[i]};
    return out;
}

// Corners bottom-left, bottom-right, top-right, top-left; an upright mapping puts v 0 at the top.
constexpr std::array<Vector2, 4> kBox{{{10, 20}, {50, 20}, {50, 40}, {10, 40}}};
constexpr std::array<Vector2, 4> kUpright{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

TEST(ScreenRectTest, OnlyUprightUniformAxisAlignedPairsAreRectangles) {
    std::optional<platform::ScreenRect> rect = platform::AsScreenRect(Quad(kBox, kUpright), 100);
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->x, 10);
    EXPECT_FLOAT_EQ(rect->y, 60);  // top edge at 40, y down in 100 pixels
    EXPECT_FLOAT_EQ(rect->width, 40);
    EXPECT_FLOAT_EQ(rect->height, 20);
    EXPECT_FLOAT_EQ(rect->u0, 0);
    EXPECT_FLOAT_EQ(rect->v1, 1);

    auto withColour = Quad(kBox, kUpright);
    withColour[4].color = Color(1, 0, 0);
    auto overlapping = Quad(kBox, kUpright);
    for (int i = 3; i < 6; ++i) overlapping[i] = overlapping[i - 3];  // the same half twice
    const std::vector<std::pair<const char*, std::array<RenderVertex, 6>>> notRects = {
        {"mirrored", Quad(kBox, {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}})},
        {"upside down", Quad(kBox, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}})},
        {"turned a quarter", Quad(kBox, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}})},
        {"trapezoid", Quad({{{10, 20}, {50, 20}, {45, 40}, {15, 40}}}, kUpright)},
        {"two colours", withColour},
        {"overlapping halves", overlapping},
        {"no width", Quad({{{10, 20}, {10, 20}, {10, 40}, {10, 40}}}, kUpright)},
    };
    for (const auto& [name, six] : notRects) EXPECT_FALSE(platform::AsScreenRect(six, 100)) << name;
}

class RenderFastPathTest : public ::testing::TestWithParam<platform::OffscreenVideo::Drawer> {
protected:
    RenderFastPathTest() {
        std::string error;
        video = platform::OffscreenVideo::Create(64, 64, error, GetParam());
        EXPECT_TRUE(video) << error;
    }
    RenderBackend& Backend() { return video->GetBackend(); }
    std::array<int, 3> PixelAt(const RgbaImage& image, int x, int y) {
        const uint8_t* p = image.At(x, image.height - 1 - y);
        return {p[0], p[1], p[2]};
    }
    std::unique_ptr<platform::OffscreenVideo> video;
};

TEST_P(RenderFastPathTest, TintedPartsOfTexturesAndTargetsDrawAsTheTrianglesWould) {
    RenderBackend& b = Backend();
    // 16 × 16: left half red, right half green.
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            pixels[(y * 16 + x) * 4 + 1] = x >= 8 ? 255 : 0;
            pixels[(y * 16 + x) * 4 + 0] = x >= 8 ? 0 : 255;
            pixels[(y * 16 + x) * 4 + 2] = 0;
        }
    TextureId texture = b.CreateTexture(16, 16, pixels);
    TextureId target = b.CreateTargetTexture(32, 32);
    ASSERT_NE(target, 0u);

    // Into the target: its right half of the texture (green), tinted half, over blue.
    b.SetRenderTarget(target);
    EXPECT_EQ(b.GetWidth(), 32);
    b.Clear(Color(0, 0, 1));
    auto half = Quad({{{0, 0}, {16, 0}, {16, 32}, {0, 32}}}, {{{0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}},
                     Color(1, 1, 1, 0.5f));
    b.DrawTriangles(half, texture, BlendMode::Alpha);
    b.SetRenderTarget(0);
    EXPECT_EQ(b.GetWidth(), 64);

    // The target copied opaque over the bottom-left quarter of a black screen.
    b.Clear(Color::Black());
    b.DrawTriangles(Quad({{{0, 0}, {32, 0}, {32, 32}, {0, 32}}}, kUpright), target, BlendMode::Opaque);
    RgbaImage image = b.ReadPixels();
    auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > 3) return false;
        return true;
    };
    EXPECT_TRUE(near(PixelAt(image, 8, 16), {0, 128, 127}));  // half green over blue
    EXPECT_TRUE(near(PixelAt(image, 24, 16), {0, 0, 255}));   // the target's untouched blue
    EXPECT_TRUE(near(PixelAt(image, 48, 48), {0, 0, 0}));     // outside the copy
    b.DestroyTexture(target);
    b.DestroyTexture(texture);
}

TEST_P(RenderFastPathTest, StaticThingsAreDrawnOnceUntilTheyOrTheCameraChange) {
    ManualClock clock;
    Engine engine{clock};
    SpriteLibrary sprites(Backend());
    SceneRenderer renderer(engine, Backend(), sprites);
    renderer.clearColor = Color::Black();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>()->fieldOfView = 60;
    GameObject* wall = GameObject::Create("Wall");  // static, far
    wall->GetTransform().SetPosition({0, 0, 20});
    wall->GetTransform().SetLocalScale({30, 30, 1});
    auto* wallSprite = wall->AddComponent<SpriteRenderer>();
    wallSprite->color = Color(0, 0, 1);
    wallSprite->isStatic = true;
    GameObject* mover = GameObject::Create("Mover");  // dynamic, nearer, over the wall
    mover->GetTransform().SetPosition({-3, 0, 10});
    mover->GetTransform().SetLocalScale({2, 2, 1});
    mover->AddComponent<SpriteRenderer>()->color = Color(1, 0, 0);

    RgbaImage image;
    for (int frame = 0; frame < 3; ++frame) {
        mover->GetTransform().SetPosition({-6.0f + 3.0f * frame, 0, 10});
        renderer.RenderFrame();
        image = Backend().ReadPixels();
    }
    EXPECT_EQ(PixelAt(image, 32, 32), (std::array<int, 3>{255, 0, 0}));  // the mover, now centred
    EXPECT_EQ(PixelAt(image, 5, 32), (std::array<int, 3>{0, 0, 255}));   // the cached wall
    EXPECT_EQ(PixelAt(image, 12, 32), (std::array<int, 3>{0, 0, 255}));  // where the mover was
    EXPECT_EQ(renderer.GetStaticLayerDraws(), 1);
    // A change to a static thing shows at once.
    wallSprite->color = Color(0, 1, 0);
    renderer.RenderFrame();
    EXPECT_EQ(PixelAt(Backend().ReadPixels(), 5, 32), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(renderer.GetStaticLayerDraws(), 2);
}

// Both headless drawers: the engine's rasteriser and SDL's software renderer (a window's without a GPU).
INSTANTIATE_TEST_SUITE_P(Drawers, RenderFastPathTest,
                         ::testing::Values(platform::OffscreenVideo::Drawer::Rasterizer,
                                           platform::OffscreenVideo::Drawer::SdlSoftware));

}  // namespace
