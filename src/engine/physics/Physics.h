#pragma once
#include "engine/Engine.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;

// The colliders of one engine that rays can hit (an EngineService): a collider joins when it is
// enabled with its object active and leaves when that ends. Main thread only.
class PhysicsScene final : public EngineService {
public:
    explicit PhysicsScene(Engine& engine) { (void)engine; }

    void Add(Collider* collider);
    void Remove(Collider* collider);
    // The nearest collider that `ray` enters within `maxDistance`; on a tie the one that joined first.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    size_t GetColliderCount() const { return colliders_.size(); }

private:
    std::vector<Collider*> colliders_;  // in joining order
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Casts `ray` into the current engine's physics scene; every collider counts (there are no
    // layers). Fills `hit` and returns true when something is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
};

}  // namespace engine
