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
};

}  // namespace engine
