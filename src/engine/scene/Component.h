#pragma once
#include "engine/Object.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Engine;
class GameObject;
class Transform;

// Base of every behaviour attached to a game object. The engine calls the hooks on the main thread in
// this order, and never after the component has been destroyed:
//
//   Awake       once, when the object is first active in the hierarchy (even if the component is
//               disabled);
//   OnEnable    right after Awake when enabled, and whenever it becomes enabled and active again;
//   Start       once, before the first FixedUpdate or Update of the frame after it was first enabled;
//   FixedUpdate every fixed step (0.02 s of game time), Update every frame, LateUpdate after every
//               Update of the frame, while it is enabled and its object active;
//   OnDisable   whenever it stops being enabled and active, including just before it is destroyed;
//   OnDestroy   once, at the end of the frame in which it or its object was destroyed (only if it
//               ever woke).
//
// A component marked for destruction gets no further Start/Update/FixedUpdate/LateUpdate calls.
//
// The default FixedUpdate, Update and LateUpdate tell the engine that the class has none, and the
// frame loops pass over the component from then on; an override never calls them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    // Changes every time the component stops being active and enabled. Routines and other work
    // started on the component's behalf remember it and end when it changes.
    uint32_t GetActivationEpoch() const { return activationEpoch_; }

    // The number of the class the component was made as (GetComponentTypeId), 0 when unknown.
    uint32_t GetTypeId() const { return typeId_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    // Lifecycle steps, driven by GameObject and Engine; each keeps the hook order above.
    void Activate();    // the object became active in the hierarchy
    void Deactivate();  // the object stopped being active in the hierarchy
    void RunStart();
    void RunDestroy();  // OnDisable if needed, then OnDestroy; at most once
    void MarkDestroying();
    void Release() { Kill(); }  // handles read as dead from here on

    // The per-frame hooks, as bits of the engine's record of those a component lacks.
    enum FrameHook : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
    void NoteMissingHook(FrameHook hook);
    // Tells the engine whether the frame loops may call this component now (started, active and
    // enabled, not being destroyed); called at every change of those.
    void RefreshRunnable();

    GameObject* gameObject_ = nullptr;
    Engine* engine_ = nullptr;  // the engine whose loops call it, set when it joins them
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool destroyHooksRun_ = false;
    uint32_t activationEpoch_ = 0;
    uint32_t typeId_ = 0;
    size_t registryIndex_ = 0;
};

}  // namespace engine
