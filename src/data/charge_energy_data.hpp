#pragma once
// KI charging of one power level.

namespace aura {

struct ChargeEnergyData {
    /// KI gained per second while charging.
    float recoverySpd = 0.0f;
    /// Delay after entering the charge state before KI starts to rise (s).
    float waitTime = 0.0f;
    /// The same delay when entering the state triggered a transformation (s).
    float tranformTime = 0.0f;
};

}  // namespace aura
