#pragma once
// The counter stance of one power level.
#include <vector>

#include "data/effect_spawn.hpp"

namespace aura {

struct CounterStateData {
    /// Lunge speed at the start of the stance (units/s).
    float spd = 0.0f;
    /// Time during which the stance lunges (s).
    float moveTime = 0.0f;
    /// Per-frame multiplier of the lunge speed.
    float friction = 0.0f;
    /// Length of the stance when nothing was countered (s).
    float endTime = 0.0f;
    /// Length of the counter-attack, counted from the moment the counter triggered (s).
    float counterTime = 0.0f;
    /// Launched after the counter triggered, each at its `timeCreate`.
    std::vector<Projectile> projectile;
    /// Spawned after the counter triggered, each at its `timeCreate`.
    std::vector<ParticleEffect> particleFx;
};

}  // namespace aura
