#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half-line in world space. The direction is stored normalized, so a distance along the ray is a
// distance in scene units.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
