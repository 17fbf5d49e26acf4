#pragma once
// Free eight-way flight inside the stage, easing toward the stick's speed.
#include "fighter/player_state.hpp"
#include "platform/math/vec.hpp"

namespace aura {

class PlayerMoveState : public PlayerState {
public:
    explicit PlayerMoveState(PlayerControl& parent) : PlayerState(StateID::MoveStateID, parent) {}

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

    platform::Vec2 _velocity;
    /// How fast the velocity eases toward the target (per second).
    float smoothedMovementFactor = 20.0f;
    platform::Vec2 moveSpeed;
    /// Time until the next dust puff may spawn.
    float timeSpamFX = 0.0f;

private:
    void PlayMoveAnimation();
};

}  // namespace aura
