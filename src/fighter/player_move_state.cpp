/*
 * Flies the fighter by the stick and hands over to another state on input. Entry seeds the
 * velocity from the mover, running feeds the stick to the flight, and the check requests at most
 * one change of state.
 */
#include "fighter/player_move_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerMoveState::LoadData() { LoadMove(_parent); }

void PlayerMoveState::EnterState() {
    if (const FighterMoveController2D* mover = _parent.moveHandler.Get()) _velocity = mover->velocity;
}

void PlayerMoveState::ExcuseState() {
    const InputManager& in = _parent.inputCtr;
    Fly(_parent, Vec2{in.moveX, in.moveY});
}

void PlayerMoveState::CheckNextState() {
    const InputManager& in = _parent.inputCtr;
    PlayerControl& p = _parent;
    // The first match wins, so block beats attack when both are set. A refused ki or teleport
    // still ends the chain, skipping the idle test.
    if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.ki) {
        if (p.normalMoveState->CanEnterState()) p.ChangeState(p.normalMoveState.get());
    } else if (in.attack) {
        p.ChangeState(p.atkComboState[0].get());
    } else if (in.teleport) {
        if (p.dashState->CanEnterState()) p.ChangeState(p.dashState.get());
    } else if (!in.HasMoveDirection()) {
        p.ChangeState(p.idleState.get());
    }
}

}  // namespace aura
