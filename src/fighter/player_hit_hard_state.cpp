#include "fighter/player_hit_hard_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"
#include "fighter/player_reaction_fx.hpp"

namespace aura {

void PlayerHitHardState::EnterState() {
    // A flying fighter invites the opponent's teleport strike until it lands.
    _parent.canBeDashAtk = true;
    _parent.ForceFacingEnemy();
    _parent.PlayAnimation(AnimationIndex::HIT_HARD);
    PlayerReactionFx::RunTrail(_parent);
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
    hitDirection = -_parent.GetOpDirection().xy();
}

void PlayerHitHardState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    _parent.ForceFacingEnemy();
    PlayerReactionFx::RunTrail(_parent);
    _parent.PlayAnimation(AnimationIndex::HIT_HARD);
    _parent.UpdateFacingEnemy();
    hitDirection = -_parent.GetOpDirection().xy();
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
}

void PlayerHitHardState::ExcuseState() {
    const float dt = _parent.engine().Time().deltaTime;
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    if (_runStateTime < hitData.moveTime) {
        if (mover) {
            if (mover->hitWall()) hitDirection.x = -hitDirection.x;
            if (mover->hitSky()) hitDirection.y = -hitDirection.y;
            if (mover->becameGroundedThisFrame()) {
                hitDirection.x = 0.0f;
                PlayerReactionFx::SmashOnGround(_parent);
                _parent.canBeDashAtk = false;
            }
            mover->move(hitDirection * _hitSpeed * dt);
        }
        _hitSpeed = _hitSpeed <= 0.0f ? 0.0f : _hitSpeed - _hitSpeed * hitData.friction * dt;
    } else {
        PlayerReactionFx::StopTrail(_parent);
    }
    _runStateTime += dt;
}

void PlayerHitHardState::CheckNextState() {
    if (_runStateTime > hitData.stunTime) _parent.ChangeState(_parent.idleState.get());
}

void PlayerHitHardState::ExitState() {
    _parent.canBeDashAtk = false;
    PlayerReactionFx::StopTrail(_parent);
}

}  // namespace aura
