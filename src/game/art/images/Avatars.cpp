/*
 * Paints round character portraits from a table of looks. Each table row names a head, ears, eyes
 * and one extra, and the shapes are signed distances (negative inside) that the canvas fills with
 * colour. Paint lays them down back to front: disc, ears, head, eyes, extra. Later layers cover
 * earlier ones, so the order of the calls is part of the picture. Coordinates have their origin at
 * the disc's centre with y pointing up, and the disc's radius is 0.96. PaintAvatars runs through
 * the table's keys and adds one sprite for each.
 */
#include "art/images/Avatars.h"

#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

#include <array>

namespace art::images {
namespace {

using namespace sdf;

// The head decides more than the outline: Paint picks the eye height by it, and PaintEyes narrows
// the visor for Helmet and recolours the big eyes for Ghost. Bunny has the same circle as Round
// and differs by its ears.
enum class Head { Round, Square, Helmet, Ghost, Cloud, Cactus, Volcano, Bunny };
enum class Ears { None, Pointed, Round, Tufts, Long, Antenna };
enum class Eyes { Dots, Big, Visor, Shades, Closed, Glow };
// An extra often brings the nose or mouth as well as the accessory. Star and Glitch also have a
// part that Paint draws before the eyes.
enum class Extra {
    None,
    CaptainHat,
    Muzzle,
    Beak,
    PandaPatches,
    Whiskers,
    Star,
    Moon,
    Bolt,
    Lava,
    Leaf,
    Glitch,
    Hat
};

// Colours are packed as 0xRRGGBB and unpacked by Hex. The key is what Find matches and what
// follows "avatars/" in the sprite name.
struct AvatarLook {
    const char* key;
    unsigned ground;  // the disc
    unsigned head;
    unsigned feature;  // eyes, ears' insides, details
    Head shape;
    Ears ears;
    Eyes eyes;
    Extra extra;
};

// The order counts: the first row is what Find returns for an unknown key, and GetAvatarKeys lists
// the keys in this order. Change the array's size together with the rows, since a size too large
// would leave rows with a null key, which neither Find's comparison nor GetAvatarKeys can take.
const std::array<AvatarLook, 14> kAvatars = {{
    {"captain_tempo", 0x2f6bff, 0xffd2a8, 0x1b2340, Head::Round, Ears::None, Eyes::Dots, Extra::CaptainHat},
    {"beat_fox", 0xff9f1c, 0xff7a1a, 0x2a1405, Head::Round, Ears::Pointed, Eyes::Dots, Extra::Muzzle},
    {"owl_maestro", 0x6c3dd8, 0x9a6b3f, 0x2a1808, Head::Round, Ears::Tufts, Eyes::Big, Extra::Beak},
    {"disco_panda", 0xff4fa3, 0xf4f4f8, 0x16161c, Head::Round, Ears::Round, Eyes::Dots, Extra::PandaPatches},
    {"robo_drummer", 0x18b2a8, 0xb8c2d6, 0x3dfff0, Head::Square, Ears::Antenna, Eyes::Glow, Extra::None},
    {"jazz_cat", 0x3b2f8f, 0x2c2c3a, 0xffd34d, Head::Round, Ears::Pointed, Eyes::Shades, Extra::Whiskers},
    {"pixel_knight", 0xd7263d, 0xa9b4c8, 0x141824, Head::Helmet, Ears::None, Eyes::Visor, Extra::None},
    {"star_diver", 0x0d2a6b, 0xf2f5ff, 0x16205a, Head::Round, Ears::None, Eyes::Visor, Extra::Star},
    {"lunar_bunny", 0x4a2f8a, 0xf4eefc, 0x2a1840, Head::Bunny, Ears::Long, Eyes::Dots, Extra::Moon},
    {"cactus_crooner", 0xf2c46d, 0x3fae5a, 0x123a1d, Head::Cactus, Ears::None, Eyes::Dots, Extra::Hat},
    {"volcano_vee", 0x5a1020, 0x4a3a3a, 0xff7a1a, Head::Volcano, Ears::None, Eyes::Glow, Extra::Lava},
    {"storm_siren", 0x2c3e66, 0xdfe6f2, 0x2c3e66, Head::Cloud, Ears::None, Eyes::Closed, Extra::Bolt},
    {"mango_monk", 0xffb000, 0xffd08a, 0x5a3008, Head::Round, Ears::None, Eyes::Closed, Extra::Leaf},
    {"glitch_ghost", 0x1d0f3a, 0xf2f0ff, 0x1d0f3a, Head::Ghost, Ears::None, Eyes::Big, Extra::Glitch},
}};

// Signed distance from p to the head's outline. It is shared by the head itself, Glitch's coloured
// copies and Lava's clipping, so a changed shape carries over to all of them.
float HeadShape(Vector2 p, Head shape) {
    switch (shape) {
        case Head::Square:
            return RoundBox(p, {0, -0.05f}, {0.5f, 0.45f}, 0.14f);
        case Head::Helmet:
            return Union(RoundBox(p, {0, -0.05f}, {0.46f, 0.52f}, 0.2f),
                         Capsule(p, {0, 0.46f}, {0, 0.72f}, 0.12f));
        case Head::Ghost: {
            // The hem: the intersection keeps only what lies above -0.58 plus the wave, so the
            // edge runs between -0.62 and -0.54. Over the body's width of 0.92 the sine makes
            // about two full waves.
            const float wave = 0.04f * std::sin(p.x * 14.0f);
            return Intersect(
                Union(Circle(p, {0, 0.1f}, 0.46f), RoundBox(p, {0, -0.25f}, {0.46f, 0.36f}, 0.0f)),
                -0.58f + wave - p.y);
        }
        case Head::Cloud:
            return Union(
                Union(Circle(p, {-0.3f, 0.05f}, 0.3f), Circle(p, {0.05f, 0.2f}, 0.38f)),
                Union(Circle(p, {0.38f, 0.0f}, 0.28f), RoundBox(p, {0, -0.12f}, {0.6f, 0.16f}, 0.16f)));
        case Head::Cactus:
            return Union(RoundBox(p, {0, -0.18f}, {0.3f, 0.62f}, 0.3f),
                         Union(Capsule(p, {-0.3f, -0.15f}, {-0.55f, -0.15f}, 0.16f),
                               Capsule(p, {-0.55f, -0.15f}, {-0.55f, 0.15f}, 0.16f)));
        case Head::Volcano: {
            // Static because this runs for each sampled point and the corners do not change.
            // Taking 0.03 off the distance grows the cone by that much and rounds its corners.
            static const std::array<Vector2, 4> cone{
                Vector2{-0.66f, -0.62f}, {0.66f, -0.62f}, {0.22f, 0.32f}, {-0.22f, 0.32f}};
            return Polygon(p, cone) - 0.03f;
        }
        case Head::Bunny:
        case Head::Round:
            // The owl's breast patch and the star diver's helmet rim repeat this centre and
            // radius, so change them together.
            return Circle(p, {0, -0.06f}, 0.5f);
    }
    // Only a value outside the enumerators gets here; the huge distance means far outside, so
    // nothing is painted.
    return 1e9f;
}

// Has to run before the head is filled, because the head hides the roots of the ears. The loops
// over `side` mirror one ear to the left (-1) and right (1).
void PaintEars(Canvas& c, const AvatarLook& a) {
    const Color head = Hex(a.head), inner = Mix(Hex(a.head), Hex(0xffb0c0), 0.5f);
    switch (a.ears) {
        case Ears::None:
            break;
        case Ears::Pointed:
            for (float side : {-1.0f, 1.0f}) {
                const std::array<Vector2, 3> ear{
                    Vector2{side * 0.5f, 0.1f}, {side * 0.48f, 0.68f}, {side * 0.1f, 0.38f}};
                const std::array<Vector2, 3> in{
                    Vector2{side * 0.42f, 0.2f}, {side * 0.44f, 0.56f}, {side * 0.2f, 0.38f}};
                c.Fill([&](Vector2 p) { return Polygon(p, ear) - 0.03f; }, head);
                c.Fill([&](Vector2 p) { return Polygon(p, in); },
                       Scale(Hex(a.feature), 1.0f).WithAlpha(0.5f));
            }
            break;
        case Ears::Round:
            for (float side : {-1.0f, 1.0f})
                c.Fill([&](Vector2 p) { return Circle(p, {side * 0.4f, 0.38f}, 0.18f); }, Hex(a.feature));
            break;
        case Ears::Tufts:
            for (float side : {-1.0f, 1.0f}) {
                const std::array<Vector2, 3> tuft{
                    Vector2{side * 0.46f, 0.2f}, {side * 0.56f, 0.66f}, {side * 0.16f, 0.38f}};
                c.Fill([&](Vector2 p) { return Polygon(p, tuft); }, Scale(head, 0.8f));
            }
            break;
        case Ears::Long:
            for (float side : {-1.0f, 1.0f}) {
                const Vector2 at{side * 0.22f, 0.52f};
                c.Fill(
                    [&](Vector2 p) {
                        // Subtracting `at` puts the ear's centre at the origin, so the ear tilts
                        // about its own middle; `side` makes the two tilts mirror each other. The
                        // inner ear below must use the same centre and angle.
                        return Ellipse(Rotate(p - at, side * 0.18f), {}, {0.13f, 0.36f});
                    },
                    head);
                c.Fill(
                    [&](Vector2 p) {
                        return Ellipse(Rotate(p - at, side * 0.18f), {0, 0.02f}, {0.06f, 0.26f});
                    },
                    inner);
            }
            break;
        case Ears::Antenna:
            // The stem starts at 0.38, just under the square head's top edge at 0.4, so the head
            // painted later closes the joint.
            c.Fill([](Vector2 p) { return Capsule(p, {0, 0.38f}, {0, 0.66f}, 0.06f); }, Scale(head, 0.7f));
            c.Glow(
                [](Vector2 p) {
                    return Circle(p, {0, 0.7f}, 0.08f);
                },
                Hex(a.feature, 0.8f), 0.12f, Blend::Over);
            c.Fill([](Vector2 p) { return Circle(p, {0, 0.7f}, 0.08f); }, Hex(a.feature));
            break;
    }
}

// `y` is the height of the eye line, chosen by Paint to suit the head.
void PaintEyes(Canvas& c, const AvatarLook& a, float y) {
    const Color ink = Hex(a.feature);
    switch (a.eyes) {
        case Eyes::Dots:
            for (float side : {-1.0f, 1.0f}) {
                c.Fill([&](Vector2 p) { return Circle(p, {side * 0.18f, y}, 0.075f); }, ink);
                c.Fill(
                    [&](Vector2 p) {
                        // The glint is shifted the same way in both eyes, not mirrored, so the
                        // light seems to come from one side. Its far edge is about 0.064 from the
                        // eye's centre, inside the radius of 0.075.
                        return Circle(p, {side * 0.18f + 0.025f, y + 0.03f}, 0.025f);
                    },
                    Color::White());
            }
            break;
        case Eyes::Big:
            for (float side : {-1.0f, 1.0f}) {
                c.Fill([&](Vector2 p) { return Circle(p, {side * 0.2f, y}, 0.16f); }, Color::White());
                c.Fill(
                    [&](Vector2 p) {
                        return Circle(p, {side * 0.2f, y}, 0.08f);
                    },
                    a.shape == Head::Ghost ? ink : Hex(0x1a1a1a));
                // A gold ring round the eye; for the ghost the colour is clear, so the ring does
                // not show.
                c.Fill(
                    [&](Vector2 p) {
                        return Stroke(Circle(p, {side * 0.2f, y}, 0.16f), 0.035f);
                    },
                    a.shape == Head::Ghost ? Color::Clear() : Hex(0xffc23d));
            }
            break;
        case Eyes::Visor:
            // The shade runs from light blue to the feature colour, top to bottom. On the tall
            // visor the mix goes from 0 at y + 0.2 to 1 at y - 0.2; the knight's slit, only 0.05
            // either way, shows the middle part from 0.375 to 0.625.
            c.Fill(
                [&](Vector2 p) {
                    return RoundBox(p, {0, y}, {0.34f, a.shape == Head::Helmet ? 0.05f : 0.2f}, 0.05f);
                },
                [&](Vector2 p) { return Mix(Hex(0x5ad1ff), ink, (y + 0.2f - p.y) * 2.5f); });
            break;
        case Eyes::Shades:
            c.Fill(
                [&](Vector2 p) {
                    return Union(Union(RoundBox(p, {-0.19f, y}, {0.15f, 0.08f}, 0.06f),
                                       RoundBox(p, {0.19f, y}, {0.15f, 0.08f}, 0.06f)),
                                 Capsule(p, {-0.1f, y + 0.02f}, {0.1f, y + 0.02f}, 0.04f));
                },
                Hex(0x0c0c14));
            c.Fill(
                [&](Vector2 p) {
                    return Capsule(p, {-0.26f, y + 0.03f}, {-0.14f, y + 0.03f}, 0.025f);
                },
                ink.WithAlpha(0.8f));
            break;
        case Eyes::Closed:
            for (float side : {-1.0f, 1.0f})
                c.Fill(
                    [&](Vector2 p) {
                        // The arc starts at 1.1 pi and sweeps 0.8 pi to 1.9 pi, even about the
                        // circle's lowest point at 1.5 pi, so the lid curves downwards. The mouths
                        // below are built the same way.
                        return Arc(p, {side * 0.18f, y + 0.04f}, 0.08f, 0.04f, kPi * 1.1f, kPi * 0.8f);
                    },
                    ink);
            break;
        case Eyes::Glow:
            for (float side : {-1.0f, 1.0f}) {
                c.Glow(
                    [&](Vector2 p) {
                        return RoundBox(p, {side * 0.18f, y}, {0.08f, 0.05f}, 0.02f);
                    },
                    ink.WithAlpha(0.7f), 0.1f, Blend::Over);
                c.Fill(
                    [&](Vector2 p) {
                        return RoundBox(p, {side * 0.18f, y}, {0.08f, 0.05f}, 0.02f);
                    },
                    Mix(ink, Color::White(), 0.4f));
            }
            break;
    }
}

// Painted last, over the face. The positions are fixed numbers that do not follow the eye line,
// fitted to the head each extra is paired with in kAvatars, so check the picture when giving an
// extra to another head.
void PaintExtra(Canvas& c, const AvatarLook& a) {
    const Color ink = Hex(a.feature);
    switch (a.extra) {
        case Extra::None:
            break;
        case Extra::CaptainHat:
            c.Fill(
                [](Vector2 p) {
                    return Union(RoundBox(p, {0, 0.42f}, {0.46f, 0.16f}, 0.1f),
                                 RoundBox(p, {0, 0.26f}, {0.56f, 0.05f}, 0.05f));
                },
                Hex(0x1b2340));
            c.Fill([](Vector2 p) { return RoundBox(p, {0, 0.33f}, {0.46f, 0.035f}, 0.02f); }, Hex(0xffc23d));
            c.Fill(
                [](Vector2 p) {
                    // Static, so the star's corners are worked out once and not for each sampled
                    // point.
                    static const auto badge = StarPoints({0, 0.45f}, 5, 0.09f, 0.04f);
                    return Polygon(p, badge);
                },
                Hex(0xffc23d));
            c.Fill(
                [](Vector2 p) {
                    return Arc(p, {0, -0.22f}, 0.14f, 0.045f, kPi * 1.15f, kPi * 0.7f);
                },
                Hex(0x7a2a1a));
            break;
        case Extra::Muzzle:
            c.Fill([](Vector2 p) { return Ellipse(p, {0, -0.3f}, {0.26f, 0.2f}); }, Hex(0xfff4e6));
            c.Fill([](Vector2 p) { return Ellipse(p, {0, -0.2f}, {0.07f, 0.05f}); }, ink);
            break;
        case Extra::Beak: {
            const std::array<Vector2, 3> beak{Vector2{-0.07f, -0.12f}, {0.07f, -0.12f}, {0, -0.3f}};
            c.Fill([&](Vector2 p) { return Polygon(p, beak) - 0.015f; }, Hex(0xffb627));
            c.Fill(
                [](Vector2 p) {
                    // Clipped to the round head's circle so the pale breast does not spill over
                    // its edge.
                    return Intersect(Circle(p, {0, -0.55f}, 0.32f), Circle(p, {0, -0.06f}, 0.5f));
                },
                Hex(0xe8c9a0));
            break;
        }
        case Extra::PandaPatches:
            for (float side : {-1.0f, 1.0f})
                c.Fill(
                    [&](Vector2 p) {
                        return Ellipse(Rotate(p - Vector2{side * 0.18f, -0.02f}, side * 0.5f), {},
                                       {0.12f, 0.16f});
                    },
                    ink);
            // The patches have just covered the dots from PaintEyes, in the same colour, so the
            // eyes are put back as white spots.
            for (float side : {-1.0f, 1.0f})
                c.Fill([&](Vector2 p) { return Circle(p, {side * 0.18f, 0.0f}, 0.045f); }, Color::White());
            c.Fill([](Vector2 p) { return Ellipse(p, {0, -0.22f}, {0.07f, 0.045f}); }, Hex(0x16161c));
            break;
        case Extra::Whiskers:
            for (float side : {-1.0f, 1.0f})
                for (float dy : {-0.04f, 0.04f})
                    c.Fill(
                        [&](Vector2 p) {
                            // The whiskers fan out: they start 0.08 apart, at -0.26 and -0.18, and
                            // end 0.2 apart, at -0.3 and -0.1.
                            return Capsule(p, {side * 0.16f, -0.22f + dy}, {side * 0.5f, -0.2f + dy * 2.5f},
                                           0.018f);
                        },
                        Color::White().WithAlpha(0.8f));
            c.Fill([](Vector2 p) { return Ellipse(p, {0, -0.18f}, {0.06f, 0.04f}); }, Hex(0xff8fa8));
            break;
        case Extra::Star:
            c.Glow(
                [](Vector2 p) {
                    static const auto twinkle = StarPoints({0.06f, -0.02f}, 4, 0.14f, 0.04f);
                    return Polygon(p, twinkle);
                },
                Color::White().WithAlpha(0.7f), 0.08f);
            c.Fill(
                [](Vector2 p) {
                    // The same star as in the glow above; each lambda holds its own copy of the
                    // points, so change both.
                    static const auto twinkle = StarPoints({0.06f, -0.02f}, 4, 0.14f, 0.04f);
                    return Polygon(p, twinkle);
                },
                Color::White());
            break;
        case Extra::Moon:
            c.Fill(
                [](Vector2 p) {
                    // A crescent: the second circle, shifted up and to the right, bites into the
                    // first.
                    return Subtract(Circle(p, {0.52f, 0.52f}, 0.16f), Circle(p, {0.6f, 0.58f}, 0.13f));
                },
                Hex(0xffe58a));
            c.Fill([](Vector2 p) { return Ellipse(p, {0, -0.2f}, {0.06f, 0.04f}); }, Hex(0xff8fb8));
            break;
        case Extra::Bolt: {
            const std::array<Vector2, 6> bolt{Vector2{0.06f, -0.2f}, {-0.14f, -0.5f}, {0.0f, -0.5f},
                                              {-0.08f, -0.82f},      {0.2f, -0.42f},  {0.06f, -0.42f}};
            c.Glow([&](Vector2 p) { return Polygon(p, bolt); }, Hex(0xffe14d, 0.7f), 0.1f, Blend::Over);
            c.Fill([&](Vector2 p) { return Polygon(p, bolt); }, Hex(0xffe14d));
            break;
        }
        case Extra::Lava:
            c.Fill(
                [](Vector2 p) {
                    return Intersect(HeadShape(p, Head::Volcano),
                                     p.y - 0.16f + 0.05f * std::sin(p.x * 30.0f));
                },
                Hex(0xff7a1a), Blend::Over, 0.0f, Area{{-0.4f, 0.1f}, {0.4f, 0.4f}});
            c.Glow([](Vector2 p) { return Circle(p, {0, 0.5f}, 0.1f); }, Hex(0xff5a1a, 0.8f), 0.25f);
            c.Fill(
                [](Vector2 p) {
                    return Union(Capsule(p, {-0.14f, -0.18f}, {0, -0.42f}, 0.07f),
                                 Capsule(p, {0.14f, -0.18f}, {0, -0.42f}, 0.07f));
                },
                Hex(0xffd36b));
            break;
        case Extra::Leaf:
            c.Fill(
                [](Vector2 p) {
                    return Ellipse(Rotate(p - Vector2{0.1f, 0.5f}, -0.6f), {}, {0.16f, 0.07f});
                },
                Hex(0x4fc24a));
            c.Fill(
                [](Vector2 p) {
                    return Intersect(Circle(p, {0, -0.7f}, 0.5f), Circle(p, {0, 0}, 0.86f));
                },
                Hex(0xe86a10));
            // Comes after the robe, which reaches up to -0.2 while the mouth dips to -0.3; the
            // other way round the robe would hide its lower part.
            c.Fill(
                [](Vector2 p) {
                    return Arc(p, {0, -0.2f}, 0.1f, 0.04f, kPi * 1.15f, kPi * 0.7f);
                },
                Hex(0x7a3a10));
            break;
        case Extra::Glitch:
            c.Fill([](Vector2 p) { return Ellipse(p, {0, -0.22f}, {0.06f, 0.08f}); }, Hex(0x1d0f3a));
            break;
        case Extra::Hat:
            // The brim at 0.42 covers the top of the cactus, which ends at 0.44.
            c.Fill(
                [](Vector2 p) {
                    return Union(Ellipse(p, {0, 0.42f}, {0.58f, 0.08f}),
                                 Ellipse(p, {0, 0.56f}, {0.24f, 0.16f}));
                },
                Hex(0xc0392b));
            c.Fill([](Vector2 p) { return Arc(p, {0, -0.1f}, 0.1f, 0.04f, kPi * 1.1f, kPi * 0.8f); }, ink);
            for (float y : {-0.45f, -0.65f})
                c.Fill(
                    [&](Vector2 p) {
                        return Capsule(p, {0.2f, y}, {0.3f, y + 0.04f}, 0.02f);
                    },
                    Hex(0xe8ffd8));
            break;
    }
}

void Paint(Canvas& c, const AvatarLook& a) {
    const Color ground = Hex(a.ground);
    c.Fill([](Vector2 p) { return Circle(p, {}, 0.96f); },
           [&](Vector2 p) {
               // Lighter at the top, darker at the bottom: the mix is about 0 at the upper edge,
               // 0.5 in the middle and about 1 at the lower edge.
               return Mix(Mix(ground, Color::White(), 0.25f), Scale(ground, 0.55f), 0.5f - p.y * 0.55f);
           });
    c.Fill([](Vector2 p) { return Stroke(Circle(p, {}, 0.92f), 0.05f); }, Color::White().WithAlpha(0.35f));
    const Area inside{{-0.9f, -0.9f}, {0.9f, 0.9f}};
    if (a.extra == Extra::Glitch) {
        // Two offset copies of the ghost in the screen's primaries.
        c.Fill(
            [&](Vector2 p) {
                // Adding to p moves the shape the other way, so this copy lies 0.05 to the left
                // and the next one 0.05 to the right. Both must come before the head, which leaves
                // only their edges showing.
                return HeadShape(p + Vector2{0.05f, 0}, a.shape);
            },
            Hex(0x3de8ff, 0.7f), Blend::Over, 0.0f, inside);
        c.Fill(
            [&](Vector2 p) {
                return HeadShape(p - Vector2{0.05f, 0}, a.shape);
            },
            Hex(0xff3da8, 0.7f), Blend::Over, 0.0f, inside);
    }
    PaintEars(c, a);
    c.Fill([&](Vector2 p) { return HeadShape(p, a.shape); },
           [&](Vector2 p) { return Mix(Hex(a.head), Scale(Hex(a.head), 0.82f), 0.4f - p.y * 0.8f); },
           Blend::Over, 0.0f, inside);
    // The cactus wears its face high on the trunk, where dots reaching out to 0.255 still fit its
    // half width of 0.3. The volcano's sits lower because the cone narrows upwards: at -0.05 it is
    // about 0.39 wide on each side, at 0.2 only about 0.28.
    const float eyeY = a.shape == Head::Cactus    ? 0.2f
                       : a.shape == Head::Volcano ? -0.05f
                       : a.shape == Head::Cloud   ? 0.08f
                                                  : 0.02f;
    if (a.extra == Extra::Star)  // the helmet's rim, under its visor
        c.Fill([](Vector2 p) { return Stroke(Circle(p, {0, -0.06f}, 0.5f), 0.06f); }, Hex(0x9fb4e8));
    PaintEyes(c, a, eyeY);
    PaintExtra(c, a);
}

// An unknown key gives the first avatar instead of an error, so callers always have something to
// paint. The reference points into the constant table and stays valid.
const AvatarLook& Find(const std::string& key) {
    for (const AvatarLook& a : kAvatars)
        if (key == a.key)
            return a;
    return kAvatars.front();
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference may be held. The
// language makes the first initialisation of a local static run once even when several threads
// call at the same time.
const std::vector<std::string>& GetAvatarKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const AvatarLook& a : kAvatars) k.emplace_back(a.key);
        return k;
    }();
    return keys;
}

// Each call paints anew on its own square canvas; nothing is cached, so keep the image if it is
// needed again.
engine::RgbaImage PaintAvatar(const std::string& key, int size) {
    Canvas c(size, size);
    Paint(c, Find(key));
    return c.ToImage();
}

// Appends to `out` and leaves what is already in it, for example adding "avatars/beat_fox". Each
// image has PaintAvatar's default size.
void PaintAvatars(SpriteList& out) {
    for (const std::string& key : GetAvatarKeys()) out.push_back({"avatars/" + key, PaintAvatar(key)});
}

}  // namespace art::images
