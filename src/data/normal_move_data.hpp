#pragma once
// The KI blast of one power level.
#include "data/effect_spawn.hpp"

namespace aura {

struct NormalMoveData {
    /// The blast launched toward the opponent.
    Projectile projectile;
    /// The hand flash spawned with it.
    ParticleEffect particleFx;
    /// Length of the state (s); the fighter then returns to idle.
    float endTime = 0.0f;
    /// KI paid on entering; the move is refused while KI is below it.
    float kiCost = 0.0f;
};

}  // namespace aura
