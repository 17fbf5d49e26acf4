/*
 * Forwards the teleport to the inherited DashRun logic and decides when it ends or repeats.
 */
#include "fighter/player_dash_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerDashState::LoadData() { LoadDash(_parent); }

bool PlayerDashState::CanEnterState() { return DashAllowed(_parent); }

void PlayerDashState::EnterState() { StartDash(_parent); }

void PlayerDashState::ExcuseState() { AdvanceDash(_parent); }

void PlayerDashState::CheckNextState() {
    if (_runStateTime > stateData.endTime) {
        _parent.ChangeState(_parent.idleState.get());
    } else if (_runStateTime > stateData.changeTime && _parent.inputCtr.teleport && CanEnterState()) {
        // Restarts the dash in place, without the AlertAI call that PlayerControl::ChangeState
        // would make.
        EnterState();
    }
}

}  // namespace aura
