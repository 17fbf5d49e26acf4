/*
 * Holds the guard for as long as blockHold stays set: there is no timer, and the first check that
 * finds the button released goes back to idle.
 */
#include "fighter/player_block_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerBlockState::EnterState() {
    _parent.PlaySound(SoundIndex::JUMP);
    _parent.PlayAnimation(AnimationIndex::BLOCK);
}

void PlayerBlockState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    _parent.ForceFacingEnemy();
}

void PlayerBlockState::CheckNextState() {
    if (!_parent.inputCtr.blockHold) _parent.ChangeState(_parent.idleState.get());
}

}  // namespace aura
