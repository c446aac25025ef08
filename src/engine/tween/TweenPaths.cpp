/*
 * Builds the offset paths of punches and shakes as point lists, and reads an offset back from such
 * a list at a given time. Both builders return the rest point, at least one offset and the rest
 * point again, so SamplePath has segments to interpolate and gives zero at both ends.
 */
#include "engine/tween/TweenPaths.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Vector3> MakePunchPath(Vector3 punch, int vibrato, float elasticity) {
    int swings = std::max(1, vibrato);
    float back = Mathf::Clamp01(elasticity);
    std::vector<Vector3> path{Vector3::Zero()};
    for (int k = 1; k <= swings; ++k) {
        // With 4 swings and elasticity 1 the points are 0, 1, −0.75, 0.5, −0.25 and 0 times the
        // punch.
        float amplitude = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings);
        path.push_back(punch * (k % 2 == 1 ? amplitude : -back * amplitude));
    }
    path.push_back(Vector3::Zero());
    return path;
}

std::vector<Vector3> MakeShakePath(Vector3 strength, int vibrato, float randomnessDegrees, bool fadeOut,
                                   std::mt19937& random) {
    int shakes = std::max(1, vibrato);
    bool axes[3] = {strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f};
    std::normal_distribution<float> normal;
    // A random direction among the axes that move.
    auto randomDirection = [&] {
        Vector3 d{axes[0] ? normal(random) : 0.0f, axes[1] ? normal(random) : 0.0f,
                  axes[2] ? normal(random) : 0.0f};
        return d.Normalized();
    };
    std::uniform_real_distribution<float> angle(0.0f,
                                                std::clamp(randomnessDegrees, 0.0f, 180.0f) * Mathf::Deg2Rad);

    std::vector<Vector3> path{Vector3::Zero()};
    Vector3 previous = randomDirection();
    for (int k = 1; k <= shakes; ++k) {
        Vector3 direction = previous;
        if (k > 1) {
            // Turn the way back by a random angle toward a random perpendicular.
            Vector3 backward = -previous;
            Vector3 u = randomDirection();
            // Taking away the part of u along backward leaves the perpendicular. With a single
            // moving axis nothing is left, and the shake stays on that axis.
            Vector3 side = (u - backward * Vector3::Dot(u, backward)).Normalized();
            float a = angle(random);
            direction = (backward * std::cos(a) + side * std::sin(a)).Normalized();
            if (direction.SqrMagnitude() == 0.0f)
                direction = backward;
        }
        previous = direction;
        float amplitude = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(shakes) : 1.0f;
        path.push_back(Vector3::Scale(direction, strength) * amplitude);
    }
    path.push_back(Vector3::Zero());
    return path;
}

Vector3 SamplePath(const std::vector<Vector3>& path, float t, bool smooth) {
    if (path.size() < 2)
        return Vector3::Zero();
    float x = Mathf::Clamp01(t) * static_cast<float>(path.size() - 1);
    // At t = 1, x equals the last index; capping i keeps path[i + 1] in range, with f = 1. Six
    // points at t = 0.5 give x = 2.5, halfway from point 2 to point 3.
    size_t i = std::min(static_cast<size_t>(x), path.size() - 2);
    float f = x - static_cast<float>(i);
    if (smooth)
        f = f * f * (3.0f - 2.0f * f);
    return Vector3::LerpUnclamped(path[i], path[i + 1], f);
}

}  // namespace engine
