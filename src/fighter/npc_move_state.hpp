#pragma once
// The computer's flight toward or away from the opponent along the direction its decision-maker writes.
#include "fighter/move_run.hpp"
#include "fighter/npc_state.hpp"
#include "platform/math/vec.hpp"

namespace aura {

class NPCMoveState : public NpcState, public MoveRun {
public:
    /// Flight speed until the first level loads.
    static constexpr platform::Vec2 kInitialMoveSpeed{150.0f, 100.0f};

    explicit NPCMoveState(NpcControl& parent) : NpcState(StateID::MoveStateID, parent), MoveRun(kInitialMoveSpeed) {}

    void LoadData() override;
    /// Nothing: unlike the player's, the flight does not take over the mover's velocity.
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

    /// Written by the decision-maker; kept between runs.
    platform::Vec2 moveDirection;
};

}  // namespace aura
