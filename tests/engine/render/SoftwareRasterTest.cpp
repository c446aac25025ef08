// The engine's rasteriser: meshes cover each pixel once (no seams where triangles meet, which
// additive and translucent quads would show), huge triangles stay exact and broken ones draw
// nothing, and colours and texels are interpolated across a triangle.
#include "engine/render/Draw2D.h"
#include "engine/render/software/SoftwareRenderBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace engine;

namespace {

constexpr int kSize = 48;

// The red channel of every pixel, rows top to bottom.
std::vector<int> Reds(const RgbaImage& image) {
    std::vector<int> reds;
    for (int i = 0; i < image.width * image.height; ++i) reds.push_back(image.pixels[size_t(i) * 4]);
    return reds;
}

// A fan of `sides` triangles around a centre, corners on a circle of `radius`.
std::vector<RenderVertex> Fan(Vector2 centre, float radius, int sides, float turn, Color color) {
    std::vector<RenderVertex> out;
    for (int i = 0; i < sides; ++i) {
        const float a0 = turn + 2.0f * std::numbers::pi_v<float> * float(i) / float(sides);
        const float a1 = turn + 2.0f * std::numbers::pi_v<float> * float(i + 1) / float(sides);
        out.push_back({centre, color, {}});
        out.push_back({centre + Vector2{std::cos(a0), std::sin(a0)} * radius, color, {}});
        out.push_back({centre + Vector2{std::cos(a1), std::sin(a1)} * radius, color, {}});
    }
    return out;
}

TEST(SoftwareRasterTest, MeshesCoverEachPixelOnceWithoutSeams) {
    const Color dim(40.0f / 255.0f, 0, 0, 1);
    std::vector<RenderVertex> diagonalThroughCentres, turnedQuad, mixedWinding;
    // The shared diagonal runs through pixel centres exactly: the case a naive test counts twice.
    AppendQuad(diagonalThroughCentres, {Vector2{8, 8}, {40, 8}, {40, 40}, {8, 40}}, dim);
    AppendQuad(turnedQuad, {Vector2{24, 3.3f}, {44.7f, 24}, {24, 44.1f}, {3.9f, 24}}, dim);
    // One triangle wound each way around the shared edge.
    mixedWinding = {{{5, 5}, dim, {}}, {{40, 9}, dim, {}}, {{12, 42}, dim, {}},
                    {{40, 9}, dim, {}}, {{12, 42}, dim, {}}, {{44, 44}, dim, {}}};
    const std::vector<std::pair<const char*, std::vector<RenderVertex>>> meshes = {
        {"quad with a diagonal through centres", diagonalThroughCentres},
        {"turned quad", turnedQuad},
        {"triangles of both windings", mixedWinding},
        {"hexagon fan", Fan({24.0f, 24.0f}, 19.0f, 6, 0.0f, dim)},
        {"fan of thirty slivers", Fan({23.37f, 24.61f}, 20.0f, 30, 0.3f, dim)},
    };
    for (const auto& [name, mesh] : meshes) {
        SoftwareRenderBackend backend(kSize, kSize);
        backend.Clear(Color::Black());
        backend.DrawTriangles(mesh, 0, BlendMode::Additive);
        int covered = 0;
        for (int red : Reds(backend.ReadPixels())) {
            EXPECT_TRUE(red == 0 || red == 40) << name << ": a pixel drawn " << red / 40.0 << " times";
            covered += red == 40;
        }
        EXPECT_GT(covered, 300) << name;
    }
}

TEST(SoftwareRasterTest, HugeTrianglesCoverTheScreenBrokenOnesNothingAndThinOnesTheirPixels) {
    SoftwareRenderBackend backend(kSize, kSize);
    backend.Clear(Color::Black());
    // Corners millions of pixels away, as a projection near the camera can give.
    const std::vector<RenderVertex> huge = {{{-3.0e6f, -3.0e6f}, Color(1, 0, 0), {}},
                                            {{9.0e6f, -2.0e6f}, Color(1, 0, 0), {}},
                                            {{-1.0e6f, 8.0e6f}, Color(1, 0, 0), {}}};
    backend.DrawTriangles(huge, 0, BlendMode::Opaque);
    for (int red : Reds(backend.ReadPixels())) ASSERT_EQ(red, 255);

    // Corners or colours nowhere (a projection gone wrong) draw nothing and break nothing.
    backend.Clear(Color::Black());
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<RenderVertex> nowhere = {{{nan, 3}, Color(1, 0, 0), {}}, {{40, 3}, Color(1, 0, 0), {}},
                                               {{20, inf}, Color(1, 0, 0), {}}};
    backend.DrawTriangles(nowhere, 0, BlendMode::Opaque);
    for (int red : Reds(backend.ReadPixels())) ASSERT_EQ(red, 0);
    const std::vector<RenderVertex> noColour = {{{0, 0}, Color(nan, nan, nan, nan), {}},
                                                {{48, 0}, Color(nan, nan, nan, nan), {}},
                                                {{0, 48}, Color(nan, nan, nan, nan), {}}};
    backend.DrawTriangles(noColour, 0, BlendMode::Alpha);
    for (int red : Reds(backend.ReadPixels())) ASSERT_EQ(red, 0);
    // A sliver with texture coordinates far out of range: its planes are steep, nothing overflows.
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    const TextureId texture = backend.CreateTexture(4, 4, white);
    const float far = 3.0e38f;
    const std::vector<RenderVertex> steep = {{{0, 0.2f}, Color(1, 0, 0), {-far, far}},
                                             {{48, 0.8f}, Color(1, 0, 0), {far, -far}},
                                             {{0, 0.8f}, Color(1, 0, 0), {far, far}}};
    backend.DrawTriangles(steep, texture, BlendMode::Alpha);
    const std::vector<int> reds = Reds(backend.ReadPixels());
    EXPECT_GT(std::count(reds.end() - kSize, reds.end(), 255), 0);  // the bottom row, and only it
    EXPECT_EQ(std::count(reds.begin(), reds.end() - kSize, 255), 0);

    // A line one pixel wide across the screen lights one pixel per column.
    backend.Clear(Color::Black());
    std::vector<RenderVertex> line;
    AppendQuad(line, LineQuad({0, 10.2f}, {48, 30.7f}, 1.0f), Color(0, 1, 0));
    backend.DrawTriangles(line, 0, BlendMode::Alpha);
    const RgbaImage image = backend.ReadPixels();
    for (int x = 1; x < kSize - 1; ++x) {
        int lit = 0;
        for (int y = 0; y < kSize; ++y) lit += image.At(x, y)[1] > 0;
        EXPECT_GE(lit, 1) << "column " << x;
        EXPECT_LE(lit, 2) << "column " << x;
    }
}

TEST(SoftwareRasterTest, ColoursAndTexelsFollowTheCorners) {
    SoftwareRenderBackend backend(kSize, kSize);
    backend.Clear(Color::Black());
    // Black at the left edge to red at the right.
    std::vector<RenderVertex> ramp;
    AppendQuad(ramp, {Vector2{0, 0}, {48, 0}, {48, 48}, {0, 48}}, Color(1, 0, 0));
    for (RenderVertex& v : ramp)
        if (v.position.x == 0)
            v.color = Color(0, 0, 0);
    backend.DrawTriangles(ramp, 0, BlendMode::Alpha);
    RgbaImage image = backend.ReadPixels();
    EXPECT_LT(image.At(1, 24)[0], 12);
    EXPECT_NEAR(image.At(24, 24)[0], 130, 4);
    EXPECT_GT(image.At(46, 24)[0], 243);

    // A 2 × 2 texture of four colours stretched over the screen, tinted half green.
    const std::vector<uint8_t> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureId texture = backend.CreateTexture(2, 2, texels);
    std::vector<RenderVertex> quad;
    AppendQuad(quad, {Vector2{0, 0}, {48, 0}, {48, 48}, {0, 48}}, Color(1, 0.5f, 1));
    backend.DrawTriangles(quad, texture, BlendMode::Opaque);
    image = backend.ReadPixels();
    const struct {
        int x, y;
        std::array<int, 3> rgb;
    } corners[] = {{5, 5, {255, 0, 0}}, {42, 5, {0, 128, 0}}, {5, 42, {0, 0, 255}}, {42, 42, {255, 128, 255}}};
    for (const auto& c : corners)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(image.At(c.x, c.y)[k], c.rgb[k]) << c.x << "," << c.y;
}

}  // namespace
