#pragma once
// Charging KI while the charge button is held; with full KI below the top power level, transforming.
#include "fighter/charge_energy_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerChargeEnergyState : public PlayerState, public ChargeEnergyRun {
public:
    explicit PlayerChargeEnergyState(PlayerControl& parent) : PlayerState(StateID::ChargeEnergyStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    /// Back to Idle once the button is released and the wait (or transformation) is over.
    void CheckNextState() override;
    /// Hides the transformation and charge auras.
    void ExitState() override;
};

}  // namespace aura
