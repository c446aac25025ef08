/*
 * Paints item and reward icons by composing signed distance shapes on a Canvas, where a negative
 * distance means inside and y grows upward. Painters maps a name to a function that draws on a
 * given canvas, often through shared helpers such as Coin or SlashIcon. Node skins are not in that
 * map: PaintItemIcon hands those names to PaintNodeFace. GetItemIconNames joins both sources into
 * one fixed list, which PaintItemIcons walks to fill a sprite list. Later fills land on top of
 * earlier ones, so the order of the calls is part of the picture.
 */
#include "art/images/ItemIcons.h"

#include "art/images/Avatars.h"
#include "art/images/Canvas.h"
#include "art/images/NodeFaces.h"
#include "art/images/Shapes.h"
#include "art/images/ThemeLooks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace art::images {
namespace {

using namespace sdf;
using Painter = std::function<void(Canvas&)>;

// A gold coin at `at` of radius `r`.
void Coin(Canvas& c, Vector2 at, float r) {
    // The star's corners are worked out once here instead of at each sampled point. Star, face and
    // ring all sit 0.1 r above `at`, so the darker base disc shows as a rim along the bottom, 0.18
    // r high at its deepest.
    const auto mark = StarPoints(at + Vector2{0, r * 0.1f}, 4, r * 0.4f, r * 0.14f);
    c.Fill([&](Vector2 p) { return Circle(p, at, r); }, Hex(0xc98a1b));
    c.Fill(
        [&](Vector2 p) {
            return Circle(p, at + Vector2{0, r * 0.1f}, r * 0.92f);
        },
        [&](Vector2 p) { return Mix(Hex(0xfff0a0), Hex(0xffc233), (at.y + r - p.y) / (2 * r)); });
    c.Fill(
        [&](Vector2 p) {
            return Stroke(Circle(p, at + Vector2{0, r * 0.1f}, r * 0.68f), r * 0.09f);
        },
        Hex(0xe0a020));
    c.Fill([&](Vector2 p) { return Polygon(p, mark); }, Hex(0xfff8d0));
}

void Heart(Canvas& c, Vector2 at, float s, Color colour) {
    // The point is moved into a unit heart's own space, so the lobes and the tip are the same
    // numbers at any size; multiplying by s turns the result back into a canvas distance. Because
    // of the division, s must not be zero. Subtracting 0.02 grows the triangle slightly.
    auto heart = [&](Vector2 p) {
        const Vector2 q = (p - at) / s;
        const float lobes = Union(Circle(q, {-0.38f, 0.25f}, 0.42f), Circle(q, {0.38f, 0.25f}, 0.42f));
        static const std::array<Vector2, 3> tip{Vector2{-0.76f, 0.14f}, {0.76f, 0.14f}, {0, -0.8f}};
        return Union(lobes, Polygon(q, tip) - 0.02f) * s;
    };
    c.Fill(heart, [&](Vector2 p) {
        return Mix(Mix(colour, Color::White(), 0.35f), colour, (at.y + s * 0.5f - p.y) / s);
    });
    c.Fill(
        [&](Vector2 p) {
            return Ellipse(Rotate(p - at - Vector2{-0.36f, 0.36f} * s, 0.6f), {}, Vector2{0.16f, 0.08f} * s);
        },
        Color::White().WithAlpha(0.7f));
}

void Gift(Canvas& c, Vector2 at, float s, Color box, Color ribbon) {
    auto body = [&](Vector2 p) {
        return RoundBox(p, at + Vector2{0, -0.2f} * s, Vector2{0.62f, 0.5f} * s, 0.08f * s);
    };
    auto lid = [&](Vector2 p) {
        return RoundBox(p, at + Vector2{0, 0.34f} * s, Vector2{0.72f, 0.16f} * s, 0.06f * s);
    };
    c.Fill(body, box);
    c.Fill(lid, Mix(box, Color::White(), 0.2f));
    c.Fill(
        [&](Vector2 p) {
            // The strip is taller than the gift, so the intersection trims it to body and lid;
            // without that it would stick out above and below.
            return Intersect(RoundBox(p, at, Vector2{0.11f, 1.0f} * s, 0), Union(body(p), lid(p)));
        },
        ribbon);
    c.Fill(
        [&](Vector2 p) {
            return Union(Ellipse(p, at + Vector2{-0.24f, 0.62f} * s, Vector2{0.24f, 0.14f} * s),
                         Ellipse(p, at + Vector2{0.24f, 0.62f} * s, Vector2{0.24f, 0.14f} * s));
        },
        ribbon);
}

void Chest(Canvas& c, Vector2 at, float s, bool open) {
    const Color wood = Hex(0x9a5a24), band = Hex(0xffc233);
    auto base = [&](Vector2 p) {
        return RoundBox(p, at + Vector2{0, -0.28f} * s, Vector2{0.72f, 0.4f} * s, 0.08f * s);
    };
    // Light and coins have to come before the base. The box front ends 0.12 s above the centre,
    // and the coins sit at 0.12, 0.18 and 0.12 s with a radius of 0.2 s, so the base painted
    // afterwards hides their lower part and they seem to lie inside.
    if (open) {
        c.Glow(
            [&](Vector2 p) {
                return Ellipse(p, at + Vector2{0, 0.15f} * s, Vector2{0.5f, 0.2f} * s);
            },
            Hex(0xffe066, 0.9f), 0.45f * s, Blend::Over);
        for (int i = 0; i < 3; ++i)
            Coin(c, at + Vector2{-0.32f + 0.32f * i, 0.12f + 0.06f * (i % 2)} * s, 0.2f * s);
    }
    c.Fill(base, [&](Vector2 p) { return Mix(wood, Scale(wood, 0.7f), (at.y - p.y) / s); });
    if (!open)
        c.Fill(
            [&](Vector2 p) {
                // The lid is a disc cut flat: the second term is negative only above 0.08 s, which
                // leaves a cap up to 0.44 s. It starts 0.04 s below the base's rim, so no gap
                // opens between them.
                return Intersect(Circle(p, at + Vector2{0, -0.3f} * s, 0.74f * s), (at.y + 0.08f * s) - p.y);
            },
            Scale(wood, 1.15f));
    c.Fill([&](Vector2 p) { return Stroke(base(p), 0.08f * s); }, band);
    c.Fill(
        [&](Vector2 p) {
            return RoundBox(p, at + Vector2{0, -0.1f} * s, Vector2{0.12f, 0.14f} * s, 0.04f * s);
        },
        band);
}

void Swoosh(Canvas& c, Color from, Color to, float thickness) {
    // A curved stroke that thickens toward its head, lower left to upper right.
    auto path = [](float t) {
        // A straight line from (-0.7, -0.55) to (0.65, 0.55) with a sine bulge added to y, which
        // is zero at both ends and 0.45 halfway: t = 0.5 gives about (-0.03, 0.45).
        return Vector2{-0.7f + 1.35f * t, -0.55f + 1.1f * t + 0.45f * std::sin(t * kPi)};
    };
    for (int i = 0; i < 14; ++i) {
        const float t = static_cast<float>(i) / 13.0f;
        // Each segment starts where the one before it ended, and the min stops the last one from
        // running past the head at t = 1.
        const Vector2 a = path(t), b = path(std::min(1.0f, t + 1.0f / 13.0f));
        const float w = thickness * (0.25f + 0.75f * t);
        c.Glow([&](Vector2 p) { return Capsule(p, a, b, w); }, Mix(from, to, t).WithAlpha(0.35f), 0.12f,
               Blend::Over);
        c.Fill([&](Vector2 p) { return Capsule(p, a, b, w); }, Mix(from, to, t));
    }
    c.Fill([&](Vector2 p) { return Circle(p, path(1.0f), thickness * 0.4f); }, Color::White());
}

// The blend factor is 0 at the lower edge, y = -0.9, and 1 at the upper edge, y = 0.9. ThemeIcon
// repeats this rounded box as its clip shape, so a change of size or corner belongs in both
// places.
void Tile(Canvas& c, Color top, Color bottom) {
    c.Fill(
        [](Vector2 p) {
            return RoundBox(p, {}, {0.9f, 0.9f}, 0.22f);
        },
        [&](Vector2 p) { return Mix(bottom, top, (p.y + 0.9f) / 1.8f); });
}

void ThemeIcon(Canvas& c, const ThemeLook& look) {
    Tile(c, look.skyTop, look.skyHorizon);
    auto inside = [](Vector2 p) { return RoundBox(p, {}, {0.9f, 0.9f}, 0.22f); };
    c.Fill([&](Vector2 p) { return Intersect(inside(p), p.y + 0.35f); }, look.floorFar);
    for (float x : {-0.5f, -0.15f, 0.15f, 0.5f})
        c.Fill(
            [&](Vector2 p) {
                // Lanes spread as they leave the horizon: x = 0.5 starts at 0.15 and ends at 1.1,
                // beyond the tile's side at 0.9, so the tile has to clip it. The p.y term trims
                // the capsule's round cap at the horizon.
                return Intersect(
                    inside(p),
                    Intersect(Capsule(p, {x * 0.3f, -0.35f}, {x * 2.2f, -0.95f}, 0.03f), p.y + 0.35f));
            },
            look.lane);
    switch (look.decoration) {
        case SkyDecoration::Stars:
            c.Fill(
                [](Vector2 p) {
                    return Subtract(Circle(p, {0.35f, 0.4f}, 0.2f), Circle(p, {0.44f, 0.47f}, 0.17f));
                },
                Hex(0xfff2b0));
            for (Vector2 s : {Vector2{-0.5f, 0.5f}, {-0.2f, 0.2f}, {0.0f, 0.6f}, {-0.6f, 0.05f}})
                c.Fill([star = StarPoints(s, 4, 0.07f, 0.02f)](Vector2 p) { return Polygon(p, star); },
                       Color::White());
            break;
        case SkyDecoration::Reef:
            for (Vector2 s : {Vector2{-0.4f, 0.1f}, {-0.1f, 0.45f}, {0.3f, 0.2f}, {0.45f, 0.55f}})
                c.Fill([&](Vector2 p) { return Stroke(Circle(p, s, 0.1f), 0.035f); },
                       Color::White().WithAlpha(0.8f));
            break;
        case SkyDecoration::Sun:
            c.Fill(
                [](Vector2 p) {
                    return Intersect(Circle(p, {0, -0.3f}, 0.45f), -0.35f - p.y);
                },
                [](Vector2 p) { return Mix(Hex(0xff3d8a), Hex(0xffe066), (p.y + 0.35f) / 0.45f); });
            break;
        case SkyDecoration::Aurora:
            // The wave has no ends along x, so the area passed in is what bounds it. Height above
            // the curve overstates the true distance where the curve slopes, by up to 0.48 here,
            // and the factor 0.7 scales it down to stay below that distance.
            c.Fill([](Vector2 p) { return Stroke(p.y - 0.35f - 0.12f * std::sin(p.x * 4.0f), 0.1f) * 0.7f; },
                   look.glow.WithAlpha(0.8f), Blend::Over, 0.0f, Area{{-0.85f, 0.0f}, {0.85f, 0.7f}});
            c.Fill(
                [](Vector2 p) {
                    static const std::array<Vector2, 5> peaks{Vector2{-0.9f, -0.35f},
                                                              {-0.4f, 0.15f},
                                                              {-0.05f, -0.1f},
                                                              {0.35f, 0.25f},
                                                              {0.9f, -0.35f}};
                    return Polygon(p, peaks);
                },
                Mix(look.floorFar, Color::Black(), 0.3f));
            break;
        case SkyDecoration::Skyline:
            for (int i = 0; i < 6; ++i) {
                // The heights follow a fixed formula, so the skyline is the same on each paint: (i
                // * 37) % 5 yields 0, 2, 4, 1, 3, 0, which makes i = 2 the tallest at 0.55 and the
                // first and last the lowest at 0.2.
                const float x = -0.75f + 0.28f * i, h = 0.2f + 0.35f * ((i * 37) % 5) / 4.0f;
                c.Fill(
                    [&](Vector2 p) {
                        return RoundBox(p, {x, -0.35f + h * 0.5f}, {0.12f, h * 0.5f}, 0.0f);
                    },
                    Mix(look.floorFar, Color::Black(), 0.3f));
                c.Fill(
                    [&](Vector2 p) {
                        return RoundBox(p, {x, -0.35f + h * 0.6f}, {0.03f, 0.03f}, 0.0f);
                    },
                    look.lane);
            }
            break;
    }
    c.Fill([&](Vector2 p) { return Stroke(inside(p), 0.05f); }, look.goal.WithAlpha(0.9f));
}

// `kind` is the position of the sound's key in slashKeys inside Painters, so the cases and that
// list must change together. A value outside 0 to 3 falls into the default and draws the cane.
void SlashIcon(Canvas& c, int kind) {
    switch (kind) {
        case 0:  // clean cut: one bright diagonal slash
            c.Glow(
                [](Vector2 p) {
                    return Capsule(p, {-0.65f, -0.65f}, {0.65f, 0.65f}, 0.04f);
                },
                Hex(0x9ff3ff, 0.6f), 0.2f, Blend::Over);
            c.Fill(
                [](Vector2 p) {
                    // Turning the sample point by -45 degrees turns the ellipse by +45, which lays
                    // it along the same diagonal as the glow's capsule.
                    return Ellipse(Rotate(p, -kPi / 4), {}, {0.95f, 0.07f});
                },
                Color::White());
            break;
        case 1:  // deep cleave: two heavy red slashes
            // The shift (d, -d) is at right angles to the diagonal, so the two cuts run parallel,
            // about 0.57 apart.
            for (float d : {-0.2f, 0.2f}) {
                c.Glow(
                    [&](Vector2 p) {
                        return Ellipse(Rotate(p - Vector2{d, -d}, -kPi / 4), {}, {0.85f, 0.1f});
                    },
                    Hex(0xff3d3d, 0.6f), 0.18f, Blend::Over);
                c.Fill(
                    [&](Vector2 p) {
                        return Ellipse(Rotate(p - Vector2{d, -d}, -kPi / 4), {}, {0.85f, 0.1f});
                    },
                    Hex(0xffd0d0));
            }
            break;
        case 2:  // glass chime: crystal shards
            for (int i = 0; i < 5; ++i) {
                const Vector2 at = Rotate({0.42f, 0.0f}, 2.0f * kPi * i / 5.0f + 0.3f);
                const auto shard = RegularPolygon(at, 3, 0.2f + 0.05f * (i % 2), 0.5f * i);
                c.Fill([&](Vector2 p) { return Polygon(p, shard); }, Hex(0xbff4ff, 0.85f));
                c.Fill([&](Vector2 p) { return Stroke(Polygon(p, shard), 0.03f); }, Color::White());
            }
            c.Glow([](Vector2 p) { return Circle(p, {}, 0.12f); }, Hex(0xbff4ff, 0.9f), 0.3f, Blend::Over);
            break;
        case 3: {  // thunder snap: a lightning bolt
            const std::array<Vector2, 6> bolt{Vector2{0.2f, 0.9f}, {-0.45f, 0.0f}, {-0.02f, 0.0f},
                                              {-0.25f, -0.9f},     {0.5f, 0.15f},  {0.08f, 0.15f}};
            c.Glow([&](Vector2 p) { return Polygon(p, bolt); }, Hex(0xffe14d, 0.6f), 0.22f, Blend::Over);
            c.Fill([&](Vector2 p) { return Polygon(p, bolt); },
                   [](Vector2 p) { return Mix(Hex(0xffffff), Hex(0xffc21a), 0.5f - p.y * 0.6f); });
            break;
        }
        default: {  // bamboo whip: a green cane with joints and a leaf
            // An upright box leaning about 34 degrees to the left. The shading and the joints
            // rotate the point by the same -0.6 to stay aligned with it, so a new lean has to be
            // set in all three.
            auto cane = [](Vector2 p) { return RoundBox(Rotate(p, -0.6f), {}, {0.13f, 0.85f}, 0.1f); };
            c.Fill(cane, [](Vector2 p) {
                return Mix(Hex(0x9be15d), Hex(0x3a9a3a), (Rotate(p, -0.6f).x + 0.13f) / 0.26f);
            });
            for (float y : {-0.4f, 0.05f, 0.5f})
                c.Fill([&](Vector2 p) { return Intersect(cane(p), Stroke(Rotate(p, -0.6f).y - y, 0.05f)); },
                       Hex(0x2c6e2c));
            c.Fill(
                [](Vector2 p) {
                    return Ellipse(Rotate(p - Vector2{0.35f, 0.15f}, 0.5f), {}, {0.32f, 0.1f});
                },
                Hex(0x6fd05a));
            break;
        }
    }
}

// The map is built on the first call and kept for the rest of the run. Trail and slash painters
// copy their loop values, because they run after the loop has ended.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = [] {
        std::map<std::string, Painter> m;
        // Row i belongs to entry i of trailKeys, tail colour first. The painter also tests the
        // index, giving 2 a thicker stroke and 4 a flake, so a new order has to be carried through
        // all of these.
        const Color trails[5][2] = {{Hex(0x9fd8ff), Hex(0xffffff)},
                                    {Hex(0xff3d1a), Hex(0xffd36b)},
                                    {Hex(0x3dffa0), Hex(0xb04dff)},
                                    {Hex(0xff3dd8), Hex(0x3de8ff)},
                                    {Hex(0x8fd8ff), Hex(0xe8fbff)}};
        const char* trailKeys[5] = {"moonbeam", "ember_streak", "aurora_ribbon", "neon_comet", "frost_wake"};
        for (int i = 0; i < 5; ++i)
            m["icons/trail_" + std::string(trailKeys[i])] = [from = trails[i][0], to = trails[i][1],
                                                             i](Canvas& c) {
                Swoosh(c, from, to, i == 2 ? 0.26f : 0.2f);
                if (i == 4)  // frost: a flake
                    for (int k = 0; k < 3; ++k)
                        c.Fill(
                            [k](Vector2 p) {
                                return Capsule(Rotate(p - Vector2{-0.45f, 0.45f}, kPi * k / 3.0f),
                                               {-0.18f, 0}, {0.18f, 0}, 0.04f);
                            },
                            Color::White());
            };
        // This painter holds a reference to the look, not a copy, so the list behind GetThemeLooks
        // has to stay in place for as long as the map is used.
        for (const ThemeLook& look : GetThemeLooks())
            m["icons/theme_" + look.key] = [&look](Canvas& c) { ThemeIcon(c, look); };
        const char* slashKeys[5] = {"clean_cut", "deep_cleave", "glass_chime", "thunder_snap", "bamboo_whip"};
        for (int i = 0; i < 5; ++i)
            m["icons/slash_" + std::string(slashKeys[i])] = [i](Canvas& c) { SlashIcon(c, i); };

        // One coin is centred and large; several are smaller and climb in a zigzag. For a count of
        // 3 the centres are (-0.3, -0.35), (0.3, -0.05) and (-0.3, 0.25), each coin painted over
        // the ones before it.
        auto coins = [](int count) {
            return [count](Canvas& c) {
                for (int i = 0; i < count; ++i)
                    Coin(c,
                         Vector2{count == 1 ? 0.0f : -0.3f + 0.6f * (i % 2),
                                 count == 1 ? 0.0f : -0.35f + 0.3f * i},
                         count == 1 ? 0.62f : 0.42f);
            };
        };
        m["icons/daily_coins_small"] = coins(1);
        m["icons/spin_coins_small"] = coins(1);
        m["icons/quest_coins"] = coins(2);
        m["icons/daily_coins_stack"] = coins(3);
        m["icons/daily_gift_box"] = [](Canvas& c) {
            Gift(c, {0, -0.05f}, 1.0f, Hex(0x3d8bff), Hex(0xffd34d));
        };
        m["icons/daily_treasure"] = [](Canvas& c) { Chest(c, {0, 0}, 1.0f, true); };
        m["icons/spin_chest"] = [](Canvas& c) { Chest(c, {0, 0}, 1.0f, false); };
        m["icons/spin_coins_pouch"] = [](Canvas& c) {
            c.Fill(
                [](Vector2 p) {
                    return Union(Circle(p, {0, -0.25f}, 0.6f),
                                 RoundBox(p, {0, 0.42f}, {0.22f, 0.16f}, 0.08f));
                },
                [](Vector2 p) { return Mix(Hex(0xc98a4a), Hex(0x7a4a1a), 0.4f - p.y * 0.5f); });
            c.Fill([](Vector2 p) { return RoundBox(p, {0, 0.28f}, {0.3f, 0.05f}, 0.05f); }, Hex(0xffc233));
            Coin(c, {0, -0.3f}, 0.3f);
        };
        m["icons/spin_heart"] = [](Canvas& c) { Heart(c, {0, 0}, 0.95f, Hex(0xff3d5a)); };
        m["icons/spin_hearts"] = [](Canvas& c) {
            Heart(c, {-0.3f, 0.2f}, 0.6f, Hex(0xff6a8a));
            Heart(c, {0.25f, -0.2f}, 0.7f, Hex(0xff3d5a));
        };
        m["icons/spin_jackpot"] = [](Canvas& c) {
            // Being static, both stars can be used by lambdas that capture nothing. The coin's
            // radius of 0.42 stays within the inner star's notches at 0.5, so the eight points
            // remain visible round it.
            static const auto burst = StarPoints({}, 8, 0.9f, 0.45f), inner = StarPoints({}, 8, 0.88f, 0.5f);
            c.Glow([](Vector2 p) { return Polygon(p, burst); }, Hex(0xffd34d, 0.5f), 0.1f, Blend::Over);
            c.Fill([](Vector2 p) { return Polygon(p, inner); },
                   [](Vector2 p) { return Mix(Hex(0xfff0a0), Hex(0xff9a1a), p.Magnitude()); });
            Coin(c, {0, 0}, 0.42f);
        };
        m["icons/spin_avatar"] = [](Canvas& c) {
            c.Fill([](Vector2 p) { return Circle(p, {}, 0.9f); }, Hex(0x6c3dd8));
            c.Fill(
                [](Vector2 p) {
                    return Union(Circle(p, {0, 0.2f}, 0.32f),
                                 Intersect(Circle(p, {0, -0.75f}, 0.62f), Circle(p, {}, 0.86f)));
                },
                Hex(0xf4eefc));
        };
        m["icons/spin_skin"] = [](Canvas& c) {
            c.Fill(
                [](Vector2 p) {
                    return RoundBox(p, {}, {0.7f, 0.7f}, 0.22f);
                },
                [](Vector2 p) { return Mix(Hex(0x38e1ff), Hex(0xff4fd8), (p.x - p.y) * 0.36f + 0.5f); });
            static const std::array<Vector2, 4> chevron{
                Vector2{0.5f, 0.0f}, {-0.3f, 0.48f}, {-0.1f, 0.0f}, {-0.3f, -0.48f}};
            c.Fill([](Vector2 p) { return Polygon(p, chevron); }, Color::White());
        };
        m["icons/spin_slash"] = [](Canvas& c) { SlashIcon(c, 0); };
        // The look is fetched when the icon is painted, not when the map is built; front() needs
        // the list to hold at least one theme.
        m["icons/spin_theme"] = [](Canvas& c) { ThemeIcon(c, GetThemeLooks().front()); };
        m["icons/spin_trail"] = [](Canvas& c) { Swoosh(c, Hex(0xff3dd8), Hex(0x3de8ff), 0.22f); };
        return m;
    }();
    return painters;
}

}  // namespace

// The map's names come first, in sorted order, then the skins in their own order. PaintItemIcons
// picks icons by position in this list, and since it is built once those positions hold for the
// whole run.
const std::vector<std::string>& GetItemIconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, painter] : Painters()) n.push_back(name);
        for (const NodeSkinArt& skin : GetNodeSkinArt()) n.push_back("icons/skin_" + skin.key);
        return n;
    }();
    return names;
}

engine::RgbaImage PaintItemIcon(const std::string& name, int size) {
    const std::string skinPrefix = "icons/skin_";
    // With position 0, rfind can match only at the start, so this is a prefix test.
    // "icons/skin_prism" leaves "prism" to compare with the skin keys, and an unknown key gives an
    // empty image without trying the map.
    if (name.rfind(skinPrefix, 0) == 0) {
        for (const NodeSkinArt& skin : GetNodeSkinArt())
            if (name.substr(skinPrefix.size()) == skin.key)
                return PaintNodeFace(skin, NodeMark::Straight, size);
        return {};
    }
    auto it = Painters().find(name);
    if (it == Painters().end())
        return {};
    Canvas c(size, size);
    it->second(c);
    return c.ToImage();
}

// The stride lets the work be split: with a step of 4, calls starting at 0, 1, 2 and 3 together
// paint each name once, the second taking entries 1, 5, 9 and so on. A start beyond the list adds
// nothing.
void PaintItemIcons(SpriteList& out, int first, int step) {
    const auto& names = GetItemIconNames();
    // A negative start would turn into a huge unsigned index and a step of 0 would never advance,
    // so both are raised to their lowest usable value before the conversion.
    for (size_t i = static_cast<size_t>(std::max(first, 0)); i < names.size();
         i += static_cast<size_t>(std::max(step, 1)))
        out.push_back({names[i], PaintItemIcon(names[i])});
}

}  // namespace art::images
