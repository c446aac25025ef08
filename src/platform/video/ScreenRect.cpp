#include "platform/video/ScreenRect.h"

#include <cmath>

namespace platform {
namespace {

// Positions closer than this (pixels) are the same corner; texture coordinates closer than
// kUvTolerance are the same coordinate.
constexpr float kTolerance = 0.01f;
constexpr float kUvTolerance = 1e-4f;

bool Near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

}  // namespace

std::optional<ScreenRect> AsScreenRect(std::span<const engine::RenderVertex> six, float height) {
    if (six.size() != 6)
        return std::nullopt;
    const engine::RenderVertex& first = six[0];
    float left = first.position.x, right = first.position.x;
    float bottom = first.position.y, top = first.position.y;
    for (const engine::RenderVertex& v : six) {
        if (!(v.color == first.color))
            return std::nullopt;
        left = std::fmin(left, v.position.x);
        right = std::fmax(right, v.position.x);
        bottom = std::fmin(bottom, v.position.y);
        top = std::fmax(top, v.position.y);
    }
    if (right - left <= kTolerance || top - bottom <= kTolerance)
        return std::nullopt;

    // Every corner on the rectangle's corners, all four used, and the texture coordinate of each
    // corner the same wherever the corner repeats.
    struct Corner {
        bool seen = false;
        engine::Vector2 uv;
    } corners[4];  // top-left, top-right, bottom-left, bottom-right
    for (const engine::RenderVertex& v : six) {
        const bool atLeft = Near(v.position.x, left, kTolerance);
        const bool atRight = Near(v.position.x, right, kTolerance);
        const bool atTop = Near(v.position.y, top, kTolerance);
        const bool atBottom = Near(v.position.y, bottom, kTolerance);
        if ((!atLeft && !atRight) || (!atTop && !atBottom))
            return std::nullopt;
        Corner& corner = corners[(atTop ? 0 : 2) + (atLeft ? 0 : 1)];
        if (corner.seen && (!Near(corner.uv.x, v.uv.x, kUvTolerance) || !Near(corner.uv.y, v.uv.y, kUvTolerance)))
            return std::nullopt;
        corner.seen = true;
        corner.uv = v.uv;
    }
    for (const Corner& corner : corners)
        if (!corner.seen)
            return std::nullopt;
    // The two triangles must not overlap: each covers half the rectangle, so their areas add up to it.
    auto area = [](const engine::RenderVertex* t) {
        const engine::Vector2 a = t[0].position, b = t[1].position, c = t[2].position;
        return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    };
    const float rectArea = (right - left) * (top - bottom);
    if (!Near(area(&six[0]) + area(&six[3]), rectArea, rectArea * 1e-3f) ||
        !Near(area(&six[0]), rectArea * 0.5f, rectArea * 1e-3f))
        return std::nullopt;

    // Upright: u runs along x only, v along y only, growing right and down.
    const engine::Vector2 tl = corners[0].uv, tr = corners[1].uv, bl = corners[2].uv, br = corners[3].uv;
    const bool upright = Near(tl.y, tr.y, kUvTolerance) && Near(bl.y, br.y, kUvTolerance) &&
                         Near(tl.x, bl.x, kUvTolerance) && Near(tr.x, br.x, kUvTolerance) && tr.x > tl.x &&
                         bl.y > tl.y;
    if (!upright)
        return std::nullopt;

    ScreenRect rect;
    rect.x = left;
    rect.y = height - top;
    rect.width = right - left;
    rect.height = top - bottom;
    rect.u0 = tl.x;
    rect.v0 = tl.y;
    rect.u1 = br.x;
    rect.v1 = br.y;
    rect.color = first.color;
    return rect;
}

}  // namespace platform
