#include "fighter/player_super_move_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerSuperMoveState::LoadData() { stateData = _parent.currentPowerData().superMoveData; }

void PlayerSuperMoveState::EnterState() {
    _runStateTime = 0.0f;
    _pushSpeed = stateData.spdMax;
    _atkDirection = _parent.GetAtkDirection().xy();
    _isHitOP = false;
    _parent.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
    if (GhostEffect* ghost = _parent.GetComponent<GhostEffect>()) ghost->RunGhostFx(_parent.currentPowerData().ghostColor);
    _parent.PlaySound(stateData.pushSound);
    CameraFxHandle::I()->ShakeShort();
}

void PlayerSuperMoveState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    _isHitOP = true;
    _runStateTime = 0.0f;
    StopTrail();
    _parent.PlayAnimation(AnimationIndex::SUPER_ATK);
    _parent.PlaySound(stateData.atkSound);
}

void PlayerSuperMoveState::ExcuseState() {
    const float dt = _parent.engine().Time().deltaTime;
    if (!_isHitOP && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = _parent.moveHandler.Get()) mover->moveATK(_atkDirection * (_pushSpeed * dt));
        if (_pushSpeed <= 0.0f) {
            _pushSpeed = 0.0f;
        } else {
            _pushSpeed -= _pushSpeed * stateData.friction * dt;
        }
    } else {
        StopTrail();
    }
    _runStateTime += dt;
}

void PlayerSuperMoveState::CheckNextState() {
    const float end = _isHitOP ? stateData.endAtkTime : stateData.endMoveTime;
    if (_runStateTime > end) _parent.ChangeState(_parent.idleState.get());
}

void PlayerSuperMoveState::ExitState() { StopTrail(); }

void PlayerSuperMoveState::StopTrail() {
    if (GhostEffect* ghost = _parent.GetComponent<GhostEffect>()) ghost->StopGhostFx();
}

}  // namespace aura
