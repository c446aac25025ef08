#include "engine/pool/PoolManager.h"

namespace engine {

PoolManager::PoolManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::AfterUpdate, [this] { RunDelayed(); });
}

PoolManager::~PoolManager() {
    engine_.RemoveHook(hook_);
}

SpawnPool& PoolManager::Pools(const std::string& name) {
    return Engine::Current().GetService<PoolManager>().GetPool(name);
}

SpawnPool& PoolManager::GetPool(const std::string& name) {
    auto& pool = pools_[name];
    if (!pool)
        pool = std::make_unique<SpawnPool>(engine_, name);
    return *pool;
}

void PoolManager::RunDelayed() {
    // Pools are never removed, so the map stays valid while give-backs run listeners.
    for (auto& [name, pool] : pools_) pool->RunDelayed();
}

}  // namespace engine
