#pragma once
// The victory pose: the fighter settles on the ground and poses. It has no way out.
#include "core/engine_names.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerWinState : public PlayerState {
public:
    explicit PlayerWinState(PlayerControl& parent) : PlayerState(StateID::NullStateID, parent) {}

    /// Also records the win and the HP left (`isWin`, `currentHP`) for the fight controller to carry
    /// into the match flow, which lives above the fighters.
    void EnterState() override;
    void ExcuseState() override;

    float gravity = 500.0f;
    Vec2 _velocity;
    bool isWin = false;
    int currentHP = 0;
};

}  // namespace aura
