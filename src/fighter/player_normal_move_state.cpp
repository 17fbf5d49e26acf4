/*
 * Wires the shared blast run into the player's states: cost gates entry, then the blast advances
 * until its clock passes the end time and the fighter goes idle.
 */
#include "fighter/player_normal_move_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerNormalMoveState::LoadData() { LoadBlast(_parent); }

bool PlayerNormalMoveState::CanEnterState() { return CanPayBlast(_parent); }

void PlayerNormalMoveState::EnterState() { BeginBlast(_parent); }

void PlayerNormalMoveState::ExcuseState() { AdvanceBlast(_parent); }

void PlayerNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) _parent.ChangeState(_parent.idleState.get());
}

void PlayerNormalMoveState::ExitState() { SwitchHands(); }

}  // namespace aura
