#pragma once

namespace engine {

class SpawnPool;

// Implemented by components (alongside Component) that want to hear when their object is taken from
// or given back to a pool. OnSpawned runs after the object is placed and active (after the OnEnable
// hooks), OnDespawned while it is still active, just before it is switched off. Per-use set-up that
// needs no pool can live in OnEnable, which runs on every spawn.
class Poolable {
public:
    virtual void OnSpawned(SpawnPool& pool) { (void)pool; }
    virtual void OnDespawned(SpawnPool& pool) { (void)pool; }

protected:
    ~Poolable() = default;
};

}  // namespace engine
