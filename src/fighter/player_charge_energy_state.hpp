#pragma once
// Charging KI while the charge button is held; with full KI below the top power level, transforming.
#include "fighter/player_state.hpp"

namespace aura {

class PlayerChargeEnergyState : public PlayerState {
public:
    /// KI a transformation costs.
    static constexpr float kTransformCost = 50.0f;

    explicit PlayerChargeEnergyState(PlayerControl& parent) : PlayerState(StateID::ChargeEnergyStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    /// Back to Idle once the button is released and the wait (or transformation) is over.
    void CheckNextState() override;

    /// KI is rising now (the wait is over).
    bool isActiveCharge = false;
    /// Seconds left before charging starts; negative when no wait is pending. It starts negative so a
    /// first entry that only idles at full KI can still be left.
    float waitTime = -1.0f;
    bool isMaxKi = false;
};

}  // namespace aura
