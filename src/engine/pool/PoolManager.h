#pragma once
#include "engine/Engine.h"
#include "engine/pool/SpawnPool.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// The named object pools of one engine (an EngineService), such as "Nodes" and "Fxs"; a pool is made
// on first use and lives as long as the engine. Delayed give-backs run in the AfterUpdate phase.
//
//     GameObject* node = PoolManager::Pools("Nodes").Spawn(prefab, position);
//     PoolManager::Pools("Fxs").Despawn(effect, 0.5f);
class PoolManager final : public EngineService {
public:
    explicit PoolManager(Engine& engine);
    ~PoolManager() override;

    // The current engine's pool of that name.
    static SpawnPool& Pools(const std::string& name);

    SpawnPool& GetPool(const std::string& name);
    bool HasPool(const std::string& name) const { return pools_.count(name) > 0; }

private:
    void RunDelayed();

    Engine& engine_;
    std::map<std::string, std::unique_ptr<SpawnPool>> pools_;
    Engine::HookId hook_ = 0;
};

}  // namespace engine
