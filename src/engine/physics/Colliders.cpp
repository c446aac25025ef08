#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

std::optional<float> BoxCollider::IntersectRay(const Ray& ray) const {
    if (IsSurelyMissedBy(ray))
        return std::nullopt;
    return IntersectBox(ray);
}

bool BoxCollider::IsSurelyMissedBy(const Ray& ray) const {
    // The map from local to world stretches no length by more than the transform's scale bound
    // (rotations keep lengths), so the box lies within this sphere. The margin is far wider than the
    // rounding of either test, so a ray the box test would take is never turned away.
    const float lengthSquared = ray.direction.SqrMagnitude();
    if (!(lengthSquared > 0.999f && lengthSquared < 1.001f))
        return false;  // the sphere test below takes a unit direction
    const Transform& transform = GetTransform();
    const Vector3 centre = center == Vector3{} ? transform.GetPosition() : transform.TransformPoint(center);
    const Vector3 toCentre = centre - ray.origin;
    const float along = Vector3::Dot(toCentre, ray.direction);
    const Vector3 offAxis = toCentre - ray.direction * along;
    const float reach = 1.0f + std::fabs(centre.x) + std::fabs(centre.y) + std::fabs(centre.z) +
                        std::fabs(ray.origin.x) + std::fabs(ray.origin.y) + std::fabs(ray.origin.z);
    const float radius = transform.GetScaleBound() * (size * 0.5f).Magnitude() * 1.001f + 1e-4f * reach;
    // NaN or infinity anywhere fails both comparisons: nothing is turned away.
    return offAxis.SqrMagnitude() > radius * radius || along < -radius;
}

std::optional<float> BoxCollider::IntersectBox(const Ray& ray) const {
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
