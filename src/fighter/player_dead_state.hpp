#pragma once
// The knocked-out fighter: falls to the ground if it died in the air, drifting away from the opponent,
// then tells the HUD to show the knock-out. It has no way out; the fighter's dead flag holds it here.
#include "core/engine_names.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerDeadState : public PlayerState {
public:
    explicit PlayerDeadState(PlayerControl& parent) : PlayerState(StateID::NullStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;

    float gravity = 900.0f;
    /// Horizontal slow-down (units/s per second) of the drift.
    float friction = 300.0f;
    Vec2 _velocity;
};

}  // namespace aura
