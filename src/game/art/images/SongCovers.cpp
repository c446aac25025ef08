#include "art/images/SongCovers.h"

#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

#include <cmath>

namespace art::images {
namespace {

using namespace sdf;

struct GenreLook {
    Color deep;    // the label's ground, at its rim
    Color bright;  // the ground at its centre
    Color motif;
};

GenreLook LookOf(MusicGenal genre) {
    switch (genre) {
        case MusicGenal::Rock:
            return {{0.35f, 0.04f, 0.06f}, {0.86f, 0.2f, 0.12f}, {1.0f, 0.78f, 0.2f}};
        case MusicGenal::Piano:
            return {{0.1f, 0.1f, 0.24f}, {0.3f, 0.32f, 0.6f}, {0.96f, 0.94f, 0.88f}};
        case MusicGenal::EDM:
            return {{0.06f, 0.02f, 0.2f}, {0.42f, 0.1f, 0.62f}, {0.2f, 0.95f, 0.95f}};
        case MusicGenal::Blue:
            return {{0.02f, 0.08f, 0.24f}, {0.08f, 0.36f, 0.62f}, {0.55f, 0.85f, 1.0f}};
        case MusicGenal::Jazz:
            return {{0.24f, 0.12f, 0.04f}, {0.7f, 0.42f, 0.12f}, {1.0f, 0.9f, 0.6f}};
        case MusicGenal::Acoustic:
            return {{0.1f, 0.2f, 0.08f}, {0.45f, 0.6f, 0.25f}, {0.98f, 0.86f, 0.6f}};
        case MusicGenal::Pop:
            return {{0.42f, 0.05f, 0.3f}, {0.98f, 0.36f, 0.6f}, {1.0f, 0.95f, 0.4f}};
        case MusicGenal::Traditional:
            return {{0.02f, 0.22f, 0.18f}, {0.1f, 0.55f, 0.45f}, {0.98f, 0.8f, 0.3f}};
        case MusicGenal::RnB:
            return {{0.2f, 0.04f, 0.24f}, {0.55f, 0.16f, 0.5f}, {1.0f, 0.62f, 0.72f}};
        case MusicGenal::None:
        case MusicGenal::ALL:
            break;
    }
    return {{0.1f, 0.14f, 0.2f}, {0.3f, 0.4f, 0.5f}, {0.85f, 0.95f, 1.0f}};
}

// Turns a colour's hue a little (by `amount` of a turn around the grey axis), so songs of one genre
// differ in shade as well as in pattern.
Color Shift(Color c, float amount) {
    const float angle = amount * 2.0f * kPi;
    const float cosA = std::cos(angle), sinA = std::sin(angle);
    const float k = (1.0f - cosA) / 3.0f, s = sinA * 0.57735f;
    auto channel = [&](float x, float y, float z) { return std::clamp(x * (cosA + k) + y * (k - s) + z * (k + s), 0.0f, 1.0f); };
    return {channel(c.r, c.g, c.b), channel(c.g, c.b, c.r), channel(c.b, c.r, c.g), c.a};
}

// A value in 0..1 from bits of the seed.
float Bits(uint32_t seed, int shift) {
    return static_cast<float>((seed >> shift) & 0xffu) / 255.0f;
}

// The genre's motif as a signed distance, inside the label (radius about 0.9); `count` from the
// tempo, `turn` and `offset` from the seed.
float Motif(MusicGenal genre, Vector2 p, int count, float turn, float offset) {
    const Vector2 q = Rotate(p, turn);
    const float step = 1.8f / static_cast<float>(count);
    switch (genre) {
        case MusicGenal::Rock: {  // a zigzag band across, repeated
            const float y = q.y + 0.25f * std::fabs(std::fmod(q.x * 2.5f + 10.0f + offset, 2.0f) - 1.0f);
            const float band = std::fabs(std::fmod(y + 10.0f, step) - step * 0.5f) - step * 0.16f;
            return band;
        }
        case MusicGenal::Piano: {  // keys: white gaps between black keys on the top half
            const float cell = std::fabs(std::fmod(q.x + 10.0f + offset * step, step) - step * 0.5f) - step * 0.2f;
            return Intersect(cell, -(q.y - 0.05f));
        }
        case MusicGenal::EDM: {  // equaliser bars of the seed's heights
            const float cell = std::fabs(std::fmod(q.x + 10.0f, step) - step * 0.5f) - step * 0.3f;
            const int bar = static_cast<int>(std::floor((q.x + 10.0f) / step));
            const float height = 0.2f + 0.6f * std::fabs(std::sin(static_cast<float>(bar) * 1.7f + offset * 6.0f));
            return Intersect(cell, std::fabs(q.y + 0.1f) - height);
        }
        case MusicGenal::Blue: {  // waves
            const float y = q.y + 0.12f * std::sin(q.x * 6.0f + offset * 6.0f);
            return std::fabs(std::fmod(y + 10.0f, step) - step * 0.5f) - step * 0.14f;
        }
        case MusicGenal::Jazz: {  // polka dots
            const Vector2 cellAt{std::fmod(q.x + 10.0f + offset * step, step) - step * 0.5f,
                                 std::fmod(q.y + 10.0f, step) - step * 0.5f};
            return Circle(cellAt, {}, step * 0.26f);
        }
        case MusicGenal::Acoustic: {  // a sound hole and strings over it
            const float hole = Stroke(Circle(q, {}, 0.42f), 0.06f);
            const float strings = std::fabs(std::fmod(q.x + 10.0f, step * 0.5f) - step * 0.25f) - 0.012f;
            return Union(hole, Intersect(strings, std::fabs(q.x) - 0.3f));
        }
        case MusicGenal::Pop: {  // a starburst of rays
            const float angle = std::atan2(q.y, q.x);
            const float ray = std::fabs(std::sin(angle * static_cast<float>(count))) * std::hypot(q.x, q.y) - 0.08f;
            return Subtract(ray, Circle(q, {}, 0.18f));
        }
        case MusicGenal::Traditional: {  // petals around the centre
            const float angle = std::atan2(q.y, q.x);
            const float r = std::hypot(q.x, q.y);
            const float petal = r - (0.45f + 0.3f * std::fabs(std::cos(angle * static_cast<float>(count) * 0.5f)));
            return Stroke(petal, 0.05f);
        }
        case MusicGenal::RnB: {  // crescents in a ring
            float shape = 1e9f;
            for (int i = 0; i < count; ++i) {
                const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
                const Vector2 at{0.58f * std::cos(a), 0.58f * std::sin(a)};
                shape = Union(shape, Subtract(Circle(q, at, 0.13f), Circle(q, at + Vector2{0.06f, 0.04f}, 0.11f)));
            }
            return shape;
        }
        case MusicGenal::None:
        case MusicGenal::ALL:
            break;
    }
    return std::fabs(std::fmod(q.x + q.y + 10.0f, step) - step * 0.5f) - step * 0.18f;  // diagonal stripes
}

}  // namespace

engine::RgbaImage PaintSongCover(const SongCoverRecipe& recipe, int size) {
    Canvas c(size, size);
    const GenreLook look = LookOf(recipe.genre);
    const float hue = (Bits(recipe.seed, 0) - 0.5f) * 0.3f;
    const Color deep = Shift(look.deep, hue), bright = Shift(look.bright, hue);
    const Color motif = Shift(look.motif, hue * 0.5f);
    const Vector2 light{0.35f * (Bits(recipe.seed, 8) - 0.5f), 0.35f * (Bits(recipe.seed, 16) - 0.5f)};

    // The label: its ground lit from a point the seed places.
    c.Fill([](Vector2 p) { return Circle(p, {}, 1.0f); },
           [&](Vector2 p) {
               const float d = std::hypot(p.x - light.x, p.y - light.y);
               return Color::LerpUnclamped(bright, deep, std::clamp(d * 0.8f, 0.0f, 1.0f));
           });
    // The motif, packed by the tempo: about one ring of pattern per 20 beats a minute.
    const int count = std::clamp(recipe.tempo / 20, 3, 10);
    const float turn = Bits(recipe.seed, 24) * 2.0f * kPi;
    const float offset = Bits(recipe.seed, 4);
    Color shade = motif;
    shade.a = 0.9f;
    c.Fill([&](Vector2 p) { return Intersect(Motif(recipe.genre, p, count, turn, offset), Circle(p, {}, 0.9f)); },
           shade);
    // An inner label of the seed's size, plain in the ground's deep colour, ringed in the motif's.
    const float inner = 0.26f + 0.3f * Bits(recipe.seed, 12);
    c.Fill([inner](Vector2 p) { return Circle(p, {}, inner + 0.05f); }, motif);
    c.Fill([inner](Vector2 p) { return Circle(p, {}, inner); },
           [&](Vector2 p) { return Color::LerpUnclamped(deep, bright, std::clamp(0.5f - p.y, 0.0f, 1.0f) * 0.6f); });
    // Grooves at the rim: one per 40 beats a minute.
    const int grooves = std::clamp(recipe.tempo / 40, 1, 5);
    for (int i = 0; i < grooves; ++i) {
        const float r = 0.93f - 0.035f * static_cast<float>(i);
        c.Fill([r](Vector2 p) { return Stroke(Circle(p, {}, r), 0.006f); }, Color{0.0f, 0.0f, 0.0f, 0.35f});
    }
    // The spindle hole.
    c.Fill([](Vector2 p) { return Circle(p, {}, 0.12f); }, Color{0.96f, 0.96f, 0.96f, 1.0f});
    c.Fill([](Vector2 p) { return Circle(p, {}, 0.05f); }, Color::Clear(), Blend::Erase);
    return c.ToImage();
}

engine::RgbaImage PaintSongCoverSprite(std::string_view name) {
    const std::optional<SongCoverRecipe> recipe = ParseCoverSpriteName(name);
    return recipe ? PaintSongCover(*recipe) : engine::RgbaImage{};
}

}  // namespace art::images
