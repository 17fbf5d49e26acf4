#pragma once
// The KI blast: the fighter turns to the opponent, flashes a hand and throws a blast at it, alternating
// hands from one blast to the next.
#include "fighter/normal_move_run.hpp"
#include "fighter/player_state.hpp"

namespace aura {

class PlayerNormalMoveState : public PlayerState, public NormalMoveRun {
public:
    explicit PlayerNormalMoveState(PlayerControl& parent) : PlayerState(StateID::NormalMoveStateID, parent) {}

    /// Also registers the blast (5 copies) and the hand flash (3) on the effect pool.
    void LoadData() override;
    /// Only while KI pays for the blast.
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    /// Idle once `endTime` has passed.
    void CheckNextState() override;
    /// Switches hands for the next blast.
    void ExitState() override;
};

}  // namespace aura
