#include "fighter/player_hit_normal_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerHitNormalState::EnterState() {
    _parent.ForceFacingEnemy();
    switch (hitData.hitDirection) {
        case HitDirection::Horizontal: _parent.PlayAnimation(AnimationIndex::HIT_NORMAL_1); break;
        case HitDirection::Vertical: _parent.PlayAnimation(AnimationIndex::HIT_NORMAL_0); break;
        case HitDirection::None: break;  // a push without a flinch keeps whatever the body was doing
    }
    hitDirection = -_parent.GetOpDirection().xy();
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
}

void PlayerHitNormalState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    EnterState();
}

void PlayerHitNormalState::ExcuseState() {
    const float dt = _parent.engine().Time().deltaTime;
    if (_runStateTime < hitData.moveTime) {
        // The plain mover: a knock-back may carry the fighter through the opponent.
        if (FighterMoveController2D* mover = _parent.moveHandler.Get()) mover->move(hitDirection * _hitSpeed * dt);
        _hitSpeed = _hitSpeed <= 0.0f ? 0.0f : _hitSpeed - _hitSpeed * hitData.friction * dt;
    }
    _runStateTime += dt;
}

void PlayerHitNormalState::CheckNextState() {
    if (_runStateTime > hitData.stunTime) _parent.ChangeState(_parent.idleState.get());
}

}  // namespace aura
