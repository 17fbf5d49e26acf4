#pragma once
// An effect a fighter state spawns at a moment of its run: the KI blast and its hand flash, the beam
// and its charge-up and aura effects, the counter's projectiles and sparks.
#include <string>

#include "core/engine_names.hpp"

namespace aura {

/// One timed spawn of an effect template from the fight-effect pool. Plain data owned by the
/// `CharacterInfo` it was loaded with.
struct EffectSpawn {
    /// Name of the effect template in the fight-effect pool; empty means none.
    std::string fxTemplate;
    /// Seconds after the state's start at which it is spawned.
    float timeCreate = 0.0f;
    /// Spawn position in the fighter's body space (its x is mirrored with the facing).
    Vec3 offset;
    /// True: the effect removes itself. False: the state that spawned it removes it when it moves on.
    bool isAutoDestroy = false;
};

/// Blasts and beams launched by a state.
using Projectile = EffectSpawn;
/// Flashes, charge-up and aura effects spawned by a state.
using ParticleEffect = EffectSpawn;

}  // namespace aura
