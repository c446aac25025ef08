/*
 * Paints the interface shapes and particle textures in code: each painter fills a Canvas of its
 * own and returns it as an image. Hard-edged shapes go through Fill with a distance function from
 * Shapes.h, soft ones through Cover with an alpha computed from the point. The painters share no
 * state, so PaintUiSprites can run them in any order while it files each image under its sprite
 * name.
 */
#include "art/images/UiImages.h"

#include "art/SpriteNames.h"
#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

namespace art::images {

using engine::BlendMode;

engine::RgbaImage PaintPanel(bool outline) {
    Canvas c(kPanelPixels, kPanelPixels);
    const float px = c.GetPixelSize();
    const Vector2 half{1.0f - px, 1.0f - px};
    const float radius = (sprite::kShapeBorderPixels - 2.0f) * px;
    if (outline)
        c.Fill(
            [&](Vector2 p) {
                // The stroke straddles the box's edge, 2 pixels to each side, so the box is inset
                // by 2 more pixels to bring the outline's outer edge level with the filled
                // panel's.
                return sdf::Stroke(sdf::RoundBox(p, {}, half - Vector2{2 * px, 2 * px}, radius), 4 * px);
            },
            Color::White());
    else
        c.Fill([&](Vector2 p) { return sdf::RoundBox(p, {}, half, radius); }, Color::White());
    return c.ToImage();
}

engine::RgbaImage PaintButton() {
    Canvas c(kButtonPixels, kButtonPixels);
    const float px = c.GetPixelSize();
    const float r = 1.0f - px;
    // White on top shading to a light grey below, with a slightly deeper lip along the bottom: once
    // tinted, the top reads as lit.
    c.Fill([&](Vector2 p) { return sdf::Circle(p, {}, r); },
           [&](Vector2 p) {
               // Full white from y = 0.75 up, 0.91 at the centre (0.80 + 0.20 * 0.55), and 0.80
               // from about y = -0.92 down.
               const float k = 0.80f + 0.20f * std::clamp(p.y * 0.6f + 0.55f, 0.0f, 1.0f);
               return Color{k, k, k, 1.0f};
           });
    c.Fill(
        [&](Vector2 p) {
            // Taking away the same disc moved up by 0.08 leaves a crescent at the bottom, 0.08
            // deep at its thickest.
            return sdf::Subtract(sdf::Circle(p, {}, r), sdf::Circle(p, {0, 0.08f}, r));
        },
        Color{0.62f, 0.62f, 0.62f, 1.0f});
    c.Fill(
        [&](Vector2 p) {
            // The disc taken away sits lower, so only a thin highlight near the top remains,
            // inside the button's edge.
            return sdf::Subtract(sdf::Circle(p, {0, 0.05f}, r - 6 * px),
                                 sdf::Circle(p, {0, -0.06f}, r - 4 * px));
        },
        Color::White().WithAlpha(0.9f));
    return c.ToImage();
}

engine::RgbaImage PaintCircle(int size) {
    Canvas c(size, size);
    c.Fill([&](Vector2 p) { return sdf::Circle(p, {}, 1.0f - c.GetPixelSize()); }, Color::White());
    return c.ToImage();
}

engine::RgbaImage PaintRing(int size, float width) {
    Canvas c(size, size);
    // The stroke reaches half its width past r, so r gives up that half to keep the outer edge one
    // pixel inside the canvas.
    const float r = 1.0f - c.GetPixelSize() - width * 0.5f;
    c.Fill([&](Vector2 p) { return sdf::Stroke(sdf::Circle(p, {}, r), width); }, Color::White());
    return c.ToImage();
}

engine::RgbaImage PaintGlow(int size) {
    Canvas c(size, size);
    c.Cover([](Vector2 p) {
        const float t = std::clamp(1.0f - p.Magnitude(), 0.0f, 1.0f);
        // Squaring t makes the glow flatten out as it reaches the rim, leaving no visible edge:
        // halfway out the alpha is 0.25 * 0.675, about 0.17.
        return Color::White().WithAlpha(t * t * (0.35f + 0.65f * t));
    });
    return c.ToImage();
}

engine::RgbaImage PaintGradientV(int height) {
    Canvas c(4, height);
    // The canvas is far taller than wide, so y runs well past 1; dividing by the real half extent
    // keeps t within 0..1 for any height.
    const float top = c.GetHalfExtent().y;
    c.Cover([&](Vector2 p) {
        const float t = std::clamp((p.y + top) / (2.0f * top), 0.0f, 1.0f);  // 1 at the top
        return Color::White().WithAlpha(t * t * (3.0f - 2.0f * t));
    });
    return c.ToImage();
}

engine::RgbaImage PaintFxDot() {
    Canvas c(64, 64);
    c.Cover([](Vector2 p) {
        const float d = p.Magnitude();
        const float core = std::clamp(1.0f - d / 0.35f, 0.0f, 1.0f);
        const float halo = std::clamp(1.0f - d, 0.0f, 1.0f);
        // The sum is 1.6 at the centre, hence the cap. Past d = 0.35 only the halo is left, 0.15
        // at d = 0.5.
        return Color::White().WithAlpha(std::min(1.0f, core + halo * halo * 0.6f));
    });
    return c.ToImage();
}

engine::RgbaImage PaintFxSpark() {
    Canvas c(128, 32);  // x spans -4..4, y -1..1
    c.Cover([](Vector2 p) {
        const float along = std::clamp(1.0f - std::fabs(p.x) / 4.0f, 0.0f, 1.0f);
        // The streak's half-width narrows from 1 in the middle to 0.15 at the tips, which also
        // keeps the divisor above zero.
        const float across = std::clamp(1.0f - std::fabs(p.y) / (0.15f + 0.85f * along), 0.0f, 1.0f);
        return Color::White().WithAlpha(along * across * across);
    });
    return c.ToImage();
}

engine::RgbaImage PaintFxStar() {
    Canvas c(64, 64);
    c.Cover([](Vector2 p) {
        // Each ray's half-width goes from 0.16 at the centre to 0.06 at its tip. The larger ray
        // wins instead of their sum, so the crossing is not brightened twice.
        const float ax = std::fabs(p.x), ay = std::fabs(p.y);
        // Two crossed thin rays and a bright centre.
        const float ray = std::max(
            std::clamp(1.0f - ax, 0.0f, 1.0f) * std::clamp(1.0f - ay / (0.06f + 0.1f * (1 - ax)), 0.0f, 1.0f),
            std::clamp(1.0f - ay, 0.0f, 1.0f) *
                std::clamp(1.0f - ax / (0.06f + 0.1f * (1 - ay)), 0.0f, 1.0f));
        const float core = std::clamp(1.0f - p.Magnitude() / 0.45f, 0.0f, 1.0f);
        return Color::White().WithAlpha(std::min(1.0f, ray + core * core));
    });
    return c.ToImage();
}

engine::RgbaImage PaintFxRing() {
    Canvas c(128, 128);
    c.Cover([](Vector2 p) {
        // The band peaks at radius 0.78 and ends at 0.58 and 0.98, just inside the canvas; at 0.88
        // the alpha is 0.25.
        const float t = std::clamp(1.0f - std::fabs(p.Magnitude() - 0.78f) / 0.2f, 0.0f, 1.0f);
        return Color::White().WithAlpha(t * t);
    });
    return c.ToImage();
}

void PaintUiSprites(SpriteList& out) {
    out.push_back({sprite::kPanel, PaintPanel(false)});
    out.push_back({sprite::kPanelOutline, PaintPanel(true)});
    out.push_back({sprite::kButton, PaintButton()});
    out.push_back({sprite::kCircle, PaintCircle(128)});
    out.push_back({sprite::kRing, PaintRing(128, 0.09f)});
    out.push_back({sprite::kGlow, PaintGlow(128), {1, 1}, BlendMode::Additive});
    out.push_back({sprite::kGradientV, PaintGradientV(128)});
    out.push_back({sprite::kFxDot, PaintFxDot(), {1, 1}, BlendMode::Additive});
    // The 1 to 0.25 pair matches the 128 by 32 shape of the spark's canvas.
    out.push_back({sprite::kFxSpark, PaintFxSpark(), {1, 0.25f}, BlendMode::Additive});
    out.push_back({sprite::kFxStar, PaintFxStar(), {1, 1}, BlendMode::Additive});
    out.push_back({sprite::kFxRing, PaintFxRing(), {1, 1}, BlendMode::Additive});
}

}  // namespace art::images
