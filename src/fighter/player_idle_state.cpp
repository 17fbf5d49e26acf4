/*
 * Plays the idle animation, keeps the fighter turned to the enemy and maps the input to the next
 * move. One chain of tests picks at most one move per check, so the order of the tests is the
 * priority of the buttons.
 */
#include "fighter/player_idle_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerIdleState::EnterState() { _parent.PlayAnimation(AnimationIndex::IDLE); }

void PlayerIdleState::ExcuseState() { _parent.UpdateFacingEnemy(); }

void PlayerIdleState::CheckNextState() {
    const InputManager& in = _parent.inputCtr;
    PlayerControl& p = _parent;
    if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.surgebeam) {
        // With surgebeam set and the beam refused, the fighter stays idle even if attack is set
        // too, as the later branches are skipped.
        if (p.ultimateMoveState->CanEnterState()) p.ChangeState(p.ultimateMoveState.get());
    } else if (in.punch) {
        p.ChangeState(p.counterState.get());
    } else if (in.dask) {
        p.ChangeState(p.superMoveState.get());
    } else if (in.ki) {
        if (p.normalMoveState->CanEnterState()) p.ChangeState(p.normalMoveState.get());
    } else if (in.attack) {
        p.ChangeState(p.atkComboState[0].get());
    } else if (in.HasMoveDirection()) {
        p.ChangeState(p.moveState.get());
    } else if (in.teleport) {
        if (p.dashState->CanEnterState()) p.ChangeState(p.dashState.get());
    }
}

}  // namespace aura
