/*
 * Drives the dash attack from one clock, `_runStateTime`, which starts at zero and is zeroed again
 * on connection. LoadDash has to copy the move's data first, because BeginDash reads its speed and
 * sound from that copy. AdvanceDash then moves the fighter and the clock, Connect cuts the push
 * short, and DashOver tests the clock against the limit for the phase.
 */
#include "fighter/super_move_run.hpp"

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

void SuperMoveRun::LoadDash(const BaseCharacter& fighter) { stateData = fighter.currentPowerData().superMoveData; }

void SuperMoveRun::BeginDash(BaseCharacter& fighter) {
    _runStateTime = 0.0f;
    _pushSpeed = stateData.spdMax;
    _atkDirection = fighter.GetAtkDirection().xy();
    _isHitOP = false;
    fighter.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
    PlayerMoveFx::RunTrail(fighter);
    fighter.PlaySound(stateData.pushSound);
    CameraFxHandle::I()->ShakeShort();
}

void SuperMoveRun::Connect(BaseCharacter& fighter) {
    _isHitOP = true;
    _runStateTime = 0.0f;
    PlayerMoveFx::StopTrail(fighter);
    fighter.PlayAnimation(AnimationIndex::SUPER_ATK);
    fighter.PlaySound(stateData.atkSound);
}

void SuperMoveRun::AdvanceDash(BaseCharacter& fighter) {
    const float dt = fighter.engine().Time().deltaTime;
    if (!_isHitOP && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = fighter.moveHandler.Get()) mover->moveATK(_atkDirection * (_pushSpeed * dt));
        if (_pushSpeed <= 0.0f) {
            _pushSpeed = 0.0f;
        } else {
            // Friction removes a share of the current speed: at speed 10, friction 2 and a dt of
            // 0.1, the next step uses 8.
            _pushSpeed -= _pushSpeed * stateData.friction * dt;
        }
    } else {
        PlayerMoveFx::StopTrail(fighter);
    }
    _runStateTime += dt;
}

bool SuperMoveRun::DashOver() const {
    return _runStateTime > (_isHitOP ? stateData.endAtkTime : stateData.endMoveTime);
}

}  // namespace aura
