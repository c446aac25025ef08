#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (local space); its radius grows with the largest axis of the object's
// scale, so it stays a sphere under uneven scaling.
class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    std::optional<float> IntersectRay(const Ray& ray) const override;
};

}  // namespace engine
