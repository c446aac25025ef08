#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The stages of one frame, in order. Services hook in at their stage (input pumping, routines,
// tweens, rendering) without the engine knowing them.
enum class FramePhase {
    Input,          // platform events and finger reports
    AfterUpdate,    // cooperative routines waiting on time, frames or conditions
    AfterLateUpdate,// value animations
    Render,         // after deferred destruction
    EndOfFrame,     // routines waiting for the end of the frame
};

// An engine-wide service (routine scheduler, tweens, object pools): made on first use through
// Engine::GetService, from a constructor taking the Engine. Services end before the engine's objects,
// newest first, so none outlives what it serves; one made anew by an OnDisable or OnDestroy during the
// teardown ends after the objects.
class EngineService {
public:
    virtual ~EngineService() = default;
};

// The world: every game object, the scenes, the time, and the frame loop. One engine is current at a
// time (tests make their own); the static helpers (Time, GameObject::Create, Destroy) act on it.
//
// One frame (Step):
//   time advances from the clock → Input hooks → scene load step → pending Starts → fixed steps
//   (each: FixedUpdate) → pending Starts → Update → AfterUpdate hooks → LateUpdate →
//   AfterLateUpdate hooks → deferred destruction → Render hooks → EndOfFrame hooks.
class Engine {
public:
    explicit Engine(const Clock& clock);
    ~Engine();  // destroys every object, running OnDisable and OnDestroy
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Step();
    // Convenience for tests and tools driving a ManualClock: advances it by `frameSeconds` and steps,
    // `frames` times.
    void StepFrames(ManualClock& clock, int frames, double frameSeconds = 1.0 / 60.0);

    using HookId = int;
    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    SceneManager& GetSceneManager() { return sceneManager_; }
    TimeState& GetTimeState() { return time_; }
    const Clock& GetClock() const { return clock_; }

    // Every live object in creation order (for lookups and tools).
    const std::vector<std::unique_ptr<GameObject>>& GetObjects() const { return objects_; }

    template <class T>
    T* FindObjectOfType() const {
        for (size_t i = 0; i < registry_.size(); ++i) {
            if (IsKnownNotA<T>(registryInfo_[i].typeId))
                continue;
            if (auto* typed = registry_[i] ? CastComponent<T>(registry_[i]) : nullptr;
                typed && typed->IsActiveAndEnabled())
                return typed;
        }
        return nullptr;
    }

    // Every live component that is a T, active or not, in the order they were added (so, for one
    // component per object, in the objects' creation order). For tools that look over a scene every
    // frame: a component of another class costs one read of the registry's side table, and the list
    // holds until GetComponentsVersion changes.
    template <class T>
    void FindComponentsOfType(std::vector<T*>& found) const {
        found.clear();
        for (size_t i = 0; i < registry_.size(); ++i) {
            if (IsKnownNotA<T>(registryInfo_[i].typeId))
                continue;
            if (auto* typed = registry_[i] ? CastComponent<T>(registry_[i]) : nullptr)
                found.push_back(typed);
        }
    }

    // Changes whenever a component is added or removed.
    uint64_t GetComponentsVersion() const { return componentsVersion_; }

    // Destroys every object of `scene` now (used when a scene is unloaded).
    void DestroySceneObjects(const Scene& scene);

    template <class T>
    T& GetService() {
        if (T* found = FindService<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T* raw = owned.get();
        services_.emplace_back(ServiceKey<T>(), std::move(owned));
        return *raw;
    }
    // Null when the service was never made (lets hooks that run during teardown stay quiet).
    template <class T>
    T* FindService() const {
        for (const auto& [key, service] : services_)
            if (key == ServiceKey<T>()) return static_cast<T*>(service.get());
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);

    GameObject* NewGameObject(std::string name, Transform* parent);
    void Register(Component* component);
    void Unregister(Component* component);
    void QueueStart(Component* component);
    void NoteMissingHook(Component* component, uint8_t hook);
    void SetRunnable(Component* component, bool runnable);
    // Calls `hook` on every started, active and enabled component that has it, in update order.
    template <class Call>
    void RunComponentHook(uint8_t hookBit, Call call);
    void QueueDestroy(GameObject* object, float delaySeconds);
    void QueueDestroy(Component* component);

    void AdvanceTime();
    void RunStarts();
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void RunDestruction();
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void CompactStorage();
    void EndServices();

    template <class T>
    static const void* ServiceKey() {
        static_assert(std::is_base_of_v<EngineService, T>);
        static const char key = 0;
        return &key;
    }

    const Clock& clock_;
    double lastClockSeconds_ = 0.0;
    TimeState time_;
    SceneManager sceneManager_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> registry_;  // update order; null entries are compacted at frame end
    // Beside registry_, entry by entry, what the loops and lookups read without touching the
    // component: its class number, the per-frame hooks its class lacks, whether it may run now.
    // The skip bytes lie side by side, so the hook loops pass over eight at a time.
    static constexpr uint8_t kAsleep = 8;
    struct RegistryInfo {
        uint32_t typeId = 0;
    };
    std::vector<RegistryInfo> registryInfo_;
    std::vector<uint8_t> registrySkip_;  // Component::FrameHook bits | kAsleep
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    struct DelayedDestroy {
        ObjectHandle handle;
        GameObject* object;
        double atTime;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool storageDirty_ = false;
    uint64_t componentsVersion_ = 0;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> hooks_;
    HookId nextHookId_ = 1;
    std::vector<std::pair<const void*, std::unique_ptr<EngineService>>> services_;
    Engine* previous_ = nullptr;
};

}  // namespace engine
