/*
 * Keeps a game object's components, active state and destruction in step with its place in the
 * hierarchy. Attached components are stored, registered with the engine and woken if the object is
 * active. A change of the own flag or of the parent recomputes the hierarchy flag, then passes
 * through the components and down the children. Destruction is queued with the engine, and the
 * name and tag lookups scan the engine's object list.
 */
#include "engine/scene/GameObject.h"

#include "engine/Engine.h"

#include <cstdint>

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().NewGameObject(std::move(name), parent);
}

Scene& GameObject::GetScene() const {
    // A child's own scene_ may be out of date, because DontDestroyOnLoad and re-parenting write it
    // on roots alone.
    const Transform* t = &transform_;
    while (t->GetParent()) t = t->GetParent();
    return *t->GetGameObject().scene_;
}

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* component = owned.get();
    component->gameObject_ = this;
    components_.push_back(std::move(owned));
    RefreshComponentTypes();
    Engine::Current().Register(component);
    // A component added while the object is going away is marked like its siblings, and the early
    // return keeps it from being woken.
    if (destroying_) {
        component->MarkDestroying();
        return;
    }
    if (activeInHierarchy_) component->Activate();
}

void GameObject::RefreshComponentTypes() {
    for (size_t i = 0; i < kKeptTypes; ++i) {
        const uint32_t id = i < components_.size() ? components_[i]->GetTypeId() : 0;
        // A number that doesn't fit 16 bits is kept as 0 (unknown). Cut down instead, 65537 would
        // read as 1, and a lookup could pass over a component that matches.
        componentTypes_[i] = id <= UINT16_MAX ? static_cast<uint16_t>(id) : 0;
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.GetParent();
    // The parent's flag already accounts for everything above it, so one level is enough as long
    // as parents refresh before their children.
    bool active = activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    // Stored before the hooks run: if one switches the object back, the nested call sees the new
    // state, and the loop below stops because the flag no longer equals `active`.
    activeInHierarchy_ = active;
    // Indexes, not iterators: a hook may add components or children.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        if (active)
            components_[i]->Activate();
        else
            components_[i]->Deactivate();
    }
    for (size_t i = 0; i < transform_.GetChildCount(); ++i)
        transform_.GetChild(i)->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->MarkDestroying();
    for (Transform* child : transform_.GetChildren()) child->GetGameObject().MarkDestroying();
}

void Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsDestroying() || !Engine::HasCurrent()) return;
    Engine::Current().QueueDestroy(object, delaySeconds);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroying() || !Engine::HasCurrent()) return;
    Engine::Current().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The root carries the scene for its whole tree, so passing a child moves the root and all its
    // descendants.
    GameObject& root = object->GetTransform().GetRoot().GetGameObject();
    root.scene_ = &Engine::Current().GetSceneManager().GetPersistentScene();
}

GameObject* FindGameObject(std::string_view name) {
    for (const auto& o : Engine::Current().GetObjects())
        if (!o->IsDestroying() && o->IsActiveInHierarchy() && o->GetName() == name) return o.get();
    return nullptr;
}

GameObject* FindGameObjectWithTag(std::string_view tag) {
    for (const auto& o : Engine::Current().GetObjects())
        if (!o->IsDestroying() && o->IsActiveInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& o : Engine::Current().GetObjects())
        if (!o->IsDestroying() && o->IsActiveInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
    return found;
}

}  // namespace engine
