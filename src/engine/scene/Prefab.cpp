/*
 * Makes game objects from a shared, read-only template of id, name and builder. Each copy is
 * switched off right after creation, filled, placed and then switched on.
 */
#include "engine/scene/Prefab.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

#include <exception>

namespace engine {
namespace {
// Starts at 1, since GetId returns 0 for a prefab without a template.
uint64_t nextPrefabId = 1;  // main thread only
}  // namespace

Prefab::Prefab(std::string name, Builder build)
    : state_(std::make_shared<const State>(State{nextPrefabId++, std::move(name), std::move(build)})) {}

const std::string& Prefab::GetName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

GameObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    if (!state_) {
        Log::Error("Instantiate: empty prefab");
        return nullptr;
    }
    GameObject* root = GameObject::Create(state_->name, parent);
    root->SetActive(false);
    try {
        if (state_->build)
            state_->build(*root);
    } catch (const std::exception& e) {
        Log::Error("Instantiate: building " + state_->name + " failed: " + e.what());
        Destroy(root);
        return nullptr;
    }
    // Placed after the builder has run, so these values replace any position or rotation it gave
    // the root; the root's scale stays as built.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    root->SetActive(true);
    return root;
}

}  // namespace engine
