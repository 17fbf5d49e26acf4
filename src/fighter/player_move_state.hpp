#pragma once
// Free eight-way flight inside the stage, easing toward the stick's speed.
#include "fighter/move_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerMoveState : public PlayerState, public MoveRun {
public:
    explicit PlayerMoveState(PlayerControl& parent) : PlayerState(StateID::MoveStateID, parent) {}

    void LoadData() override;
    /// Takes over the mover's current velocity, so a flight continues smoothly from a previous move.
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
};

}  // namespace aura
