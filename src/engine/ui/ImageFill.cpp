/*
 * Builds the triangle lists for plain, filled, radial and nine-sliced rectangles, appending to the
 * caller's vector in the rectangle's own space. BuildImageGeometry handles whole and partly filled
 * images, cutting the texture along with the shape, while BuildSlicedGeometry keeps borders at a
 * set size and stretches the middle. GetFilledRect is the shared rule for straight fills, used
 * both here and by callers that slice the shortened part themselves. No state is kept between
 * calls.
 */
#include "engine/ui/ImageFill.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Texture coordinates come from the point's place in `rect`, with v turned over because y grows
// upward and texture rows count from the top. A rectangle without width or height gets 0 instead
// of a division by zero.
RenderVertex Vertex(const UiRect& rect, Vector2 p, Color color) {
    Vector2 size = rect.GetSize();
    float u = size.x != 0 ? (p.x - rect.min.x) / size.x : 0.0f;
    float v = size.y != 0 ? 1.0f - (p.y - rect.min.y) / size.y : 0.0f;
    return RenderVertex{p, color, {u, v}};
}

// Coordinates are taken from `full`, so a part shows its own share of the sprite: the left half
// spans u 0 to 0.5 rather than squeezing the whole picture in.
void AppendRect(const UiRect& full, const UiRect& part, Color color, std::vector<RenderVertex>& out) {
    const Vector2 corners[4] = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(Vertex(full, corners[i], color));
}

// Where the ray from the centre at `degrees` (0: right, counter-clockwise) leaves the rectangle.
Vector2 BoundaryPoint(const UiRect& rect, float degrees) {
    Vector2 centre = rect.GetCenter();
    Vector2 half = rect.GetSize() * 0.5f;
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // Distances along the ray to the vertical and horizontal sides; the nearer one is where it
    // leaves. For 100×50 at 45° they are about 70.7 and 35.4, giving (25, 25) from the centre, on
    // the top edge. A ray parallel to a side gets a huge distance, so the other wins.
    float tx = std::fabs(cs) > 1e-6f ? half.x / std::fabs(cs) : 1e30f;
    float ty = std::fabs(sn) > 1e-6f ? half.y / std::fabs(sn) : 1e30f;
    float t = std::min(tx, ty);
    return centre + Vector2{cs * t, sn * t};
}

// Fans triangles out from the centre, one for each stretch of outline between neighbouring
// offsets. Expects an amount strictly between 0 and 1, as BuildImageGeometry ensures.
void AppendRadial(const UiRect& rect, const FillSettings& fill, float amount, Color color,
                  std::vector<RenderVertex>& out) {
    float start = 90.0f;
    switch (fill.origin) {
        case FillOrigin::Right:
            start = 0.0f;
            break;
        case FillOrigin::Bottom:
            start = 270.0f;
            break;
        case FillOrigin::Left:
            start = 180.0f;
            break;
        case FillOrigin::Top:
            start = 90.0f;
            break;
    }
    float sweep = 360.0f * amount;  // degrees swept from the start
    float direction = fill.clockwise ? -1.0f : 1.0f;
    Vector2 half = rect.GetSize() * 0.5f;
    float cornerAngle = std::atan2(half.y, half.x) * Mathf::Rad2Deg;
    const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};

    // Offsets along the sweep where the outline turns a corner, plus both ends.
    std::vector<float> offsets{0.0f, sweep};
    for (float corner : corners) {
        // Degrees travelled from the start to this corner; adding 720 keeps the operand of fmod
        // positive. Clockwise from the top of a square, the corner at 45° gives 765, so 45, and
        // the one at 135° gives 675, so 315.
        float offset = std::fmod((corner - start) * direction + 720.0f, 360.0f);
        // Only corners strictly inside the sweep split it; one on either end would add a triangle
        // with no area. A quarter sweep of that square has offsets 0, 45 and 90, so two triangles.
        if (offset > 0.0f && offset < sweep)
            offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    Vector2 centre = rect.GetCenter();
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        Vector2 a = BoundaryPoint(rect, start + direction * offsets[i]);
        Vector2 b = BoundaryPoint(rect, start + direction * offsets[i + 1]);
        out.push_back(Vertex(rect, centre, color));
        out.push_back(Vertex(rect, a, color));
        out.push_back(Vertex(rect, b, color));
    }
}

}  // namespace

void BuildImageGeometry(const UiRect& rect, const FillSettings& fill, Color color,
                        std::vector<RenderVertex>& out) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // A full fill takes the plain rectangle whatever its method, so the radial path never has to
    // close a whole circle.
    if (fill.type != ImageType::Filled || amount >= 1.0f) {
        AppendRect(rect, rect, color, out);
        return;
    }
    if (amount <= 0.0f)
        return;
    switch (fill.method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
            AppendRect(rect, GetFilledRect(rect, fill), color, out);
            break;
        case FillMethod::Radial360:
            AppendRadial(rect, fill, amount, color, out);
            break;
    }
}

void BuildSlicedGeometry(const UiRect& rect, const SliceSettings& slice, Vector2 spritePixels, Color color,
                         std::vector<RenderVertex>& out) {
    Vector2 size = rect.GetSize();
    // Without a usable border or size the sprite is stretched whole, which also keeps the
    // divisions below away from zero.
    if (slice.border <= 0.0f || spritePixels.x <= 0.0f || spritePixels.y <= 0.0f || size.x <= 0.0f ||
        size.y <= 0.0f) {
        AppendRect(rect, rect, color, out);
        return;
    }
    // Texture share of each border, capped at half the sprite so the cuts never cross.
    float borderU = std::min(slice.border / spritePixels.x, 0.5f);
    float borderV = std::min(slice.border / spritePixels.y, 0.5f);
    // `border` cuts the texture in pixels; `borderSize`, when set, gives the drawn width
    // separately.
    float drawn = slice.borderSize > 0.0f ? slice.borderSize : slice.border;
    // Borders that would overlap shrink together so the corners still meet.
    float fit = std::min({1.0f, size.x / (2.0f * drawn), size.y / (2.0f * drawn)});
    // With 20 drawn in a 30×100 rectangle, fit is 30 / 40 = 0.75 and the edge 15, so left and
    // right borders meet in the middle.
    float edge = drawn * fit;

    const float xs[4] = {rect.min.x, rect.min.x + edge, rect.max.x - edge, rect.max.x};
    const float ys[4] = {rect.max.y, rect.max.y - edge, rect.min.y + edge, rect.min.y};  // top first
    const float us[4] = {0.0f, borderU, 1.0f - borderU, 1.0f};
    const float vs[4] = {0.0f, borderV, 1.0f - borderV, 1.0f};  // texture rows from the top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1])
                continue;  // a middle band with no room left
            const RenderVertex corners[4] = {
                {{xs[col], ys[row + 1]}, color, {us[col], vs[row + 1]}},
                {{xs[col + 1], ys[row + 1]}, color, {us[col + 1], vs[row + 1]}},
                {{xs[col + 1], ys[row]}, color, {us[col + 1], vs[row]}},
                {{xs[col], ys[row]}, color, {us[col], vs[row]}},
            };
            for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(corners[i]);
        }
    }
}

// Looks at the method and origin but not at the type; a radial fill gets the whole rectangle back.
// The amount is clamped, so the part never leaves `rect`, and 0 gives a part with no width or
// height.
UiRect GetFilledRect(const UiRect& rect, const FillSettings& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    UiRect part = rect;
    const Vector2 size = rect.GetSize();
    if (fill.method == FillMethod::Horizontal) {
        // For x 0..200 at 0.25, Right gives 150..200 and any other origin 0..50.
        if (fill.origin == FillOrigin::Right)
            part.min.x = rect.max.x - size.x * amount;
        else
            part.max.x = rect.min.x + size.x * amount;
    } else if (fill.method == FillMethod::Vertical) {
        if (fill.origin == FillOrigin::Top)
            part.min.y = rect.max.y - size.y * amount;
        else
            part.max.y = rect.min.y + size.y * amount;
    }
    return part;
}

}  // namespace engine::ui
