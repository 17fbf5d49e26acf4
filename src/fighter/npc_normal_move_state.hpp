#pragma once
// The computer's KI blast: the player's throw, which the decision-maker may repeat within one run,
// alternating hands from one blast to the next.
#include "fighter/normal_move_run.hpp"
#include "fighter/npc_state.hpp"

namespace aura {

class NPCNormalMoveState : public NpcState, public NormalMoveRun {
public:
    explicit NPCNormalMoveState(NpcControl& parent) : NpcState(StateID::NormalMoveStateID, parent) {}

    /// Also registers the blast (5 copies) and the hand flash (3) on the effect pool.
    void LoadData() override;
    /// Only while KI pays for the blast.
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    /// Past `endTime` the decision-maker fires again (ResetMove) or ends the task.
    void CheckNextState() override;
    /// Switches hands for the next blast.
    void ExitState() override;
    /// Fires again without leaving the state: switches hands, then the entry steps (paying again).
    void ResetMove();
};

}  // namespace aura
