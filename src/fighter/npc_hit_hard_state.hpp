#pragma once
// Flying from a hard hit: bounces off the stage's walls and sky, smashes into the ground, and leaves the
// fighter open to the opponent's teleport while airborne.
#include "core/engine_names.hpp"
#include "fighter/hit_reaction_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

class NPCHitHardState : public NpcState, public HitReactionRun {
public:
    explicit NPCHitHardState(NpcControl& parent) : NpcState(StateID::HitHardStateID, parent) {}

    /// Also drops the decision-maker's plan.
    void EnterState() override;
    /// A further hard hit: the flight starts over with the new `hitData`.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// Once the stun is over, the decision-maker takes over with an empty task (Idle).
    void CheckNextState() override;
    void ExitState() override;
};

}  // namespace aura
