#pragma once
// The computer fighter's current intention, which its decision-maker keeps across state changes.

namespace aura {

enum class TaskIndex : int {
    None = 0,  ///< no intention; the idle question picks one
    WantToAtk = 1,
    WantToStrongAtk = 2,
    WantToCounter = 3,
    WantToUltimateMove = 4,
    WantToTransform = 5,
    WantToChargeEnergy = 6,
    WantToNormalMove = 7,
};

}  // namespace aura
