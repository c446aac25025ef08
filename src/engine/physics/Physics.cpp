/*
 * Keeps the list of enabled colliders and answers ray casts by testing them one after another.
 * Colliders enter and leave the list through their own OnEnable and OnDisable, and the static
 * Physics::Raycast passes a cast on to the current engine's scene.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void PhysicsScene::Add(Collider* collider) {
    // A second Add of the same collider changes nothing, so it keeps its place in the joining
    // order that settles ties.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
}

void PhysicsScene::Remove(Collider* collider) {
    std::erase(colliders_, collider);
}

bool PhysicsScene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Collider* nearest = nullptr;
    float nearestDistance = maxDistance;
    for (Collider* collider : colliders_) {
        if (!collider->IsActiveAndEnabled())
            continue;
        std::optional<float> distance = collider->IntersectRay(ray);
        // The limit itself still counts for the first hit, while later hits must be strictly
        // nearer. With maxDistance 10, a first hit at 10 is taken, a second at 10 is not, and one
        // at 4 replaces it.
        if (distance && *distance <= nearestDistance && (!nearest || *distance < nearestDistance)) {
            nearest = collider;
            nearestDistance = *distance;
        }
    }
    if (!nearest)
        return false;
    // Written only on a hit; after a miss the caller's `hit` keeps its old contents.
    hit = RaycastHit{nearest, ray.GetPoint(nearestDistance), nearestDistance};
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    const PhysicsScene* scene = Engine::Current().FindService<PhysicsScene>();
    return scene && scene->Raycast(ray, hit, maxDistance);
}

GameObject* RaycastHit::GetGameObject() const {
    return collider ? &collider->GetGameObject() : nullptr;
}

const std::string& RaycastHit::GetName() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    return collider ? collider->GetGameObject().GetName() : none;
}

const std::string& RaycastHit::GetTag() const {
    static const std::string none;
    return collider ? collider->GetGameObject().GetTag() : none;
}

void Collider::OnEnable() {
    Engine::Current().GetService<PhysicsScene>().Add(this);
}

void Collider::OnDisable() {
    // During the engine's teardown the physics scene may already have ended.
    if (PhysicsScene* scene = Engine::Current().FindService<PhysicsScene>())
        scene->Remove(this);
}

}  // namespace engine
