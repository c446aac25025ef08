#pragma once
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

// A shape that rays can hit. While it is enabled and its object active it is part of the physics
// scene of its engine (see Physics::Raycast); the shape follows its object's transform.
class Collider : public Component {
public:
    // Distance along `ray` to where it enters the shape, if it does at or beyond the ray's origin. A
    // ray that starts inside the shape does not hit it.
    virtual std::optional<float> IntersectRay(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
