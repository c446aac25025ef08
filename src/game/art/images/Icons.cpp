/*
 * Turns a sprite name into a white picture by combining signed distances to simple shapes. Build
 * picks the distance function for a name, PaintIcon lets a Canvas sample it, and PaintIcons runs a
 * fixed list of names through PaintIcon. Distances are negative inside a shape, so subtracting a
 * small number from one grows the shape and adding one shrinks it. Cut-outs are clear holes, since
 * an icon has no second colour. Only constant point lists outlive a call.
 */
#include "art/images/Icons.h"

#include "art/SpriteNames.h"
#include "art/images/Canvas.h"
#include "art/images/Shapes.h"

#include <array>
#include <functional>

namespace art::images {
namespace {

using namespace sdf;
using Shape = std::function<float(Vector2)>;

// Gives a braced list of points a type, so callers can write auto, and copies it into a vector
// that outlives the list.
std::vector<Vector2> Poly(std::initializer_list<Vector2> points) {
    return points;
}

// The points are worked out once and captured by value, because the returned function is called
// long after this one has ended.
Shape StarShape(float outer, float inner) {
    auto points = StarPoints({0, -0.04f}, 5, outer, inner);
    return [points](Vector2 p) { return Polygon(p, points); };
}

Shape HeartShape() {
    return [](Vector2 p) {
        // Two discs and a point below them.
        const float lobes = Union(Circle(p, {-0.38f, 0.25f}, 0.42f), Circle(p, {0.38f, 0.25f}, 0.42f));
        // Like the other static point lists here, this is built on the first call only, once even
        // if several threads paint, and then just read. Its upper corners at x = ±0.76 lie inside
        // the discs, which reach ±0.8, so the sides run on from the lobes without a step.
        static const auto tip = Poly({{-0.76f, 0.14f}, {0.76f, 0.14f}, {0, -0.8f}});
        return Union(lobes, Polygon(p, tip) - 0.02f);
    };
}

Shape GearShape() {
    return [](Vector2 p) {
        const float r = p.Magnitude();
        // The angle selects the outline radius for this direction, so the teeth come from one
        // formula and not from eight shapes.
        const float a = std::atan2(p.y, p.x);
        // Eight teeth: the outline swings between two radii with flat tops.
        const float tooth = std::clamp(std::cos(a * 8.0f) * 2.2f, -1.0f, 1.0f);
        // The clamped wave takes the radius from 0.58 between teeth to 0.86 on them. Without the
        // clamp, the factor 2.2 would make pointed teeth reaching 1.03, past the canvas edge.
        const float outer = 0.72f + 0.14f * tooth;
        // The gap measured along the radius is longer than the true distance beside a tooth's
        // sloping flank. The factor 0.8 brings the two closer and leaves the outline, where the
        // gap is zero, in place.
        return Subtract((r - outer) * 0.8f, Circle(p, {}, 0.28f));
    };
}

// The shape for a name, or an empty function if no branch matches, which callers must test before
// calling it. Shapes are drawn for a square canvas and have to stay within -1..1, or they are
// cropped.
Shape Build(std::string_view name) {
    if (name == sprite::kStar)
        return StarShape(0.92f, 0.42f);
    if (name == sprite::kStarOutline) {
        // Smaller than the filled star (0.86 against 0.92) because the stroke also lies outside
        // the outline it follows.
        auto star = StarShape(0.86f, 0.39f);
        return [star](Vector2 p) { return Stroke(star(p), 0.13f); };
    }
    if (name == sprite::kCoin)
        return [](Vector2 p) {
            const float disc = Circle(p, {}, 0.9f);
            const float groove = Stroke(Circle(p, {}, 0.7f), 0.07f);
            static const auto mark = StarPoints({}, 4, 0.42f, 0.15f);
            return Subtract(Subtract(disc, groove), Polygon(p, mark));
        };
    if (name == sprite::kHeart)
        return HeartShape();
    if (name == sprite::kGift)
        return [](Vector2 p) {
            const float box = RoundBox(p, {0, -0.25f}, {0.72f, 0.55f}, 0.08f);
            const float lid = RoundBox(p, {0, 0.4f}, {0.84f, 0.16f}, 0.06f);
            const float bow = Union(Stroke(Ellipse(p, {-0.28f, 0.72f}, {0.26f, 0.16f}), 0.1f),
                                    Stroke(Ellipse(p, {0.28f, 0.72f}, {0.26f, 0.16f}), 0.1f));
            const float ribbon = RoundBox(p, {0, 0}, {0.09f, 0.9f}, 0.0f);
            const float body = Union(Union(box, lid), bow);
            // The ribbon is a gap through box and lid, so it reads in one colour.
            return Union(Subtract(body, ribbon - 0.02f), Intersect(ribbon, Union(box, lid)) + 0.05f);
        };
    if (name == sprite::kMedal)
        return [](Vector2 p) {
            static const auto straps = Poly({{-0.55f, 0.95f}, {-0.2f, 0.95f}, {0.12f, 0.2f}, {-0.2f, 0.2f}});
            static const auto straps2 = Poly({{0.55f, 0.95f}, {0.2f, 0.95f}, {-0.12f, 0.2f}, {0.2f, 0.2f}});
            // The straps are cut by this disc grown by 0.06, to radius 0.64, so a clear rim
            // separates them from the medal and they do not merge with it.
            const float disc = Circle(p, {0, -0.3f}, 0.58f);
            const float inner = Stroke(Circle(p, {0, -0.3f}, 0.4f), 0.07f);
            return Union(Subtract(disc, inner),
                         Subtract(Union(Polygon(p, straps), Polygon(p, straps2)), disc - 0.06f));
        };
    if (name == sprite::kPause)
        return [](Vector2 p) {
            return Union(RoundBox(p, {-0.32f, 0}, {0.17f, 0.7f}, 0.08f),
                         RoundBox(p, {0.32f, 0}, {0.17f, 0.7f}, 0.08f));
        };
    if (name == sprite::kPlay)
        return [](Vector2 p) {
            // The bounds sit right of the middle, but the centre of area is near it: (-0.5 - 0.5 +
            // 0.78) / 3 is about -0.07. The growth by 0.06 rounds the corners.
            static const auto tri = Poly({{-0.5f, 0.72f}, {-0.5f, -0.72f}, {0.78f, 0}});
            return Polygon(p, tri) - 0.06f;
        };
    if (name == sprite::kHome)
        return [](Vector2 p) {
            static const auto roof = Poly({{-0.9f, 0.05f}, {0, 0.85f}, {0.9f, 0.05f}});
            const float house =
                Union(Polygon(p, roof) - 0.03f, RoundBox(p, {0, -0.35f}, {0.6f, 0.48f}, 0.05f));
            // The door reaches down to -0.84, just past the wall's foot at -0.83, so it is open
            // below and leaves no sill.
            return Subtract(house, RoundBox(p, {0, -0.52f}, {0.17f, 0.32f}, 0.06f));
        };
    if (name == sprite::kReplay)
        return [](Vector2 p) {
            const float arc = Arc(p, {}, 0.6f, 0.17f, 0.9f, 1.65f * kPi);
            // The point on the ring at angle 0.9, about (0.37, 0.47). Angle and radius repeat
            // those given to the arc, so change them together or the arrowhead leaves its end.
            const Vector2 tipAt = Vector2{std::cos(0.9f), std::sin(0.9f)} * 0.6f;
            auto head = Poly(
                {tipAt + Vector2{-0.32f, 0.1f}, tipAt + Vector2{0.2f, 0.34f}, tipAt + Vector2{0.16f, -0.3f}});
            return Union(arc, Polygon(p, head));
        };
    if (name == sprite::kShare)
        return [](Vector2 p) {
            const Vector2 a{0.5f, 0.55f}, b{-0.5f, 0}, c{0.5f, -0.55f};
            const float links = Union(Capsule(p, a, b, 0.12f), Capsule(p, b, c, 0.12f));
            return Union(links, Union(Circle(p, a, 0.24f), Union(Circle(p, b, 0.24f), Circle(p, c, 0.24f))));
        };
    if (name == sprite::kClose)
        return [](Vector2 p) {
            return Union(Capsule(p, {-0.58f, -0.58f}, {0.58f, 0.58f}, 0.22f),
                         Capsule(p, {-0.58f, 0.58f}, {0.58f, -0.58f}, 0.22f));
        };
    if (name == sprite::kSettings)
        return GearShape();
    if (name == sprite::kMusic)
        return [](Vector2 p) {
            const float heads = Union(Ellipse(p, {-0.42f, -0.55f}, {0.27f, 0.21f}),
                                      Ellipse(p, {0.5f, -0.4f}, {0.27f, 0.21f}));
            const float stems = Union(RoundBox(p, {-0.2f, 0.08f}, {0.07f, 0.62f}, 0.02f),
                                      RoundBox(p, {0.72f, 0.22f}, {0.07f, 0.62f}, 0.02f));
            // The beam ends at the stems' outer sides, -0.2 - 0.07 = -0.27 and 0.72 + 0.07 = 0.79,
            // and rises 0.02 above their tops. Moving a stem means moving these corners.
            static const auto beam = Poly({{-0.27f, 0.72f}, {0.79f, 0.86f}, {0.79f, 0.6f}, {-0.27f, 0.46f}});
            return Union(Union(heads, stems), Polygon(p, beam));
        };
    if (name == sprite::kFolder)
        return [](Vector2 p) {
            const float tab = RoundBox(p, {-0.45f, 0.52f}, {0.38f, 0.16f}, 0.08f);
            const float body = RoundBox(p, {0, -0.05f}, {0.88f, 0.6f}, 0.1f);
            return Union(tab, body);
        };
    if (name == sprite::kFile || name == sprite::kTextFile)
        return [lines = name == sprite::kTextFile](Vector2 p) {
            // A page whose top right corner is folded over.
            static const auto page = Poly({{-0.62f, -0.86f}, {-0.62f, 0.86f}, {0.2f, 0.86f}, {0.62f, 0.44f},
                                           {0.62f, -0.86f}});
            // Only the outline of this triangle is cut away, so the flap stays filled and a clear
            // line sets it off from the page.
            static const auto fold = Poly({{0.12f, 0.86f}, {0.12f, 0.36f}, {0.62f, 0.36f}});
            float shape = Subtract(Polygon(p, page) - 0.04f, Stroke(Polygon(p, fold), 0.05f));
            // The rows are 0.3 apart and start below the fold, whose lowest edge is at 0.36.
            if (lines)
                for (float y : {0.05f, -0.25f, -0.55f})
                    shape = Subtract(shape, RoundBox(p, {0, y}, {0.38f, 0.055f}, 0.05f));
            return shape;
        };
    if (name == sprite::kImageFile)
        return [](Vector2 p) {
            const float frame = RoundBox(p, {0, 0}, {0.86f, 0.68f}, 0.12f);
            static const auto hills = Poly({{-0.66f, -0.5f}, {-0.2f, 0.12f}, {0.08f, -0.18f}, {0.3f, 0.02f},
                                            {0.66f, -0.5f}});
            const float inside = RoundBox(p, {0, 0}, {0.7f, 0.52f}, 0.06f);
            const float picture = Union(Polygon(p, hills), Circle(p, {0.36f, 0.28f}, 0.13f));
            // The window is emptied first and the picture then added, clipped to it. United with
            // the frame before the cut, the picture would be removed too.
            return Union(Subtract(frame, inside), Intersect(picture, inside));
        };
    if (name == sprite::kLock)
        return [](Vector2 p) {
            const float body = RoundBox(p, {0, -0.32f}, {0.66f, 0.5f}, 0.12f);
            // The last term is negative above y = -0.05, so the lower end of the ring is dropped.
            // The cut ends lie under the body's top edge at 0.18 and merge with it.
            const float shackle =
                Intersect(Stroke(RoundBox(p, {0, 0.3f}, {0.38f, 0.5f}, 0.36f), 0.16f), -0.05f - p.y);
            const float hole =
                Union(Circle(p, {0, -0.24f}, 0.13f), RoundBox(p, {0, -0.45f}, {0.05f, 0.17f}, 0.04f));
            return Subtract(Union(body, shackle), hole);
        };
    if (name == sprite::kDownload)
        return [](Vector2 p) {
            static const auto arrow = Poly({{-0.15f, 0.85f},
                                            {0.15f, 0.85f},
                                            {0.15f, 0.05f},
                                            {0.45f, 0.05f},
                                            {0, -0.42f},
                                            {-0.45f, 0.05f},
                                            {-0.15f, 0.05f}});
            const float tray = RoundBox(p, {0, -0.72f}, {0.8f, 0.09f}, 0.08f);
            return Union(Polygon(p, arrow) - 0.02f, tray);
        };
    if (name == sprite::kVideo)
        return [](Vector2 p) {
            static const auto lens = Poly({{0.42f, 0.1f}, {0.9f, 0.42f}, {0.9f, -0.42f}, {0.42f, -0.1f}});
            // The body ends at x = 0.44 and the lens starts at 0.42, so the two join without a
            // gap.
            return Union(RoundBox(p, {-0.22f, 0}, {0.66f, 0.5f}, 0.14f), Polygon(p, lens) - 0.02f);
        };
    if (name == sprite::kCheck)
        return [](Vector2 p) {
            static const auto tick = Poly({{-0.7f, 0.05f}, {-0.2f, -0.5f}, {0.75f, 0.58f}});
            return Polyline(p, tick, 0.26f);
        };
    if (name == sprite::kBack)
        return [](Vector2 p) {
            static const auto chevron = Poly({{0.25f, 0.7f}, {-0.45f, 0}, {0.25f, -0.7f}});
            return Polyline(p, chevron, 0.26f);
        };
    if (name == sprite::kSword)
        return [](Vector2 p) {
            // Two blades crossed.
            auto blade = [](Vector2 q) {
                static const auto edge =
                    Poly({{-0.07f, -0.3f}, {-0.07f, 0.75f}, {0, 0.92f}, {0.07f, 0.75f}, {0.07f, -0.3f}});
                const float guard = RoundBox(q, {0, -0.34f}, {0.26f, 0.05f}, 0.04f);
                const float grip = RoundBox(q, {0, -0.58f}, {0.06f, 0.22f}, 0.04f);
                return Union(Union(Polygon(q, edge), guard), Union(grip, Circle(q, {0, -0.84f}, 0.08f)));
            };
            // Turning the sampled point turns the blade the opposite way and keeps its distances
            // true. The angles, about 41 degrees, are equal and opposite, so the pair looks the
            // same whichever way Rotate turns.
            return Union(blade(Rotate(p, 0.72f)), blade(Rotate(p, -0.72f)));
        };
    if (name == sprite::kTrophy)
        return [](Vector2 p) {
            static const auto cup = Poly({{-0.6f, 0.8f},
                                          {0.6f, 0.8f},
                                          {0.48f, 0.05f},
                                          {0.12f, -0.2f},
                                          {-0.12f, -0.2f},
                                          {-0.48f, 0.05f}});
            const float handles = Union(Stroke(Circle(p, {-0.58f, 0.42f}, 0.24f), 0.1f),
                                        Stroke(Circle(p, {0.58f, 0.42f}, 0.24f), 0.1f));
            // Runs from -0.62 to -0.18, overlapping the base's top at -0.6 and the cup's foot at
            // -0.2.
            const float stem = RoundBox(p, {0, -0.4f}, {0.09f, 0.22f}, 0.02f);
            const float base = RoundBox(p, {0, -0.72f}, {0.44f, 0.12f}, 0.05f);
            return Union(Union(Polygon(p, cup) - 0.02f, Subtract(handles, Polygon(p, cup) - 0.01f)),
                         Union(stem, base));
        };
    if (name == sprite::kQuest)
        return [](Vector2 p) {
            // A scroll with lines of text.
            const float sheet = RoundBox(p, {0, 0}, {0.62f, 0.82f}, 0.12f);
            // A distance far outside everything, so the first union simply yields the first row.
            float lines = 1e9f;
            for (float y : {0.4f, 0.1f, -0.2f})
                lines = Union(lines, RoundBox(p, {0.05f, y}, {0.33f, 0.055f}, 0.05f));
            float dots = 1e9f;
            // These heights repeat those of the rows above; a dot leaves its row if only one list
            // is changed.
            for (float y : {0.4f, 0.1f, -0.2f}) dots = Union(dots, Circle(p, {-0.37f, y}, 0.07f));
            const float tick = Capsule(p, {-0.1f, -0.52f}, {0.32f, -0.52f}, 0.11f);
            return Subtract(sheet, Union(Union(lines, dots), tick));
        };
    if (name == sprite::kShop)
        return [](Vector2 p) {
            const float bag = RoundBox(p, {0, -0.22f}, {0.7f, 0.6f}, 0.14f);
            // Keeps the part of the ring above y = 0.3, whose ends are hidden behind the bag's top
            // edge at 0.38.
            const float handle = Intersect(Stroke(Circle(p, {0, 0.38f}, 0.34f), 0.12f), -(p.y - 0.3f));
            return Union(Subtract(bag, Circle(p, {0, 0.2f}, 0.08f)), handle);
        };
    if (name == sprite::kAvatarFrame)
        return [](Vector2 p) { return Stroke(Circle(p, {}, 0.9f), 0.12f); };
    return {};
}

}  // namespace

engine::RgbaImage PaintIcon(std::string_view name, int size) {
    Shape shape = Build(name);
    // Calling an empty function would throw, so an unknown name leaves here with an empty image.
    if (!shape)
        return {};
    Canvas c(size, size);
    // The fill writes white with the coverage as alpha, and ToImage divides the alpha out again.
    // Rim pixels therefore stay pure white, and a tint applied later shows no dark fringe.
    c.Fill(shape, Color::White());
    return c.ToImage();
}

// With step 4, first 1 paints places 1, 5, 9 and so on to 25; firsts 0 to 3 together paint each
// icon once. Nothing here guards `out`, so painters running at once need a list each.
void PaintIcons(SpriteList& out, int first, int step) {
    // Each name needs a branch in Build, or its sprite is added with an empty image.
    static const char* const names[] = {
        sprite::kStar,  sprite::kStarOutline, sprite::kCoin,     sprite::kHeart, sprite::kGift,
        sprite::kMedal, sprite::kPause,       sprite::kPlay,     sprite::kHome,  sprite::kReplay,
        sprite::kShare, sprite::kClose,       sprite::kSettings, sprite::kMusic, sprite::kFolder,
        sprite::kFile,  sprite::kImageFile,   sprite::kTextFile,
        sprite::kLock,  sprite::kDownload,    sprite::kVideo,    sprite::kCheck, sprite::kBack,
        sprite::kSword, sprite::kTrophy,      sprite::kQuest,    sprite::kShop,  sprite::kAvatarFrame};
    const int count = static_cast<int>(std::size(names));
    // A negative first counts as 0, and a step below 1 as 1, since a step of 0 would never end the
    // loop.
    for (int i = std::max(first, 0); i < count; i += std::max(step, 1))
        out.push_back({names[i], PaintIcon(names[i])});
}

void PaintIcons(SpriteList& out) {
    PaintIcons(out, 0, 1);
}

}  // namespace art::images
