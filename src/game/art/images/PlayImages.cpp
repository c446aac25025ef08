/*
 * Paints a few play-field images in white, so that the shapes are carried by opacity alone.
 * PaintPlaySprites appends them with their sizes: the first three ask for additive blending, while
 * the lettering keeps the sprite's default. Each painter owns its canvas and shares no state with
 * the others.
 */
#include "art/images/PlayImages.h"

#include "art/PlaySprites.h"
#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

namespace art::images {

using namespace sdf;
using engine::BlendMode;

engine::RgbaImage PaintGoalCell() {
    Canvas c(128, 128);
    auto frame = [](Vector2 p) { return Stroke(RoundBox(p, {}, {0.78f, 0.78f}, 0.26f), 0.045f); };
    c.Glow(frame, Color::White().WithAlpha(0.45f), 0.16f, Blend::Add);
    c.Fill(frame, Color::White(), Blend::Over);
    // Brighter corner brackets.
    c.Fill(
        [&](Vector2 p) {
            const float box = Stroke(RoundBox(p, {}, {0.8f, 0.8f}, 0.26f), 0.09f);
            // Both coordinates must be larger than 0.42 in size: at (0.8, 0.1) the term is 0.32
            // and the side is dropped, while (0.7, 0.7) gives -0.28 and stays.
            return Intersect(box, 0.42f - std::min(std::fabs(p.x), std::fabs(p.y)));  // near the corners only
        },
        Color::White());
    return c.ToImage();
}

engine::RgbaImage PaintFloorLine() {
    Canvas c(32, 8);  // x -4..4 across the line
    c.Cover([](Vector2 p) {
        // Only x matters, so all rows are alike. Opacity is 1 at the centre, 0.175 at x = 2 and 0
        // at the ends.
        const float t = std::clamp(1.0f - std::fabs(p.x) / 4.0f, 0.0f, 1.0f);
        return Color::White().WithAlpha(t * t * (0.4f + 0.6f * t));
    });
    return c.ToImage();
}

engine::RgbaImage PaintSpawnGlow() {
    Canvas c(96, 96);
    c.Cover([](Vector2 p) {
        const float d = p.Magnitude();
        const float halo = std::clamp(1.0f - d, 0.0f, 1.0f);
        const float ring = std::clamp(1.0f - std::fabs(d - 0.42f) / 0.06f, 0.0f, 1.0f);
        // At d = 0.42 the halo adds 0.15 to the ring's 0.8, so the ring outshines the centre,
        // where the halo alone gives 0.45.
        return Color::White().WithAlpha(std::min(1.0f, halo * halo * 0.45f + ring * 0.8f));
    });
    return c.ToImage();
}

engine::RgbaImage PaintGoText() {
    Canvas c(256, 128);  // x -2..2, y -1..1
    auto letters = [](Vector2 p) {
        const float g = Union(Arc(p, {-0.9f, 0}, 0.62f, 0.26f, 0.55f, 2.0f * kPi - 0.95f),
                              Union(Capsule(p, {-0.82f, -0.02f}, {-0.32f, -0.02f}, 0.22f),
                                    Capsule(p, {-0.32f, -0.02f}, {-0.32f, -0.45f}, 0.22f)));
        const float o = Stroke(Circle(p, {0.85f, 0}, 0.62f), 0.26f);
        return Union(g, o);
    };
    c.Glow(letters, Color::White().WithAlpha(0.5f), 0.25f, Blend::Over);
    c.Fill(letters, Color::White());
    return c.ToImage();
}

void PaintPlaySprites(SpriteList& out) {
    out.push_back({sprite::kGoalCell, PaintGoalCell(), {1, 1}, BlendMode::Additive});
    out.push_back({sprite::kFloorLine, PaintFloorLine(), {1, 1}, BlendMode::Additive});
    out.push_back({sprite::kSpawnGlow, PaintSpawnGlow(), {1, 1}, BlendMode::Additive});
    out.push_back({sprite::kGoText, PaintGoText(), {2.0f, 1.0f}});
}

}  // namespace art::images
