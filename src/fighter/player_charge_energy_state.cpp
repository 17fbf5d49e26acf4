/*
 * Runs the inherited charge logic against the cap from KiCap, which is read again on each
 * ExcuseState and so follows a level gained through the PowerUpLevel callback.
 */
#include "fighter/player_charge_energy_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerChargeEnergyState::EnterState() {
    EnterCharge(_parent, _parent.KiCap(), [this] { _parent.PowerUpLevel(); });
}

void PlayerChargeEnergyState::ExcuseState() { AdvanceCharge(_parent, _parent.KiCap()); }

void PlayerChargeEnergyState::CheckNextState() {
    // Both conditions must hold, so a wait of exactly 0 still keeps the state.
    if (!_parent.inputCtr.charge && waitTime < 0.0f) _parent.ChangeState(_parent.idleState.get());
}

void PlayerChargeEnergyState::ExitState() { LeaveCharge(_parent); }

}  // namespace aura
