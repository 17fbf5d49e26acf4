#include "fighter/player_win_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerWinState::EnterState() {
    isWin = true;
    currentHP = _parent.HP();
    _parent.StopFacingEnemy();
    const FighterMoveController2D* mover = _parent.moveHandler.Get();
    _parent.PlayAnimation(mover && mover->isGrounded() ? AnimationIndex::WIN : AnimationIndex::MOVE_DOWN);
}

void PlayerWinState::ExcuseState() {
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    if (!mover) return;
    if (mover->becameGroundedThisFrame()) {
        _parent.PlayAnimation(AnimationIndex::WIN);
        return;
    }
    if (mover->isGrounded()) return;
    const float dt = _parent.engine().Time().deltaTime;
    _velocity.y -= gravity * dt;
    mover->move(_velocity * dt);
    _velocity = mover->velocity;
}

}  // namespace aura
