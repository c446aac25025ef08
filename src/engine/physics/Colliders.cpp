#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

std::optional<float> BoxCollider::IntersectRay(const Ray& ray) const {
    // In the box's local space the box is axis-aligned. The map from world to local is affine, so a
    // point at parameter t along the world ray is at the same t along the local one, and t stays a
    // world distance because the world direction is unit length.
    const Transform& transform = GetTransform();
    Vector3 origin = transform.InverseTransformPoint(ray.origin);
    Vector3 direction = transform.InverseTransformPoint(ray.origin + ray.direction) - origin;
    Vector3 half = size * 0.5f;
    Vector3 low = center - half;
    Vector3 high = center + half;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit)
            return std::nullopt;
    }
    if (enter < 0.0f)
        return std::nullopt;  // behind the origin, or the origin is inside
    return enter;
}

std::optional<float> SphereCollider::IntersectRay(const Ray& ray) const {
    const Transform& transform = GetTransform();
    Vector3 scale = transform.GetLossyScale();
    float worldRadius = radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    Vector3 toCenter = transform.TransformPoint(center) - ray.origin;
    float along = Vector3::Dot(toCenter, ray.direction);
    float offAxis2 = toCenter.SqrMagnitude() - along * along;
    float r2 = worldRadius * worldRadius;
    if (toCenter.SqrMagnitude() <= r2)
        return std::nullopt;  // the origin is inside
    if (along < 0.0f || offAxis2 > r2)
        return std::nullopt;
    return along - std::sqrt(r2 - offAxis2);
}

}  // namespace engine
