#pragma once
// The strong dash attack: a fast push at the opponent that, once it connects, turns into a strong hit
// whose length counts from the connection.
#include "fighter/npc_state.hpp"
#include "fighter/super_move_run.hpp"

namespace aura {

/// The hit rules call ReloadState (with any message) when the dash's push reaches the opponent.
class NPCSuperMoveState : public NpcState, public SuperMoveRun {
public:
    explicit NPCSuperMoveState(NpcControl& parent) : NpcState(StateID::SuperMoveStateID, parent) {}

    void LoadData() override;
    void EnterState() override;
    /// The connection: restarts the state's clock and plays the strong hit.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    /// After a connection, past `endAtkTime`, the decision-maker picks a follow-up teleport or ends the
    /// task; without one, past `endMoveTime`, the task ends.
    void CheckNextState() override;
    void ExitState() override;
};

}  // namespace aura
