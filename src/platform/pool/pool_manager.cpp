/*
 * Keeps a reference per name that reads as null once its pool is destroyed, so GetOrCreate then
 * builds a new pool and overwrites the stale entry.
 */
#include "platform/pool/pool_manager.hpp"

#include "platform/engine/engine.hpp"

namespace platform {

SpawnPool& PoolManager::GetOrCreate(const std::string& name) {
    if (SpawnPool* existing = Find(name)) return *existing;
    GameObject* root = engine_.CreateGameObject(name);
    SpawnPool* pool = root->AddComponent<SpawnPool>();
    pools_[name] = Ref<SpawnPool>(pool);
    return *pool;
}

SpawnPool* PoolManager::Find(std::string_view name) const {
    const auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.Get();
}

}  // namespace platform
