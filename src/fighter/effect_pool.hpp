#pragma once
// Where the fight's effects come from and go back to: the shared pool named by
// GameConfig::EFFECT_POOL_NAME ("InGameEffect").
#include "core/engine_names.hpp"
#include "platform/pool/spawn_pool.hpp"

namespace aura {

/// The fight's effect pool, made on its own root object of the current scene on first use; it goes
/// away with that scene.
platform::SpawnPool& FightEffectPool(Engine& engine);

/// Gives `object` back to the effect pool `delaySeconds` of game time from now. An object the pool
/// did not hand out (an unpooled copy) is destroyed then instead, so a self-removing effect never
/// lingers whichever way it was made.
void ReturnToPool(GameObject& object, float delaySeconds);

}  // namespace aura
