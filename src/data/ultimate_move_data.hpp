#pragma once
// The charged beam of one power level.
#include <vector>

#include "data/effect_spawn.hpp"

namespace aura {

struct UltimateMoveData {
    /// The beam.
    Projectile projectile;
    /// Charge-up effects; those not auto-destroying are removed when the beam is launched.
    std::vector<ParticleEffect> prepareFx;
    /// Aura effects, removed when the state ends.
    std::vector<ParticleEffect> auraFx;
    /// Length of the state when the beam meets no other beam (s).
    float endTime = 0.0f;
    /// Charge-up period at the start, during which the opponent may teleport at the fighter (s).
    float chargeEnergyTime = 0.0f;
    /// Added to the beam's growth speed per screen tap in a beam struggle (units/s).
    float pushSpeed = 0.0f;
    /// KI paid on entering; the move is refused while KI is below it.
    float kiCost = 0.0f;
};

}  // namespace aura
