/*
 * Forwards the charge to the shared run and reports each frame to the decision-maker whether KI is
 * full.
 */
#include "fighter/npc_charge_energy_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCChargeEnergyState::EnterState() {
    // The callback captures this state, so it must not outlive it.
    EnterCharge(_parent, _parent.currentPowerData().maxKI, [this] { _parent.PowerUpLevel(); });
}

void NPCChargeEnergyState::ExcuseState() { AdvanceCharge(_parent, _parent.currentPowerData().maxKI); }

void NPCChargeEnergyState::CheckNextState() {
    if (AIControl* ai = _parent.aiControl.Get()) ai->ChargeEnergyStateThinking(isMaxKi);
}

void NPCChargeEnergyState::ExitState() { LeaveCharge(_parent); }

}  // namespace aura
