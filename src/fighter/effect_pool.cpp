/*
 * Looks the named pool up on each call instead of keeping a reference, since the pool goes away
 * with its scene; IsSpawned then decides between despawning and destroying.
 */
#include "fighter/effect_pool.hpp"

#include <string>

#include "core/game_config.hpp"
#include "platform/pool/pool_manager.hpp"

namespace aura {

platform::SpawnPool& FightEffectPool(Engine& engine) {
    return engine.Pools().GetOrCreate(std::string(GameConfig::EFFECT_POOL_NAME));
}

void ReturnToPool(GameObject& object, float delaySeconds) {
    platform::SpawnPool& pool = FightEffectPool(object.engine());
    if (pool.IsSpawned(&object)) {
        pool.Despawn(&object, delaySeconds);
    } else {
        object.engine().Destroy(&object, delaySeconds);
    }
}

}  // namespace aura
