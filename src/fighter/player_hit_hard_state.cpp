/*
 * Forwards the flight to the inherited HitReactionRun logic and returns to idle when StunOver says
 * so; a repeated hit goes through RestartFlight rather than the StartFlight of a first entry.
 */
#include "fighter/player_hit_hard_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerHitHardState::EnterState() { StartFlight(_parent); }

void PlayerHitHardState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    RestartFlight(_parent);
}

void PlayerHitHardState::ExcuseState() { AdvanceFlight(_parent); }

void PlayerHitHardState::CheckNextState() {
    if (StunOver()) _parent.ChangeState(_parent.idleState.get());
}

void PlayerHitHardState::ExitState() { LeaveFlight(_parent); }

}  // namespace aura
