#include "fighter/player_move_state.hpp"

#include <cmath>

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

namespace {

// Flying straight at the opponent is a little faster than flying anywhere else.
constexpr float kTowardOpponentBonus = 50.0f;

}  // namespace

void PlayerMoveState::LoadData() { moveSpeed = _parent.currentPowerData().moveSpd; }

void PlayerMoveState::EnterState() {
    if (const FighterMoveController2D* mover = _parent.moveHandler.Get()) _velocity = mover->velocity;
}

void PlayerMoveState::ExcuseState() {
    const InputManager& in = _parent.inputCtr;
    const float dt = _parent.engine().Time().deltaTime;
    const float t = platform::Clamp01(dt * smoothedMovementFactor);
    _velocity.x += (in.moveX * moveSpeed.x - _velocity.x) * t;
    const Vec3 d = _parent.GetOpDirection();
    const bool towardOpponent = (d.y < 0.0f && in.moveY < 0.0f) || (d.y > 0.0f && in.moveY > 0.0f);
    const float targetY = in.moveY * (towardOpponent ? moveSpeed.y + kTowardOpponentBonus : moveSpeed.y);
    _velocity.y += (targetY - _velocity.y) * t;
    if (FighterMoveController2D* mover = _parent.moveHandler.Get()) {
        mover->move(_velocity * dt);
        _velocity = mover->velocity;
    }
    _parent.UpdateFacingEnemy();
    PlayMoveAnimation();
    if (timeSpamFX >= 0.0f) timeSpamFX -= dt;
}

void PlayerMoveState::PlayMoveAnimation() {
    const InputManager& in = _parent.inputCtr;
    if (std::fabs(in.moveY) <= std::fabs(in.moveX)) {
        if (in.moveX == 0.0f) return;
        const bool forward = (in.moveX > 0.0f) == _parent.isFacingRight;
        _parent.PlayAnimation(forward ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK);
    } else if (in.moveY > 0.0f) {
        _parent.PlayAnimation(AnimationIndex::MOVE_UP);
    } else {
        const FighterMoveController2D* mover = _parent.moveHandler.Get();
        const bool grounded = mover && mover->isGrounded();
        _parent.PlayAnimation(grounded ? AnimationIndex::IDLE : AnimationIndex::MOVE_DOWN);
    }
}

void PlayerMoveState::CheckNextState() {
    const InputManager& in = _parent.inputCtr;
    PlayerControl& p = _parent;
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
