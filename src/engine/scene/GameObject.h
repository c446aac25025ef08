#pragma once
#include "engine/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A named thing in a scene: a tag, an active flag, a transform and components. The engine owns every
// game object; code holds raw pointers only within a frame and ObjectHandles across frames.
// Create with GameObject::Create (into the active scene) and end with engine::Destroy.
class alignas(64) GameObject final : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const;

    // Adds a component; it wakes (and is enabled) at once when this object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        component->typeId_ = GetComponentTypeId<T>();
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (IsKnownNotA<T>(GetComponentTypeAt(i)))
                continue;
            Component* c = components_[i].get();
            if (auto* typed = CastComponent<T>(c); typed && !c->IsDestroying())
                return typed;
        }
        return nullptr;
    }

    // This object first, then its descendants depth first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.GetChildren())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (size_t i = 0; i < components_.size(); ++i) {
            if (IsKnownNotA<T>(GetComponentTypeAt(i)))
                continue;
            Component* c = components_[i].get();
            if (auto* typed = CastComponent<T>(c); typed && !c->IsDestroying())
                out.push_back(typed);
        }
        for (Transform* child : transform_.GetChildren())
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject* object);

    GameObject(std::string name, Scene* scene);
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void MarkDestroying();
    void Release() { released_ = true; Kill(); }
    // The class number of the component at `index`, read here for the first few.
    uint32_t GetComponentTypeAt(size_t index) const {
        return index < kKeptTypes ? componentTypes_[index] : components_[index]->GetTypeId();
    }
    void RefreshComponentTypes();

    // First, in the object's first cache line, what a scan over every object reads: the components,
    // the class numbers of the first ones (lookups pass over those that cannot match without reading
    // each component, every one elsewhere in memory; 0 where unknown) and the flags.
    static constexpr size_t kKeptTypes = 8;
    std::vector<std::unique_ptr<Component>> components_;
    uint16_t componentTypes_[kKeptTypes] = {};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool released_ = false;  // destroyed; memory goes at the end of the frame
    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;  // meaningful on roots; children belong to their root's scene
    Transform transform_{*this};
};

// Ends an object (with its children) or one component at the end of this frame, or after `delay`
// seconds of game time. Destroying something already being destroyed does nothing.
void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
// Keeps an object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Lookups over every live object of every loaded scene, in creation order. Active objects only.
GameObject* FindGameObject(std::string_view name);
GameObject* FindGameObjectWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

}  // namespace engine
