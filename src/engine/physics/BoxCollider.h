#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local space: `center` and full edge lengths `size`, turned and scaled with
// the object.
class BoxCollider final : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    std::optional<float> IntersectRay(const Ray& ray) const override;

    // True when the ray passes clear of a sphere round the box in world space, so it cannot hit the
    // box; false says nothing. Cheap: it reads the transform's kept world values, where the box test
    // walks the whole chain of parents twice.
    bool IsSurelyMissedBy(const Ray& ray) const;
    // The exact test, in the box's local space.
    std::optional<float> IntersectBox(const Ray& ray) const;
};

}  // namespace engine
