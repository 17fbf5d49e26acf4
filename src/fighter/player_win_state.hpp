#pragma once
// The victory pose: the fighter settles on the ground and poses. It has no way out.
#include "core/engine_names.hpp"
#include "fighter/player_state.hpp"
#include "fighter/victory_run.hpp"

namespace aura {

class PlayerWinState : public PlayerState, public VictoryRun {
public:
    explicit PlayerWinState(PlayerControl& parent) : PlayerState(StateID::NullStateID, parent) {}

    /// Also records the win and the HP left (`isWin`, `currentHP`) for the fight controller to carry
    /// into the match flow, which lives above the fighters, and tells the match of the win through the
    /// fighter's `fightEntry.setPlayerWin` when it is set.
    void EnterState() override;
    void ExcuseState() override;

    bool isWin = false;
    int currentHP = 0;
};

}  // namespace aura
