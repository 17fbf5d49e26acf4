#pragma once
// The computer standing (or hovering) still, facing the opponent, while its decision-maker picks a task.
#include "fighter/npc_state.hpp"

namespace aura {

class NPCIdleState : public NpcState {
public:
    explicit NPCIdleState(NpcControl& parent) : NpcState(StateID::IdleStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
};

}  // namespace aura
