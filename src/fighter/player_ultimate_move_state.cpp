#include "fighter/player_ultimate_move_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/player_control.hpp"
#include "platform/system/haptics.hpp"
#include "save/data_manager.hpp"

namespace aura {

void PlayerUltimateMoveState::LoadData() {
    stateData = _parent.currentPowerData().ultimateMoveData;
    for (const ParticleEffect& fx : stateData.prepareFx) PlayerMoveFx::Register(_parent, fx.fxTemplate, 1);
    for (const ParticleEffect& fx : stateData.auraFx) PlayerMoveFx::Register(_parent, fx.fxTemplate, 1);
    PlayerMoveFx::Register(_parent, stateData.projectile.fxTemplate, 1);
}

bool PlayerUltimateMoveState::CanEnterState() { return _parent.KI() >= stateData.kiCost; }

void PlayerUltimateMoveState::EnterState() {
    _parent.ForceFacingEnemy();
    _parent.SetKI(_parent.KI() - stateData.kiCost);
    _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    _parent.PlayAnimation(AnimationIndex::ULTIMATE_SKILL);
    atkDirection = _parent.GetOpDirection();
    _runStateTime = 0.0f;
    spawnPrepareFxIndex = 0;
    spawnAuraFxIndex = 0;
    isSpawnProjectile = false;
    hitUltimateMove = false;
    superSkill = Ref<GameObject>();
    if (DataManager::I()->isVibrateOn()) _parent.engine().GetHaptics().Vibrate(kVibrationMs, kVibrationAmplitude);
}

void PlayerUltimateMoveState::ExcuseState() {
    PlayerControl& p = _parent;
    if (_runStateTime < stateData.chargeEnergyTime) {
        // The charge-up is the opponent's chance to teleport in; it hears of it once.
        if (!p.canBeDashAtk) {
            if (BaseCharacter* op = p._oppenent.Get()) op->AlertUltimateMove();
            p.canBeDashAtk = true;
        }
    } else {
        p.canBeDashAtk = false;
    }
    SpawnDue(stateData.prepareFx, spawnPrepareFxIndex, prepareFxSpawn);
    SpawnDue(stateData.auraFx, spawnAuraFxIndex, auraFxSpawn);
    if (!isSpawnProjectile && stateData.projectile.timeCreate < _runStateTime) LaunchBeam();
    if (hitUltimateMove && p.inputCtr.screenTab) {
        if (GameObject* beam = superSkill.Get(); beam && pushSkill) pushSkill(*beam, stateData.pushSpeed);
    }
    _runStateTime += p.engine().Time().deltaTime;
}

void PlayerUltimateMoveState::SpawnDue(const std::vector<ParticleEffect>& entries, std::size_t& nextIndex,
                                       std::vector<Ref<GameObject>>& kept) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ParticleEffect& fx = entries[i];
        if (!(fx.timeCreate < _runStateTime) || nextIndex > i) continue;
        GameObject* object = PlayerMoveFx::Spawn(_parent, fx, atkDirection);
        if (object && !fx.isAutoDestroy) kept.emplace_back(object);
        ++nextIndex;
    }
}

void PlayerUltimateMoveState::LaunchBeam() {
    _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    GameObject* beam = PlayerMoveFx::Spawn(_parent, stateData.projectile, atkDirection);
    superSkill = Ref<GameObject>(beam);
    if (beam) {
        if (startSkill) startSkill(*beam, _parent);
        if (!stateData.projectile.isAutoDestroy) auraFxSpawn.emplace_back(beam);
    }
    PlayerMoveFx::Remove(_parent, prepareFxSpawn);
    isSpawnProjectile = true;
    CameraFxHandle::I()->ShakeShort();
}

void PlayerUltimateMoveState::ReloadState(const ReloadStateParam* reloadData) {
    const auto* news = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (!news) return;
    if (news->isLosehitFight) {
        ShowPushButton(false);
        if (const HitData* lose = _parent.GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)) _parent.OnGetHit(*lose, Vec3{});
    } else if (news->isEndSkill) {
        _parent.ChangeState(_parent.idleState.get());
    } else if (news->isHitSuperSkill) {
        hitUltimateMove = true;
        ShowPushButton(true);
    }
}

void PlayerUltimateMoveState::CheckNextState() {
    if (!hitUltimateMove && _runStateTime > stateData.endTime) _parent.ChangeState(_parent.idleState.get());
}

void PlayerUltimateMoveState::ExitState() {
    _parent.canBeDashAtk = false;
    PlayerMoveFx::Remove(_parent, auraFxSpawn);
    PlayerMoveFx::Remove(_parent, prepareFxSpawn);
    superSkill = Ref<GameObject>();
    _parent.engine().GetHaptics().Cancel();
}

void PlayerUltimateMoveState::ShowPushButton(bool show) {
    const InGameGUI* gui = InGameGUI::instance->Get();
    if (GameObject* button = gui ? gui->pushBtn.Get() : nullptr) button->SetActive(show);
}

}  // namespace aura
