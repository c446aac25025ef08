/*
 * Hands out copies of prefabs and takes them back for reuse. Spawn first asks TakeWaiting for an
 * object given back earlier and instantiates a new one only when there is none; Despawn switches
 * the object off and puts it on its prefab's waiting list. Both work on a record per object in
 * instances_, keyed by address, and FindLive checks the record's handle before the object is
 * touched. Delayed give-backs queue in delayed_ until RunDelayed finds them due.
 */
#include "engine/pool/SpawnPool.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/pool/Poolable.h"

#include <algorithm>

namespace engine {
namespace {
// Game time is a sum of frame deltas; a microsecond absorbs its rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

SpawnPool::SpawnPool(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Transform& SpawnPool::GetGroup() {
    // The handle is tested first because group_ dangles once the group is destroyed, for instance
    // with its scene. A group that is gone or going is replaced by a new one.
    if (!groupHandle_.IsAlive() || group_->IsDestroying()) {
        group_ = GameObject::Create("Pool " + name_);
        groupHandle_ = group_->GetHandle();
    }
    return group_->GetTransform();
}

GameObject* SpawnPool::Spawn(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!prefab.IsValid()) {
        Log::Error("Pool " + name_ + ": spawn of an empty prefab");
        return nullptr;
    }
    Transform& home = parent ? *parent : GetGroup();
    GameObject* object = TakeWaiting(prefab.GetId());
    if (object) {
        Instance& record = instances_.at(object);
        record.spawned = true;
        // Makes delayed give-backs from an earlier use of this object stale: spawned as use 1,
        // given back as 2, spawned again as 3, so a request noted under 1 no longer matches.
        ++record.use;
        Transform& transform = object->GetTransform();
        // The parent comes first, since the world position and rotation are set relative to it,
        // and activation last, so that OnEnable already sees the object in place.
        transform.SetParent(&home, false);
        transform.SetLocalScale(record.madeScale);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        object->SetActive(true);
    } else {
        object = prefab.Instantiate(position, rotation, &home);
        if (!object)
            return nullptr;
        Instance& record = instances_[object];
        // Overwrites the whole record, because a destroyed object's stale record may still sit
        // under the same address. The scale is noted here so that a reuse can undo scaling done
        // during play.
        record =
            Instance{object->GetHandle(), prefab.GetId(), 1, true, object->GetTransform().GetLocalScale(),
                     object->GetName()};
    }
    Notify(*object, true);
    return object;
}

GameObject* SpawnPool::TakeWaiting(uint64_t prefabId) {
    auto it = waiting_.find(prefabId);
    if (it == waiting_.end())
        return nullptr;
    std::vector<GameObject*>& list = it->second;
    // Entries are not removed from the list when a waiting object is destroyed, so unusable ones
    // are popped and dropped here until a usable one turns up.
    while (!list.empty()) {
        GameObject* candidate = list.back();
        list.pop_back();
        Instance* record = FindLive(candidate);
        if (record && !record->spawned && !candidate->IsDestroying())
            return candidate;
    }
    return nullptr;
}

void SpawnPool::Despawn(GameObject* instance) {
    Instance* record = FindLive(instance);
    if (!record) {
        Log::Warning("Pool " + name_ + ": despawn ignored, the object is destroyed or was not spawned here");
        return;
    }
    if (!record->spawned) {
        Log::Warning("Pool " + name_ + ": despawn ignored, " + record->name + " is already despawned");
        return;
    }
    if (instance->IsDestroying()) {
        Log::Warning("Pool " + name_ + ": despawn ignored, " + record->name + " is being destroyed");
        // The object will not come back to the pool, so its record goes now. The warning above
        // must come first, as it reads the name from that record.
        instances_.erase(instance);
        return;
    }
    // Marked as given back before the listeners run, so a listener that calls Despawn on the same
    // object gets the warning instead of recursing.
    record->spawned = false;
    ++record->use;  // cancels delayed give-backs of this use
    Notify(*instance, false);
    // A listener may have destroyed it.
    Instance* still = FindLive(instance);
    // The record is looked up afresh because `record` may have been erased while the listeners
    // ran. An object that is gone, going or in use must not enter the waiting list.
    if (!still || still->spawned || instance->IsDestroying())
        return;
    uint64_t prefabId = still->prefabId;
    instance->SetActive(false);
    instance->GetTransform().SetParent(&GetGroup(), false);
    waiting_[prefabId].push_back(instance);
}

void SpawnPool::Despawn(GameObject* instance, float delaySeconds) {
    // A zero or negative delay gives back at once, without waiting for the next RunDelayed.
    if (delaySeconds <= 0.0f) {
        Despawn(instance);
        return;
    }
    const Instance* record = FindLive(instance);
    if (!record || !record->spawned) {
        Log::Warning("Pool " + name_ + ": delayed despawn ignored, the object is not spawned here");
        return;
    }
    // Several requests may be queued for one use; the first to fall due ends it, and the others
    // then fail the use check in RunDelayed.
    delayed_.push_back({instance, record->use, engine_.GetTimeState().time + delaySeconds});
}

void SpawnPool::RunDelayed() {
    double now = engine_.GetTimeState().time;
    std::vector<Delayed> due;
    // Due requests are moved out before any of them runs, because listeners may call the delayed
    // Despawn and so change delayed_. What they add waits for a later RunDelayed.
    std::erase_if(delayed_, [&](const Delayed& d) {
        // The tolerance lets a request for 0.5 run when the summed time reads 0.4999995, instead
        // of one frame later.
        if (now + kTimeEpsilon < d.atTime)
            return false;
        due.push_back(d);
        return true;
    });
    for (const Delayed& d : due) {
        const Instance* record = FindLive(d.object);
        // Given back (or destroyed) meanwhile: that use is over, and a later one is not this request's.
        if (record && record->spawned && record->use == d.use)
            Despawn(d.object);
    }
}

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    const Instance* record = FindLive(instance);
    return record && record->spawned;
}

void SpawnPool::Preload(const Prefab& prefab, int count) {
    if (!prefab.IsValid())
        return;
    int have = 0;
    if (auto it = waiting_.find(prefab.GetId()); it != waiting_.end())
        for (GameObject* o : it->second)
            if (FindLive(o))
                ++have;
    std::vector<GameObject*> made;
    for (int i = have; i < count; ++i)
        if (GameObject* o = Spawn(prefab))
            made.push_back(o);
    for (GameObject* o : made) Despawn(o);
}

int SpawnPool::GetSpawnedCount() const {
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](const auto& entry) {
        // Records of destroyed objects stay until the non-const FindLive meets them, so the handle
        // has to be checked as well.
        return entry.second.handle.IsAlive() && entry.second.spawned;
    }));
}

int SpawnPool::GetWaitingCount() const {
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](const auto& entry) {
        return entry.second.handle.IsAlive() && !entry.second.spawned;
    }));
}

// May erase the record it finds, so a record pointer obtained earlier for the same object must not
// be used after another call.
SpawnPool::Instance* SpawnPool::FindLive(const GameObject* instance) {
    if (!instance)
        return nullptr;
    auto it = instances_.find(instance);
    if (it == instances_.end())
        return nullptr;
    if (!it->second.handle.IsAlive()) {
        instances_.erase(it);  // destroyed; the address may since hold another object
        return nullptr;
    }
    return &it->second;
}

// The const form gives the same answer but leaves a stale record in place.
const SpawnPool::Instance* SpawnPool::FindLive(const GameObject* instance) const {
    if (!instance)
        return nullptr;
    auto it = instances_.find(instance);
    return it != instances_.end() && it->second.handle.IsAlive() ? &it->second : nullptr;
}

void SpawnPool::Notify(GameObject& instance, bool spawned) {
    std::vector<Component*> components;
    instance.GetComponentsInChildren(components, true);
    ObjectHandle handle = instance.GetHandle();
    for (Component* c : components) {
        // A listener may destroy the object, and its components with it, so this is tested before
        // each component pointer is used.
        if (!handle.IsAlive())
            return;
        if (auto* listener = dynamic_cast<Poolable*>(c); listener && c->IsAlive()) {
            if (spawned)
                listener->OnSpawned(*this);
            else
                listener->OnDespawned(*this);
        }
    }
}

}  // namespace engine
