// A textured quad turned a quarter turn keeps its turn on both headless drawers (SDL's software
// renderer takes upright rectangles for plain copies that can only mirror).
#include "engine/render/Draw2D.h"
#include "platform/video/OffscreenVideo.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class QuarterTurnTest : public ::testing::TestWithParam<platform::OffscreenVideo::Drawer> {};

TEST_P(QuarterTurnTest, ATurnedTextureShowsTurnedNotMirrored) {
    std::string error;
    auto video = platform::OffscreenVideo::Create(64, 64, error, GetParam());
    ASSERT_TRUE(video) << error;
    RenderBackend& b = video->GetBackend();
    // Red on the left half, green on the right (16 × 16: the software renderer samples tiny
    // textures wrongly in triangles).
    std::vector<uint8_t> texels(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = &texels[(y * 16 + x) * 4];
            p[0] = x < 8 ? 255 : 0;
            p[1] = x < 8 ? 0 : 255;
            p[2] = 0;
        }
    const TextureId texture = b.CreateTexture(16, 16, texels);
    ASSERT_NE(texture, 0u);
    // The texture's corners bottom-left, bottom-right, top-right, top-left land on these screen
    // corners, as the world renderer puts a sprite turned about the view axis.
    struct Case {
        const char* name;
        QuadCorners corners;
        bool greenOnTop;  // else green on the right
    } cases[] = {
        {"upright", {Vector2{16, 16}, {48, 16}, {48, 48}, {16, 48}}, false},
        {"quarter turn anticlockwise", {Vector2{48, 16}, {48, 48}, {16, 48}, {16, 16}}, true},
    };
    for (const Case& c : cases) {
        b.Clear(Color::Black());
        // Drawn after an upright quad in the same batch, as sprites of one texture are.
        std::vector<RenderVertex> quad;
        AppendQuad(quad, {Vector2{0, 0}, {8, 0}, {8, 8}, {0, 8}}, Color::White());
        AppendQuad(quad, c.corners, Color::White());
        b.DrawTriangles(quad, texture, BlendMode::Alpha);
        RgbaImage image = b.ReadPixels();
        const uint8_t* top = image.At(32, 20);  // rows run top to bottom
        const uint8_t* right = image.At(44, 32);
        if (c.greenOnTop) {
            EXPECT_GT(top[1], 200) << c.name;
            EXPECT_LT(top[0], 50) << c.name;
        } else {
            EXPECT_GT(right[1], 200) << c.name;
            EXPECT_LT(right[0], 50) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drawers, QuarterTurnTest,
                         ::testing::Values(platform::OffscreenVideo::Drawer::Rasterizer,
                                           platform::OffscreenVideo::Drawer::SdlSoftware));

}  // namespace
