/*
 * Paints each playfield theme's backdrop as named sprites: a sky and floor gradient, additive
 * lights above the horizon, dark shapes standing on it and a round light for the floor. A table of
 * looks supplies the colours and a decoration kind, and that kind picks the drawing in both
 * PaintDecoration and PaintSilhouette, so a new kind needs a case in each. The lights and shapes
 * are painted once as wide pictures, then cut into columns and appended to the caller's list.
 * Random layouts start from fixed seeds, so themes sharing a kind would differ in colour, not in
 * layout.
 */
#include "art/images/ThemeLooks.h"

#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

namespace art::images {

using namespace sdf;

// Built on the first call and kept until the program ends, so callers may hold references to its
// entries. Rows fill ThemeLook by position, so a field added or moved there must be matched here.
// The first row is also the fallback of FindThemeLook, so reordering rows changes what an unknown
// theme looks like.
const std::vector<ThemeLook>& GetThemeLooks() {
    static const std::vector<ThemeLook> looks = {
        {"midnight_stage", Hex(0x05061a), Hex(0x3a1b6b), Hex(0x1a0f3a), Hex(0x07071a), Hex(0x36d8ff),
         Hex(0xff4fd8), Hex(0xb04dff), SkyDecoration::Stars},
        {"coral_reef", Hex(0x021a2e), Hex(0x0b6a7a), Hex(0x06394a), Hex(0x021320), Hex(0x4dfff0),
         Hex(0xff7a8a), Hex(0x38e0d0), SkyDecoration::Reef},
        {"desert_mirage", Hex(0x1a0930), Hex(0xff6a4d), Hex(0x4a1838), Hex(0x12061c), Hex(0xffb84d),
         Hex(0xff5a9a), Hex(0xff8a3d), SkyDecoration::Sun},
        {"aurora_peaks", Hex(0x020a1a), Hex(0x123a5a), Hex(0x0b2238), Hex(0x030a16), Hex(0x5dffb0),
         Hex(0x9d7bff), Hex(0x3dffa0), SkyDecoration::Aurora},
        {"rain_city", Hex(0x06080f), Hex(0x23304a), Hex(0x161c2c), Hex(0x05070c), Hex(0xff4fa3),
         Hex(0x3de8ff), Hex(0x6a5cff), SkyDecoration::Skyline},
    };
    return looks;
}

// Takes the name with or without its prefix: "themes/rain_city" and "rain_city" find the same
// look. A name shorter than the prefix is fine, since substr stops at its end. The match is exact,
// including case.
const ThemeLook& FindThemeLook(std::string_view prefabTheme) {
    const std::string_view prefix = "themes/";
    if (prefabTheme.substr(0, prefix.size()) == prefix)
        prefabTheme.remove_prefix(prefix.size());
    for (const ThemeLook& look : GetThemeLooks())
        if (look.key == prefabTheme)
            return look;
    return GetThemeLooks().front();
}

// The key is part of the sprite names, so renaming a key renames that theme's sprites, and two
// looks with the same key would produce clashing names.
std::string ThemeSkyName(const ThemeLook& look) {
    return "themes/" + look.key + "/sky";
}
std::string ThemeDecorationName(const ThemeLook& look, int tile) {
    return "themes/" + look.key + "/decoration/" + std::to_string(tile);
}
std::string ThemeSilhouetteName(const ThemeLook& look, int tile) {
    return "themes/" + look.key + "/silhouette/" + std::to_string(tile);
}

// Needs `tiles` above zero and `tile` in 0..tiles - 1, or the copy would run outside the image.
engine::RgbaImage CutColumn(const engine::RgbaImage& image, int tile, int tiles) {
    // Multiplying before dividing makes each column end exactly where the next begins, even when
    // the width does not divide evenly: 10 pixels in 3 columns split at 0, 3, 6 and 10. The
    // 768-pixel backdrops split into 8 columns of 96.
    const int x0 = image.width * tile / tiles, x1 = image.width * (tile + 1) / tiles;
    engine::RgbaImage column{x1 - x0, image.height, {}};
    column.pixels.reserve(static_cast<size_t>(column.width) * column.height * 4);
    for (int y = 0; y < image.height; ++y) {
        // Pixels are four bytes each and a row is contiguous, so a 96-pixel column takes 384 bytes
        // from each row.
        const uint8_t* row = image.At(x0, y);
        column.pixels.insert(column.pixels.end(), row, row + static_cast<size_t>(column.width) * 4);
    }
    return column;
}

std::string ThemeShadowName(const ThemeLook& look) {
    return "themes/" + look.key + "/shadow";
}

engine::RgbaImage PaintSky(const ThemeLook& look) {
    // Rows: the top half is the sky, the bottom half the floor; the horizon is the middle row.
    Canvas c(4, 256);
    const float top = c.GetHalfExtent().y;
    c.Cover([&](Vector2 p) {
        const float t = p.y / top;  // 1 at the top, 0 at the horizon, -1 at the bottom
        // An exponent below 1 keeps the horizon colour in a narrow band: a tenth of the way up,
        // the mix is already about 28% of the way to skyTop.
        if (t >= 0.0f)
            return Mix(look.skyHorizon, look.skyTop, std::pow(t, 0.55f));
        // t is negated first because pow of a negative base with a fractional exponent is NaN. Sky
        // and floor use separate colour pairs, so they meet in a hard line at the horizon.
        return Mix(look.floorFar, look.floorNear, std::pow(-t, 0.5f));
    });
    return c.ToImage();
}

namespace {

// The decoration canvas spans x -w..w, y -1..1 (w = width / height); the horizon is at y = -1.
void PaintStars(Canvas& c, unsigned seed, int count, float minY) {
    Scatter rng(seed);
    const float w = c.GetHalfExtent().x;
    for (int i = 0; i < count; ++i) {
        const Vector2 at{rng.Range(-w, w), rng.Range(minY, 1.0f)};
        const float size = rng.Range(0.004f, 0.012f) * (rng.Next() < 0.1f ? 2.0f : 1.0f);
        // Stars dim toward minY, from a fifth of their brightness there to full about 0.53 above
        // it, so the field has no sharp lower edge.
        const float bright = rng.Range(0.35f, 1.0f) * std::clamp((at.y - minY) * 1.5f + 0.2f, 0.2f, 1.0f);
        // The area must contain the whole glow or it would be cut square: the core reaches 0.5
        // sizes and the glow 3.5 more, so 5 leaves a margin.
        const Area area = Area::Around(at, size * 5.0f);
        c.Glow([&](Vector2 p) { return Circle(p, at, size * 0.5f); }, Color::White().WithAlpha(bright * 0.8f),
               size * 3.5f, Blend::Add, area);
    }
}

void PaintReef(Canvas& c, const ThemeLook& look) {
    const float w = c.GetHalfExtent().x;
    // Light shafts fanning down from above.
    for (int i = 0; i < 7; ++i) {
        const float x = -w * 0.8f + static_cast<float>(i) * w * 0.27f;
        // Each shaft widens from 0.16 at the top to 0.4 at the horizon and leans right. It starts
        // at 1.05, just above the canvas, so its upper end stays out of view.
        const std::vector<Vector2> shaft = {
            {x - 0.08f, 1.05f}, {x + 0.08f, 1.05f}, {x + 0.5f, -1.0f}, {x + 0.1f, -1.0f}};
        c.Fill([&](Vector2 p) { return Polygon(p, shaft); },
               [&](Vector2 p) {
                   // Fades from nothing at the horizon to the full 0.10 at about y = 0.67.
                   return look.lane.WithAlpha(0.10f * std::clamp((p.y + 1.0f) * 0.6f, 0.0f, 1.0f));
               },
               Blend::Add, 0.05f);
    }
    Scatter rng(7);
    for (int i = 0; i < 60; ++i) {
        const Vector2 at{rng.Range(-w, w), rng.Range(-0.9f, 0.95f)};
        const float r = rng.Range(0.01f, 0.035f);
        c.Fill([&](Vector2 p) { return Stroke(Circle(p, at, r), 0.006f); }, Color::White().WithAlpha(0.5f),
               Blend::Add, 0.0f, Area::Around(at, r + 0.02f));
    }
    PaintStars(c, 11, 40, -0.6f);
}

void PaintSun(Canvas& c, const ThemeLook& look) {
    // The disc reaches down to y = -1.32, so the canvas edge cuts it at the horizon and it looks
    // half set.
    const Vector2 centre{0.0f, -0.82f};
    const float r = 0.5f;
    c.Glow([&](Vector2 p) { return Circle(p, centre, r); }, look.glow.WithAlpha(0.25f), 0.45f, Blend::Add);
    c.Fill(
        [&](Vector2 p) {
            // Stripes cut the lower half, thicker toward the horizon.
            const float below = centre.y + 0.1f - p.y;
            // With this huge distance Subtract returns the plain circle, so nothing is cut above
            // the first stripe.
            float stripes = 1e9f;
            if (below > 0.0f) {
                const float period = 0.11f;
                const float phase = std::fmod(below, period);
                // The gap grows from 0.012 where the stripes begin to about 0.034 at the horizon,
                // where `below` is 0.28. It has to stay under the period, or the gaps would merge
                // and erase the disc.
                const float gap = 0.012f + below * 0.08f;
                stripes = std::fabs(phase - period * 0.5f) - gap * 0.5f;
            }
            return Subtract(Circle(p, centre, r), stripes);
        },
        [&](Vector2 p) {
            // The disc has fixed colours, unlike its glow. The mix runs over the full diameter, so
            // the visible part starts about a third of the way in, at 0.32, and ends at 1 on top.
            return Mix(Hex(0xff3d8a), Hex(0xffd65c), (p.y - centre.y + r) / (2 * r)).WithAlpha(0.8f);
        },
        Blend::Add);
    PaintStars(c, 5, 70, -0.2f);
}

void PaintAurora(Canvas& c, const ThemeLook& look) {
    const float w = c.GetHalfExtent().x;
    const Color tints[2] = {look.glow, look.goal};
    for (int band = 0; band < 2; ++band) {
        const float base = -0.28f + 0.22f * static_cast<float>(band);  // the screen shows y up to about 0.3
        c.Cover(
            [&](Vector2 p) {
                // The two sines move the crest by at most 0.24, so the higher band peaks at 0.18
                // and its 0.04 fade ends at 0.22, inside the area's top of 0.5. Raise that limit
                // along with the base or the amplitudes.
                const float wave = base + 0.18f * std::sin(p.x * (1.3f + band * 0.7f) + band * 2.0f) +
                                   0.06f * std::sin(p.x * 4.1f + 1.0f);
                const float d = p.y - wave;  // the curtain hangs below its crest
                if (d > 0.04f || d < -0.5f)
                    return Color::Clear();
                // Falls to zero at both limits of the test above, so the curtain has no hard
                // border. Halfway down, at d = -0.25, fall is 0.5 and its square leaves a quarter
                // of the light.
                const float fall = d > 0.0f ? 1.0f - d / 0.04f : 1.0f + d / 0.5f;
                const float flicker = 0.6f + 0.4f * std::sin(p.x * 23.0f + band * 3.0f);
                return tints[band].WithAlpha(0.32f * fall * fall * flicker);
            },
            Blend::Add, Area{{-w, -1.0f}, {w, 0.5f}});
    }
    PaintStars(c, 3, 90, -0.3f);
}

void PaintCityLights(Canvas& c, const ThemeLook& look) {
    const float w = c.GetHalfExtent().x;
    Scatter rng(9);
    // Rain: thin slanted streaks.
    for (int i = 0; i < 120; ++i) {
        const Vector2 a{rng.Range(-w, w), rng.Range(-0.9f, 1.0f)};
        const Vector2 b = a + Vector2{-0.025f, -0.12f};
        // The streak leans down and left, so b is the area's lower corner and a its upper one. A
        // slant to the right would need the x values swapped.
        c.Fill([&](Vector2 p) { return Capsule(p, a, b, 0.004f); }, look.lane.WithAlpha(0.28f), Blend::Add,
               0.0f, Area{{b.x - 0.01f, b.y - 0.01f}, {a.x + 0.01f, a.y + 0.01f}});
    }
    PaintStars(c, 13, 25, 0.2f);
}

}  // namespace

engine::RgbaImage PaintDecoration(const ThemeLook& look) {
    Canvas c(kDecorationWidth, kDecorationHeight);
    switch (look.decoration) {
        case SkyDecoration::Stars:
            PaintStars(c, 1, 220, -0.85f);
            break;
        case SkyDecoration::Reef:
            PaintReef(c, look);
            break;
        case SkyDecoration::Sun:
            PaintSun(c, look);
            break;
        case SkyDecoration::Aurora:
            PaintAurora(c, look);
            break;
        case SkyDecoration::Skyline:
            PaintCityLights(c, look);
            break;
    }
    return c.ToImage();
}

engine::RgbaImage PaintSilhouette(const ThemeLook& look) {
    // The canvas spans x -w..w and y -1..1; the horizon is the bottom edge.
    Canvas c(kSilhouetteWidth, kSilhouetteHeight);
    const float w = c.GetHalfExtent().x;
    const Color dark = Mix(look.floorFar, Color::Black(), 0.45f);
    Scatter rng(21);
    switch (look.decoration) {
        case SkyDecoration::Stars:
        case SkyDecoration::Reef: {
            // Low rolling hills (Stars) or reef rocks (Reef).
            const float height = look.decoration == SkyDecoration::Reef ? 0.55f : 0.35f;
            c.Cover([&](Vector2 p) {
                // The bracket stays between 0.05 and 1.15, so the ridge never drops below the
                // bottom edge and the ground has no holes.
                const float ridge =
                    -1.0f + height * (0.6f + 0.4f * std::sin(p.x * 1.7f) * std::sin(p.x * 0.6f + 1.0f) +
                                      0.15f * std::sin(p.x * 7.0f));
                return p.y < ridge ? dark : Color::Clear();
            });
            break;
        }
        case SkyDecoration::Sun:
            c.Cover([&](Vector2 p) {
                const float dune =
                    -1.0f + 0.3f + 0.22f * std::sin(p.x * 0.9f + 0.5f) + 0.1f * std::sin(p.x * 2.3f);
                // Fades the edge over 1/60 of a unit, a little more than one pixel at 144 pixels
                // for 2 units, to smooth the slope.
                const float edge = std::clamp((dune - p.y) * 60.0f, 0.0f, 1.0f);
                return dark.WithAlpha(edge);
            });
            break;
        case SkyDecoration::Aurora: {
            std::vector<Vector2> range{{-w, -1.0f}};
            float x = -w;
            while (x < w) {
                // Each pass adds a peak and then a valley. The last pair may pass the right edge,
                // which the canvas clips, so the range always reaches it.
                x += rng.Range(0.2f, 0.5f);
                range.push_back({x, -1.0f + rng.Range(0.5f, 1.7f)});
                x += rng.Range(0.2f, 0.5f);
                range.push_back({x, -1.0f + rng.Range(0.15f, 0.5f)});
            }
            range.push_back({w, -1.0f});
            // The foot carries a slight lane tint, like haze, which is gone by about y = 0.67.
            c.Fill([&](Vector2 p) { return Polygon(p, range); },
                   [&](Vector2 p) { return Mix(Mix(dark, look.lane, 0.12f), dark, (p.y + 1.0f) * 0.6f); });
            // Snow on the peaks.
            c.Fill([&](Vector2 p) { return Intersect(Polygon(p, range), 0.2f - p.y); },
                   Color::White().WithAlpha(0.25f));
            break;
        }
        case SkyDecoration::Skyline: {
            float x = -w;
            while (x < w) {
                const float width = rng.Range(0.12f, 0.3f);
                const float top = -1.0f + rng.Range(0.4f, 1.85f);
                // Centre and half height are chosen so the base sits exactly on the horizon: a top
                // of 0.2 gives centre -0.4 and half 0.6, spanning -1 to 0.2.
                const Vector2 centre{x + width * 0.5f, (top - 1.0f) * 0.5f};
                const Vector2 half{width * 0.5f, (top + 1.0f) * 0.5f};
                const Area area{{x - 0.01f, -1.0f}, {x + width + 0.01f, top + 0.01f}};
                c.Fill([&](Vector2 p) { return RoundBox(p, centre, half, 0.0f); }, dark, Blend::Over, 0.0f,
                       area);
                // Lit windows on a grid, a few of them on.
                for (float wy = top - 0.1f; wy > -0.95f; wy -= 0.09f)
                    for (float wx = x + 0.04f; wx < x + width - 0.04f; wx += 0.06f)
                        if (rng.Next() < 0.28f) {
                            // The grid keeps windows within the walls: a building 0.12 wide gets
                            // one column and one 0.3 wide gets four. The windows draw from the
                            // same generator as the buildings, so changing the grid or the odds
                            // also reshapes the buildings that follow.
                            const Vector2 at{wx + 0.01f, wy};
                            const Color lit = rng.Next() < 0.5f ? look.lane : look.goal;
                            c.Fill(
                                [&](Vector2 p) {
                                    return RoundBox(p, at, {0.012f, 0.02f}, 0.0f);
                                },
                                Mix(lit, Color::White(), 0.3f).WithAlpha(0.85f), Blend::Over, 0.0f,
                                Area::Around(at, 0.03f));
                        }
                x += width + rng.Range(0.0f, 0.05f);
            }
            break;
        }
    }
    return c.ToImage();
}

engine::RgbaImage PaintThemeShadow(const ThemeLook& look) {
    Canvas c(96, 96);
    c.Cover([&](Vector2 p) {
        const float t = std::clamp(1.0f - p.Magnitude(), 0.0f, 1.0f);
        // Squaring gives a soft falloff, 0.55 in the centre and about 0.14 at half radius. It
        // reaches zero at the circle's rim, so the additive sprite shows no square outline.
        return look.lane.WithAlpha(0.55f * t * t);
    });
    return c.ToImage();
}

void PaintThemeSprites(const ThemeLook& look, SpriteList& out) {
    // The cast matters: integer division would give 2 instead of 2.67, and 5 instead of 5.33 for
    // the silhouette.
    const float decorationAspect = static_cast<float>(kDecorationWidth) / kDecorationHeight;
    const float silhouetteAspect = static_cast<float>(kSilhouetteWidth) / kSilhouetteHeight;
    out.push_back({ThemeSkyName(look), PaintSky(look)});
    // Painted once before the loop, since each column is cut from the same picture and must line
    // up with its neighbours.
    const engine::RgbaImage decoration = PaintDecoration(look), silhouette = PaintSilhouette(look);
    for (int tile = 0; tile < kBackdropTiles; ++tile) {
        out.push_back({ThemeDecorationName(look, tile),
                       CutColumn(decoration, tile, kBackdropTiles),
                       {decorationAspect / kBackdropTiles, 1.0f},
                       engine::BlendMode::Additive});
        out.push_back({ThemeSilhouetteName(look, tile),
                       CutColumn(silhouette, tile, kBackdropTiles),
                       {silhouetteAspect / kBackdropTiles, 1.0f}});
    }
    out.push_back({ThemeShadowName(look), PaintThemeShadow(look), {0.9f, 0.9f}, engine::BlendMode::Additive});
}

// Appends without clearing `out`: 18 sprites a theme (sky, 8 decoration tiles, 8 silhouette tiles,
// shadow), 90 for the five looks.
void PaintThemeSprites(SpriteList& out) {
    for (const ThemeLook& look : GetThemeLooks()) PaintThemeSprites(look, out);
}

}  // namespace art::images
