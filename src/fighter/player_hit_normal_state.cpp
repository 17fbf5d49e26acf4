/*
 * Forwards the knock-back to the inherited HitReactionRun logic; entry and a repeated hit make the
 * same StartKnockBack call, and StunOver decides the return to idle.
 */
#include "fighter/player_hit_normal_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerHitNormalState::EnterState() { StartKnockBack(_parent); }

void PlayerHitNormalState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    StartKnockBack(_parent);
}

void PlayerHitNormalState::ExcuseState() { AdvanceKnockBack(_parent); }

void PlayerHitNormalState::CheckNextState() {
    if (StunOver()) _parent.ChangeState(_parent.idleState.get());
}

}  // namespace aura
