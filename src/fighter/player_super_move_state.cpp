/*
 * Runs the strong dash from its start to idle, stopping the trail on exit. A reload in between
 * marks the connection with the opponent.
 */
#include "fighter/player_super_move_state.hpp"

#include "fighter/player_control.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

void PlayerSuperMoveState::LoadData() { LoadDash(_parent); }

void PlayerSuperMoveState::EnterState() { BeginDash(_parent); }

void PlayerSuperMoveState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    // The message's content is not needed: the call itself says that the push connected.
    Connect(_parent);
}

void PlayerSuperMoveState::ExcuseState() { AdvanceDash(_parent); }

void PlayerSuperMoveState::CheckNextState() {
    if (DashOver()) _parent.ChangeState(_parent.idleState.get());
}

void PlayerSuperMoveState::ExitState() { PlayerMoveFx::StopTrail(_parent); }

}  // namespace aura
