#pragma once
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

// Signed distances of the shapes the game's art is drawn from: negative inside, positive outside,
// in the units the caller draws in (see Canvas). Combine them with Union (min), Intersect (max) and
// Subtract (max with the negated cutter).
namespace art::images::sdf {

using engine::Vector2;

inline constexpr float kPi = 3.14159265358979f;

inline Vector2 Rotate(Vector2 p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
inline float Subtract(float shape, float cutter) {
    return std::max(shape, -cutter);
}
// A band `width` wide centred on the shape's outline.
inline float Stroke(float d, float width) {
    return std::fabs(d) - width * 0.5f;
}

inline float Circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).Magnitude() - radius;
}

// An ellipse, approximately (good near the outline, which is all the anti-aliasing needs).
inline float Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
    const Vector2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    const float k = q.Magnitude();
    return (k - 1.0f) * std::min(radii.x, radii.y);
}

// A rectangle of `half` size about `centre` whose corners are rounded by `radius`.
inline float RoundBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const float qx = std::fabs(p.x - centre.x) - half.x + radius;
    const float qy = std::fabs(p.y - centre.y) - half.y + radius;
    const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A segment from a to b with round ends, `width` across.
inline float Capsule(Vector2 p, Vector2 a, Vector2 b, float width) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = Vector2::Dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Magnitude() - width * 0.5f;
}

// A polyline through `points` with round joins, `width` across.
inline float Polyline(Vector2 p, std::span<const Vector2> points, float width) {
    float d = 1e9f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        d = std::min(d, Capsule(p, points[i], points[i + 1], width));
    return d;
}

// A closed polygon (either winding, may be concave).
inline float Polygon(Vector2 p, std::span<const Vector2> v) {
    if (v.empty())
        return 1e9f;
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const float len2 = Vector2::Dot(e, e);
        const float h = len2 > 0.0f ? std::clamp(Vector2::Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector2 b = w - e * h;
        d = std::min(d, Vector2::Dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

// A ring of `radius` and `width` limited to the arc from `fromRadians` sweeping `sweepRadians`
// counter-clockwise, with round ends.
inline float Arc(Vector2 p, Vector2 centre, float radius, float width, float fromRadians,
                 float sweepRadians) {
    const Vector2 q = p - centre;
    float angle = std::atan2(q.y, q.x) - fromRadians;
    angle = std::fmod(angle, 2.0f * kPi);
    if (angle < 0.0f)
        angle += 2.0f * kPi;
    if (angle <= sweepRadians)
        return std::fabs(q.Magnitude() - radius) - width * 0.5f;
    const Vector2 a = centre + Vector2{std::cos(fromRadians), std::sin(fromRadians)} * radius;
    const float to = fromRadians + sweepRadians;
    const Vector2 b = centre + Vector2{std::cos(to), std::sin(to)} * radius;
    return std::min((p - a).Magnitude(), (p - b).Magnitude()) - width * 0.5f;
}

// The corners of a regular star or polygon: `points` tips at `outer`, valleys at `inner` (equal
// radii give a regular polygon of 2 × points corners), the first tip at `turn` radians from +y.
inline std::vector<Vector2> StarPoints(Vector2 centre, int points, float outer, float inner,
                                       float turn = 0.0f) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + Vector2{-std::sin(a), std::cos(a)} * r);
    }
    return corners;
}

inline std::vector<Vector2> RegularPolygon(Vector2 centre, int corners, float radius, float turn = 0.0f) {
    std::vector<Vector2> out;
    for (int i = 0; i < corners; ++i) {
        const float a = turn + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(corners);
        out.push_back(centre + Vector2{-std::sin(a), std::cos(a)} * radius);
    }
    return out;
}

}  // namespace art::images::sdf
