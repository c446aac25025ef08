#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

// A picture painted in code: shapes given by signed distances (art/images/Shapes.h) filled with a
// colour or a shading function, anti-aliased over one pixel. Drawing units: the origin is the
// image's centre, y points up, and one unit is half the image's shorter side, so a square image
// spans -1..1 both ways whatever its pixel size. Pixels are kept premultiplied in floats while
// painting and made RGBA8 with straight alpha at the end (what the renderer's textures take).
namespace art::images {

using engine::Color;
using engine::Vector2;

enum class Blend {
    Over,   // paint on top
    Add,    // light added to what is there (glows)
    Erase,  // clears what the shape covers (cut-outs)
};

// Where a shape can touch, in drawing units, to spare the pixels it cannot.
struct Area {
    Vector2 min{-1e9f, -1e9f};
    Vector2 max{1e9f, 1e9f};
    static Area Around(Vector2 centre, float radius) {
        return {centre - Vector2{radius, radius}, centre + Vector2{radius, radius}};
    }
};

class Canvas {
public:
    Canvas(int width, int height);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    float GetPixelSize() const { return 1.0f / unit_; }  // one pixel in drawing units
    Vector2 GetHalfExtent() const { return {width_ * 0.5f / unit_, height_ * 0.5f / unit_}; }

    // Paints where `sdf(p)` < 0, shading each pixel by `shade` (a Color, or a function of the point
    // returning one). `edge` widens the soft rim (drawing units; 0: one pixel). Shapes must give
    // distances or underestimate them: the painting skips blocks of pixels the distance says are
    // wholly outside, and does not evaluate the shape in blocks wholly inside.
    template <class Sdf, class Shade>
    void Fill(Sdf&& sdf, Shade&& shade, Blend blend = Blend::Over, float edge = 0.0f, Area area = {}) {
        const float rim = std::max(edge, GetPixelSize());
        ForBlocks(area, [&](const Block& b) {
            const float d = sdf(b.centre);
            if (d > b.halfDiagonal + rim * 0.5f)
                return;
            const bool inside = d < -(b.halfDiagonal + rim * 0.5f);
            ForPixels(b, [&](Vector2 p, float* px) {
                float cover = 1.0f;
                if (!inside) {
                    cover = std::clamp(0.5f - sdf(p) / rim, 0.0f, 1.0f);
                    if (cover <= 0.0f)
                        return;
                }
                Color c = ShadeAt(shade, p);
                c.a *= cover;
                Blend1(px, c, blend);
            });
        });
    }

    // Light around a shape: full inside, fading to nothing `radius` units outside its outline. The
    // distance is taken at block corners and blended between them (a glow is soft enough).
    template <class Sdf>
    void Glow(Sdf&& sdf, Color color, float radius, Blend blend = Blend::Add, Area area = {}) {
        ForBlocks(area, [&](const Block& b) {
            const float d = sdf(b.centre);
            if (d > b.halfDiagonal + radius)
                return;
            if (d < -b.halfDiagonal) {
                ForPixels(b, [&](Vector2, float* px) { Blend1(px, color, blend); });
                return;
            }
            const float d00 = sdf(b.min), d10 = sdf({b.max.x, b.min.y});
            const float d01 = sdf({b.min.x, b.max.y}), d11 = sdf(b.max);
            const Vector2 span = b.max - b.min;
            ForPixels(b, [&](Vector2 p, float* px) {
                const float u = span.x > 0 ? (p.x - b.min.x) / span.x : 0.0f;
                const float v = span.y > 0 ? (p.y - b.min.y) / span.y : 0.0f;
                const float dist = (d00 * (1 - u) + d10 * u) * (1 - v) + (d01 * (1 - u) + d11 * u) * v;
                const float t = std::clamp(1.0f - std::max(dist, 0.0f) / radius, 0.0f, 1.0f);
                Blend1(px, color.WithAlpha(color.a * t * t), blend);
            });
        });
    }

    // Every pixel of `area` shaded by `shade` (a function of the point), no shape.
    template <class Shade>
    void Cover(Shade&& shade, Blend blend = Blend::Over, Area area = {}) {
        ForBlocks(area, [&](const Block& b) {
            ForPixels(b, [&](Vector2 p, float* px) { Blend1(px, shade(p), blend); });
        });
    }

    engine::RgbaImage ToImage() const;

private:
    template <class Shade>
    static Color ShadeAt(const Shade& shade, Vector2 p) {
        if constexpr (std::is_invocable_v<const Shade&, Vector2>)
            return shade(p);
        else
            return shade;
    }

    // A square of pixels: indices [x0, x1) × [y0, y1), and the drawing-unit box their centres span.
    struct Block {
        int x0, x1, y0, y1;
        Vector2 min, max, centre;
        float halfDiagonal;  // from the centre to the block's outer corner, drawing units
    };

    template <class Visit>
    void ForBlocks(const Area& area, Visit&& visit) const {
        const float halfW = width_ * 0.5f, halfH = height_ * 0.5f;
        auto clampTo = [](float v, int hi) {
            return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi)));
        };
        const int x0 = clampTo(std::floor(halfW + area.min.x * unit_) - 1.0f, width_);
        const int x1 = clampTo(std::ceil(halfW + area.max.x * unit_) + 1.0f, width_);
        const int y0 = clampTo(std::floor(halfH - area.max.y * unit_) - 1.0f, height_);
        const int y1 = clampTo(std::ceil(halfH - area.min.y * unit_) + 1.0f, height_);
        constexpr int kBlock = 8;
        for (int by = y0; by < y1; by += kBlock)
            for (int bx = x0; bx < x1; bx += kBlock) {
                Block b{bx, std::min(bx + kBlock, x1), by, std::min(by + kBlock, y1), {}, {}, {}, 0.0f};
                b.min = {(b.x0 + 0.5f - halfW) / unit_, (halfH - (b.y1 - 0.5f)) / unit_};
                b.max = {(b.x1 - 0.5f - halfW) / unit_, (halfH - (b.y0 + 0.5f)) / unit_};
                b.centre = (b.min + b.max) * 0.5f;
                b.halfDiagonal = (b.max - b.centre).Magnitude() + 0.71f / unit_;
                visit(b);
            }
    }

    template <class Visit>
    void ForPixels(const Block& b, Visit&& visit) {
        const float halfW = width_ * 0.5f, halfH = height_ * 0.5f;
        for (int y = b.y0; y < b.y1; ++y) {
            const float py = (halfH - (static_cast<float>(y) + 0.5f)) / unit_;
            float* row = &pixels_[static_cast<size_t>(y) * width_ * 4];
            for (int x = b.x0; x < b.x1; ++x)
                visit(Vector2{(static_cast<float>(x) + 0.5f - halfW) / unit_, py},
                      row + static_cast<size_t>(x) * 4);
        }
    }

    static void Blend1(float* d, Color c, Blend blend) {
        if (c.a <= 0.0f)
            return;
        const float a = std::min(c.a, 1.0f);
        switch (blend) {
            case Blend::Over:
                d[0] = c.r * a + d[0] * (1.0f - a);
                d[1] = c.g * a + d[1] * (1.0f - a);
                d[2] = c.b * a + d[2] * (1.0f - a);
                d[3] = a + d[3] * (1.0f - a);
                break;
            case Blend::Add:
                d[0] += c.r * a;
                d[1] += c.g * a;
                d[2] += c.b * a;
                d[3] = std::min(1.0f, d[3] + a);
                break;
            case Blend::Erase:
                for (int i = 0; i < 4; ++i) d[i] *= 1.0f - a;
                break;
        }
    }

    int width_;
    int height_;
    float unit_;                 // pixels a drawing unit
    std::vector<float> pixels_;  // premultiplied RGBA, rows top to bottom
};

// Colour helpers for shading functions.
inline Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}
inline Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
// From 0xRRGGBB.
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// A small deterministic random sequence, so painted scatter (stars, specks) is the same every run.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {  // 0..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0x1000000);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    unsigned state_;
};

}  // namespace art::images
