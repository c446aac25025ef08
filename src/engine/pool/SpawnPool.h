#pragma once
#include "engine/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

// A named pool of game objects made from prefabs. Every object it holds, spawned or not, sits under
// its group object (made in the active scene when first needed, so the pool's objects go with that
// scene) unless spawned under another parent. Given-back objects wait there inactive and are reused
// for the same prefab, most recently given back first. Main thread only.
class SpawnPool {
public:
    SpawnPool(Engine& engine, std::string name);
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    const std::string& GetName() const { return name_; }

    // An object of `prefab` at the world `position` and `rotation`: a waiting one made active again
    // (its components get OnEnable; its local scale is the one it was made with), or a new copy. Then
    // OnSpawned for every Poolable component. Null (logged) for an empty prefab.
    GameObject* Spawn(const Prefab& prefab, Vector3 position = {}, Quaternion rotation = {},
                      Transform* parent = nullptr);
    // Gives `instance` back at once: OnDespawned, then it is switched off and moved under the group.
    // Its routines end with the switch-off; tweens on it run on unless killed (do it in OnDespawned).
    // Something this pool did not spawn, already gave back, or that is being destroyed is refused with
    // a warning. Cancels any delayed give-back of it.
    void Despawn(GameObject* instance);
    // The same after `delaySeconds` of game time, unless it has been given back (and perhaps spawned
    // again) meanwhile: a delayed give-back only ever ends the use it was asked in.
    void Despawn(GameObject* instance, float delaySeconds);
    bool IsSpawned(const GameObject* instance) const;

    // Makes copies of `prefab` up to `count` waiting ones, so play need not build them.
    void Preload(const Prefab& prefab, int count);
    int GetSpawnedCount() const;
    int GetWaitingCount() const;
    Transform& GetGroup();

    // Runs the due delayed give-backs (called once a frame by the PoolManager).
    void RunDelayed();

private:
    struct Instance {
        ObjectHandle handle;
        uint64_t prefabId = 0;
        uint32_t use = 0;  // changes on every spawn and give-back
        bool spawned = false;
        Vector3 madeScale;
        std::string name;
    };
    struct Delayed {
        GameObject* object;
        uint32_t use;
        double atTime;
    };

    // The live record of `instance`, or null (stale records are dropped) — never reads the object
    // unless its record's handle is alive.
    Instance* FindLive(const GameObject* instance);
    const Instance* FindLive(const GameObject* instance) const;
    void Notify(GameObject& instance, bool spawned);
    GameObject* TakeWaiting(uint64_t prefabId);

    Engine& engine_;
    std::string name_;
    ObjectHandle groupHandle_;
    GameObject* group_ = nullptr;
    std::unordered_map<const GameObject*, Instance> instances_;
    std::unordered_map<uint64_t, std::vector<GameObject*>> waiting_;  // by prefab id
    std::vector<Delayed> delayed_;
};

}  // namespace engine
