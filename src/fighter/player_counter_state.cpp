/*
 * Passes the stance and the strike back to the inherited CounterRun logic and picks the state that
 * follows.
 */
#include "fighter/player_counter_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerCounterState::LoadData() { LoadCounter(_parent); }

void PlayerCounterState::EnterState() { EnterStance(_parent); }

void PlayerCounterState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    StrikeBack(_parent);
}

void PlayerCounterState::ExcuseState() { AdvanceCounter(_parent); }

void PlayerCounterState::CheckNextState() {
    // The counter-attack is tested first, so one that is over goes to idle even with block held;
    // only a stance that ran out looks at blockHold.
    if (CounterAttackOver()) {
        _parent.ChangeState(_parent.idleState.get());
    } else if (StanceOver()) {
        _parent.ChangeState(_parent.inputCtr.blockHold ? static_cast<BasicState*>(_parent.blockState.get())
                                                       : static_cast<BasicState*>(_parent.idleState.get()));
    }
}

void PlayerCounterState::ExitState() { LeaveStance(_parent); }

}  // namespace aura
