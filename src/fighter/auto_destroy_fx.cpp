/*
 * Books a spawned object's return to the pool, lifeTime ahead.
 */
#include "fighter/auto_destroy_fx.hpp"

#include "fighter/effect_pool.hpp"

namespace aura {

void AutoDestroyFX::OnSpawned() { ReturnToPool(gameObject(), lifeTime); }

}  // namespace aura
