#pragma once
// The computer charging KI up to its level's maxKI; with full KI below the top power level, transforming.
#include "fighter/charge_energy_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

/// The cap is the level's own maxKI: no booster reaches the computer fighter.
class NPCChargeEnergyState : public NpcState, public ChargeEnergyRun {
public:
    explicit NPCChargeEnergyState(NpcControl& parent) : NpcState(StateID::ChargeEnergyStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    /// The decision-maker ends a full charge at once and may cut any charge short.
    void CheckNextState() override;
    /// Hides the transformation and charge auras.
    void ExitState() override;
};

}  // namespace aura
