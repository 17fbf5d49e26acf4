#pragma once
// Reeling from a normal or broken hit: knocked straight away from the opponent, then back to idle.
#include "core/engine_names.hpp"
#include "fighter/hit_reaction_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

class NPCHitNormalState : public NpcState, public HitReactionRun {
public:
    explicit NPCHitNormalState(NpcControl& parent) : NpcState(StateID::HitNormalStateID, parent) {}

    /// As ReloadState, then the decision-maker drops its plan.
    void EnterState() override;
    /// A further normal or broken hit while reeling: the reaction starts over with the new `hitData`.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// Once the stun is over, the decision-maker takes over with an empty task (Idle).
    void CheckNextState() override;
};

}  // namespace aura
