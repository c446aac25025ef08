/*
 * Builds rotations from an axis and angle or from Euler angles, blends two of them and reads Euler
 * angles back. EulerAngles() inverts the exact product order used in Euler(), so the two must
 * change together.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Rotation about z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosHalf = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosHalf < 0.0f) {  // take the short way round
        // q and -q are the same rotation, so flipping the sign changes only the path taken.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosHalf = -cosHalf;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations sinHalf nears zero, so the linear weights stay and the division
    // is avoided; the final normalization restores unit length.
    if (cosHalf < 0.9995f) {
        float half = std::acos(cosHalf);
        float sinHalf = std::sin(half);
        wa = std::sin((1.0f - t) * half) / sinHalf;
        wb = std::sin(t * half) / sinHalf;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    // asin reaches only -90 to 90, so Euler({120, 0, 0}) comes back as about {60, 180, 180}, the
    // same rotation.
    float ex = std::asin(sinX);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    auto wrap = [](float radians) {
        float d = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
