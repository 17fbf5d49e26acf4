#include "fighter/player_normal_move_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"

namespace aura {

namespace {

constexpr int kBlastPreload = 5;
constexpr int kHandFlashPreload = 3;

}  // namespace

void PlayerNormalMoveState::LoadData() {
    stateData = _parent.currentPowerData().normalMoveData;
    PlayerMoveFx::Register(_parent, stateData.projectile.fxTemplate, kBlastPreload);
    PlayerMoveFx::Register(_parent, stateData.particleFx.fxTemplate, kHandFlashPreload);
}

bool PlayerNormalMoveState::CanEnterState() { return stateData.kiCost <= _parent.KI(); }

void PlayerNormalMoveState::EnterState() {
    _parent.SetKI(_parent.KI() - stateData.kiCost);
    _parent.ForceFacingEnemy();
    _parent.PlaySound(SoundIndex::NORMAL_SKILL);
    _parent.PlayAnimation(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
    isSpawnParticle = false;
    isSpawnProjectile = false;
    _runStateTime = 0.0f;
}

void PlayerNormalMoveState::ExcuseState() {
    _runStateTime += _parent.engine().Time().deltaTime;
    if (!isSpawnParticle && _runStateTime > stateData.particleFx.timeCreate) {
        isSpawnParticle = true;
        PlayerMoveFx::Spawn(_parent, stateData.particleFx, _parent.GetOpDirection());
    }
    if (!isSpawnProjectile && _runStateTime > stateData.projectile.timeCreate) {
        isSpawnProjectile = true;
        GameObject* blast = PlayerMoveFx::Spawn(_parent, stateData.projectile, _parent.GetOpDirection());
        if (blast && startSkill) startSkill(*blast, _parent);
    }
}

void PlayerNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) _parent.ChangeState(_parent.idleState.get());
}

void PlayerNormalMoveState::ExitState() { isLeftHand = !isLeftHand; }

}  // namespace aura
