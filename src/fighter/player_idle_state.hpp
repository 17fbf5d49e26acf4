#pragma once
// Standing (or hovering) still, facing the opponent; the hub from which every move starts.
#include "fighter/player_state.hpp"

namespace aura {

class PlayerIdleState : public PlayerState {
public:
    explicit PlayerIdleState(PlayerControl& parent) : PlayerState(StateID::IdleStateID, parent) {}

    void EnterState() override;
    void ExcuseState() override;
    /// Block, charge, beam, counter, strong dash, KI blast, combo, move, teleport: the first that
    /// applies wins, and a refused "if allowed" target ends the search for the frame.
    void CheckNextState() override;
};

}  // namespace aura
