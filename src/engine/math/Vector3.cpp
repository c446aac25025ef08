/*
 * Moves between vectors along an arc or in a straight step. SlerpUnclamped() splits each input
 * into direction and length, then picks a formula by the angle between the directions.
 */
#include "engine/math/Vector3.h"

#include <algorithm>

namespace engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    // A vector of almost no length has no usable direction, so the blend is straight.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    // Rounding can push the dot product past 1, where acos gives NaN.
    float cosAngle = std::clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    float length = lengthA + (lengthB - lengthA) * t;
    if (angle < 1e-5f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    float sinAngle = std::sin(angle);
    if (sinAngle < 1e-5f) {
        // Opposite directions: any axis perpendicular to a is a valid great circle.
        Vector3 axis = std::fabs(dirA.x) < 0.9f ? Cross(dirA, Right()) : Cross(dirA, Up());
        axis = axis.Normalized();
        float theta = angle * t;
        return (dirA * std::cos(theta) + axis * std::sin(theta)) * length;
    }
    // At right angles with t = 0.5 both weights are 0.7071; lengths 2 and 4 give length 3.
    float wa = std::sin((1.0f - t) * angle) / sinAngle;
    float wb = std::sin(t * angle) / sinAngle;
    return (dirA * wa + dirB * wb) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    // Returning the target itself prevents overshoot and a division by zero.
    if (distance <= maxDistance || distance < 1e-9f) return target;
    return current + delta / distance * maxDistance;
}

}  // namespace engine
