/*
 * Paints the node faces and the bomb, shadow and gift badge that go with them. A face takes two
 * passes: PaintBody picks a body painter by the skin's style, and the Look it returns gives
 * PaintMark the colours that stand out on that body. The body has to come first, since the mark is
 * painted over it. PaintNodeFace makes one face at a chosen size, while PaintNodeSkin paints the
 * body once and marks copies of it. PaintNodeSprites gathers the whole set into a sprite list.
 */
#include "art/images/NodeFaces.h"

#include "art/PlaySprites.h"
#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

#include <array>

namespace art::images {
namespace {

using namespace sdf;

// NodeSkinArt stores these as a plain int, so PaintBody can be handed any number; kPrism has no
// case there and shares the default with unknown values.
enum Style { kPrism, kLantern, kCircuit, kLava, kBubble };

// Each body painter returns one of these, so the colours of a mark are chosen beside the body they
// must contrast with.
struct Look {
    Color arrow;    // the mark's fill
    Color outline;  // a dark rim round the mark so it reads on any body
    Color glow;     // light round the mark
};

const Area kBodyArea{{-1, -1}, {1, 1}};

// The arrow, pointing along +x: a broad head on a short shaft, so its point reads at any turn.
float Chevron(Vector2 p) {
    // The head spans x 0 to 0.58 and is grown by 0.04, so the point ends near 0.62. The shaft runs
    // from -0.5 to 0.1 and reaches into the head, which leaves no seam between them.
    static const std::array<Vector2, 3> head{Vector2{0.58f, 0.0f}, {0.0f, 0.5f}, {0.0f, -0.5f}};
    return Union(Polygon(p, head) - 0.04f, RoundBox(p, {-0.2f, 0.0f}, {0.3f, 0.14f}, 0.06f));
}

float AllMark(Vector2 p) {
    return Union(Stroke(Circle(p, {}, 0.36f), 0.11f), Circle(p, {}, 0.13f));
}

Look PaintPrism(Canvas& c) {
    auto body = [](Vector2 p) { return RoundBox(p, {}, {0.72f, 0.72f}, 0.24f); };
    c.Glow(body, Hex(0x3de8ff, 0.5f), 0.26f, Blend::Over);
    c.Fill(body, [](Vector2 p) {
        // t grows from the upper left to the lower right, and each half of it is stretched to a
        // full blend with violet in the middle: t = 0.25 is halfway from cyan to violet, t = 0.75
        // halfway from violet to pink.
        const float t = std::clamp((p.x - p.y) * 0.36f + 0.5f, 0.0f, 1.0f);
        return t < 0.5f ? Mix(Hex(0x38e1ff), Hex(0x7b61ff), t * 2.0f)
                        : Mix(Hex(0x7b61ff), Hex(0xff4fd8), t * 2.0f - 1.0f);
    });
    // Facets: a lit upper-left half and a darker lower-right wedge.
    c.Fill([&](Vector2 p) { return Intersect(body(p) + 0.07f, p.x + p.y + 0.05f); },
           Color::White().WithAlpha(0.16f));
    // Adding 0.07 to the body's distance insets the facet from the edge. This one keeps points
    // where x + y is above 0.55 and the one before it those below -0.05, so the strip between them
    // stays untinted.
    c.Fill([&](Vector2 p) { return Intersect(body(p) + 0.07f, -(p.x + p.y) + 0.55f); },
           Color::Black().WithAlpha(0.14f));
    c.Fill([&](Vector2 p) { return Stroke(body(p) + 0.05f, 0.035f); }, Color::White().WithAlpha(0.55f));
    return {Color::White(), Hex(0x1a0f4a, 0.55f), Hex(0xffffff, 0.35f)};
}

Look PaintLantern(Canvas& c) {
    auto body = [](Vector2 p) { return RoundBox(p, {}, {0.66f, 0.66f}, 0.46f); };
    c.Glow(body, Hex(0xff8a3d, 0.5f), 0.28f, Blend::Over);
    c.Fill(body, [](Vector2 p) { return Mix(Hex(0xffc15e), Hex(0xd7263d), p.Magnitude() * 1.15f); });
    // Each rib is a horizontal line without ends, so the intersection with the body cuts it to the
    // lantern's outline.
    for (float y : {-0.42f, -0.14f, 0.14f, 0.42f})
        c.Fill([&](Vector2 p) { return Intersect(Stroke(p.y - y, 0.035f), body(p) + 0.02f); },
               Hex(0x7a0f1d, 0.35f), Blend::Over, 0.0f, kBodyArea);
    for (float y : {0.72f, -0.72f})
        c.Fill(
            [&](Vector2 p) {
                return RoundBox(p, {0, y}, {0.34f, 0.09f}, 0.05f);
            },
            [](Vector2 p) { return Mix(Hex(0xffe08a), Hex(0xc98a1b), 0.5f - p.y * 0.0f + std::fabs(p.x)); });
    return {Hex(0xfff6e0), Hex(0x6b0d18, 0.6f), Hex(0xffe3a0, 0.4f)};
}

Look PaintCircuit(Canvas& c) {
    auto body = [](Vector2 p) { return RoundBox(p, {}, {0.72f, 0.72f}, 0.12f); };
    c.Glow(body, Hex(0x5dff7a, 0.38f), 0.24f, Blend::Over);
    c.Fill(body, [](Vector2 p) { return Mix(Hex(0x17694f), Hex(0x0a2e25), (p.Magnitude() - 0.2f) * 1.1f); });
    // The second and fourth traces are the first and third with both signs flipped, so the pattern
    // looks the same after a half turn. A trace must hold at least one point, because its last one
    // gets the round pad.
    static const std::vector<std::vector<Vector2>> traces = {
        {{-0.58f, 0.58f}, {-0.34f, 0.58f}, {-0.2f, 0.44f}},
        {{0.58f, -0.58f}, {0.34f, -0.58f}, {0.2f, -0.44f}},
        {{-0.58f, -0.2f}, {-0.58f, -0.56f}, {-0.3f, -0.56f}},
        {{0.58f, 0.2f}, {0.58f, 0.56f}, {0.3f, 0.56f}},
    };
    const Color trace = Hex(0x7dff6a, 0.75f);
    for (const auto& t : traces) {
        c.Fill([&](Vector2 p) { return Polyline(p, t, 0.04f); }, trace, Blend::Over, 0.0f, kBodyArea);
        c.Fill([&](Vector2 p) { return Circle(p, t.back(), 0.055f); }, trace);
    }
    c.Fill([&](Vector2 p) { return Stroke(body(p) + 0.03f, 0.045f); }, Hex(0x9dff8a, 0.95f));
    return {Hex(0xf0ffe6), Hex(0x06251b, 0.7f), Hex(0x7dff6a, 0.55f)};
}

Look PaintLava(Canvas& c) {
    static const std::vector<Vector2> rock = {{0.05f, 0.8f},   {0.55f, 0.62f},  {0.8f, 0.12f},
                                              {0.66f, -0.5f},  {0.2f, -0.8f},   {-0.38f, -0.72f},
                                              {-0.78f, -0.3f}, {-0.74f, 0.28f}, {-0.42f, 0.7f}};
    // Adding to a distance shrinks the shape, here by 0.02, the opposite of the subtraction in
    // Chevron.
    auto body = [](Vector2 p) { return Polygon(p, rock) + 0.02f; };
    c.Glow(body, Hex(0xff5a1f, 0.45f), 0.24f, Blend::Over);
    c.Fill(body, [](Vector2 p) { return Mix(Hex(0x4a3131), Hex(0x1f1517), (p.x - p.y) * 0.4f + 0.5f); });
    static const std::vector<std::vector<Vector2>> cracks = {
        {{-0.7f, 0.1f}, {-0.45f, 0.18f}, {-0.3f, 0.42f}, {-0.1f, 0.5f}},
        {{0.6f, -0.45f}, {0.42f, -0.3f}, {0.2f, -0.46f}, {0.05f, -0.7f}},
        {{0.5f, 0.55f}, {0.4f, 0.35f}, {0.6f, 0.15f}},
        {{-0.5f, -0.55f}, {-0.3f, -0.42f}, {-0.34f, -0.2f}},
    };
    for (const auto& k : cracks) {
        c.Glow([&](Vector2 p) { return Polyline(p, k, 0.03f); }, Hex(0xff6a00, 0.7f), 0.09f, Blend::Over,
               kBodyArea);
        c.Fill([&](Vector2 p) { return Polyline(p, k, 0.035f); }, Hex(0xffd36b), Blend::Over, 0.0f,
               kBodyArea);
    }
    c.Fill([&](Vector2 p) { return Stroke(body(p) + 0.02f, 0.03f); }, Hex(0xff9a4a, 0.5f));
    return {Hex(0xfff1b8), Hex(0x2a0d05, 0.7f), Hex(0xff8a2a, 0.6f)};
}

Look PaintBubble(Canvas& c) {
    auto body = [](Vector2 p) { return Circle(p, {}, 0.78f); };
    c.Glow(body, Hex(0x8fe3ff, 0.35f), 0.2f, Blend::Over);
    c.Fill(body, [](Vector2 p) {
        // Opacity stays at 0.35 out to a radius of 0.35 and then rises with the square of `rim`:
        // radius 0.575 gives 0.475 and the edge at 0.78 about 0.81, so the middle is thin and the
        // rim dense.
        const float rim = std::clamp((p.Magnitude() - 0.35f) / 0.45f, 0.0f, 1.0f);
        Color tint = Mix(Hex(0xff8ad8), Hex(0x6ad7ff), p.y * -0.6f + 0.5f);
        return tint.WithAlpha(0.35f + 0.5f * rim * rim);
    });
    c.Fill([&](Vector2 p) { return Stroke(body(p) + 0.02f, 0.04f); }, Color::White().WithAlpha(0.85f));
    c.Fill(
        [](Vector2 p) {
            return Ellipse(Rotate(p - Vector2{-0.36f, 0.42f}, 0.7f), {}, {0.2f, 0.09f});
        },
        Color::White().WithAlpha(0.85f));
    c.Fill([](Vector2 p) { return Circle(p, {-0.56f, 0.12f}, 0.05f); }, Color::White().WithAlpha(0.8f));
    return {Color::White(), Hex(0x5a2a8a, 0.5f), Hex(0xffffff, 0.4f)};
}

Look PaintBody(Canvas& c, int style) {
    switch (style) {
        case kLantern:
            return PaintLantern(c);
        case kCircuit:
            return PaintCircuit(c);
        case kLava:
            return PaintLava(c);
        case kBubble:
            return PaintBubble(c);
        default:
            return PaintPrism(c);
    }
}

}  // namespace

// The key becomes part of the sprite names here and of the icon names in ItemIcons.cpp, so
// renaming one changes both. The list is static, so references to its entries stay valid.
const std::vector<NodeSkinArt>& GetNodeSkinArt() {
    static const std::vector<NodeSkinArt> skins = {
        {"prism", kPrism},     {"paper_lantern", kLantern}, {"circuit_board", kCircuit},
        {"lava_stone", kLava}, {"bubble_pop", kBubble},
    };
    return skins;
}

namespace {

void PaintMark(Canvas& c, const Look& look, NodeMark mark) {
    auto shape = [mark](Vector2 p) {
        switch (mark) {
            case NodeMark::Straight:
                return Chevron(p);
            case NodeMark::Diagonal:
                // Turning the point by -45 degrees turns the arrow by +45, from pointing right to
                // pointing up-right.
                return Chevron(Rotate(p, -kPi * 0.25f));
            case NodeMark::All:
                return AllMark(p);
        }
        // A distance this large is outside everywhere, so a mark value without a case draws
        // nothing.
        return 1e9f;
    };
    const Area markArea{{-0.75f, -0.75f}, {0.75f, 0.75f}};
    c.Glow(shape, look.glow, 0.22f, Blend::Over, markArea);
    // The same shape grown by 0.06 makes the rim. It must come before the arrow's own fill, which
    // covers its middle and leaves just the border showing.
    c.Fill([&](Vector2 p) { return shape(p) - 0.06f; }, look.outline, Blend::Over, 0.0f, markArea);
    c.Fill(shape, look.arrow, Blend::Over, 0.0f, markArea);
}

}  // namespace

engine::RgbaImage PaintNodeFace(const NodeSkinArt& skin, NodeMark mark, int size) {
    Canvas c(size, size);
    // PaintBody runs as an argument, so the body is finished before PaintMark starts.
    PaintMark(c, PaintBody(c, skin.style), mark);
    return c.ToImage();
}

engine::RgbaImage PaintBomb(int size) {
    Canvas c(size, size);
    const auto spikes = StarPoints({}, 12, 0.9f, 0.62f);
    auto body = [&](Vector2 p) { return Polygon(p, spikes) - 0.02f; };
    c.Glow(body, Hex(0xff2a3d, 0.35f), 0.12f, Blend::Over);
    c.Fill(body,
           [](Vector2 p) { return Mix(Hex(0x3a3848), Hex(0x141319), p.Magnitude() * 0.9f - p.y * 0.3f); });
    c.Fill([&](Vector2 p) { return Stroke(Circle(p, {}, 0.5f), 0.05f); }, Hex(0x5a5870, 0.9f));
    // The core: a red light with a dark cross over it.
    c.Glow([](Vector2 p) { return Circle(p, {}, 0.2f); }, Hex(0xff1f3a, 0.9f), 0.26f, Blend::Over);
    c.Fill([](Vector2 p) { return Circle(p, {}, 0.3f); },
           [](Vector2 p) { return Mix(Hex(0xffd0c8), Hex(0xe0102a), p.Magnitude() / 0.3f); });
    c.Fill(
        [](Vector2 p) {
            return Union(Capsule(p, {-0.17f, -0.17f}, {0.17f, 0.17f}, 0.07f),
                         Capsule(p, {-0.17f, 0.17f}, {0.17f, -0.17f}, 0.07f));
        },
        Hex(0x2a0006, 0.9f));
    for (int i = 0; i < 4; ++i) {
        // The studs sit at 45, 135, 225 and 315 degrees on radius 0.5, the same radius as the
        // ring.
        const Vector2 at = Rotate({0.5f, 0.0f}, kPi * 0.5f * static_cast<float>(i) + kPi * 0.25f);
        c.Fill([&](Vector2 p) { return Circle(p, at, 0.06f); }, Hex(0x9a98b0));
    }
    return c.ToImage();
}

engine::RgbaImage PaintNodeShadow() {
    Canvas c(96, 96);
    c.Cover([](Vector2 p) {
        // The clamp makes the corners, which lie beyond radius 1, fully clear. Squaring softens
        // the fade: opacity is 0.7 at the centre and 0.175 at radius 0.5.
        const float t = std::clamp(1.0f - p.Magnitude(), 0.0f, 1.0f);
        return Color::Black().WithAlpha(0.7f * t * t);
    });
    return c.ToImage();
}

engine::RgbaImage PaintNodeGift() {
    Canvas c(96, 96);
    auto box = [](Vector2 p) { return RoundBox(p, {0, -0.15f}, {0.62f, 0.58f}, 0.12f); };
    c.Glow(box, Hex(0xffd34d, 0.5f), 0.3f, Blend::Over);
    c.Fill(box, [](Vector2 p) { return Mix(Hex(0xffe27a), Hex(0xe59b12), 0.5f - p.y * 0.6f); });
    const Color ribbon = Hex(0xff3d6e);
    c.Fill(
        [&](Vector2 p) {
            // Both ribbon bars are longer than the box and are trimmed by it. The bow's loops
            // start at y = 0.43, exactly the box's top edge.
            return Intersect(
                Union(RoundBox(p, {0, -0.15f}, {0.12f, 0.7f}, 0), RoundBox(p, {0, 0.1f}, {0.7f, 0.1f}, 0)),
                box(p));
        },
        ribbon);
    c.Fill(
        [](Vector2 p) {
            return Union(Ellipse(p, {-0.24f, 0.58f}, {0.24f, 0.15f}),
                         Ellipse(p, {0.24f, 0.58f}, {0.24f, 0.15f}));
        },
        ribbon);
    return c.ToImage();
}

void PaintNodeSkin(const NodeSkinArt& skin, SpriteList& out) {
    const engine::Vector2 face{kNodeFaceWorldSize, kNodeFaceWorldSize};
    // The body is painted once and marked three ways.
    Canvas body(kNodeFacePixels, kNodeFacePixels);
    const Look look = PaintBody(body, skin.style);
    const std::pair<const char*, NodeMark> marks[] = {
        {"_right", NodeMark::Straight}, {"_upright", NodeMark::Diagonal}, {"_all", NodeMark::All}};
    for (const auto& [suffix, mark] : marks) {
        // Each mark needs a fresh copy; painting on `body` itself would leave the earlier marks
        // under the later ones.
        Canvas c = body;
        PaintMark(c, look, mark);
        out.push_back({"nodes/" + skin.key + suffix, c.ToImage(), face});
    }
}

void PaintNodeParts(SpriteList& out) {
    const engine::Vector2 face{kNodeFaceWorldSize, kNodeFaceWorldSize};
    out.push_back({sprite::kNodeBomb, PaintBomb(), face});
    out.push_back({sprite::kNodeShadow, PaintNodeShadow(), {0.9f, 0.9f}});
    out.push_back({sprite::kNodeGift, PaintNodeGift(), {0.34f, 0.34f}});
}

void PaintNodeSprites(SpriteList& out) {
    for (const NodeSkinArt& skin : GetNodeSkinArt()) PaintNodeSkin(skin, out);
    PaintNodeParts(out);
}

}  // namespace art::images
