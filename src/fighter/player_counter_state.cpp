#include "fighter/player_counter_state.hpp"

#include <cmath>

#include "data/animation_index.hpp"
#include "fighter/player_control.hpp"
#include "fighter/player_reaction_fx.hpp"

namespace aura {

namespace {

constexpr int kEffectPreload = 1;

}  // namespace

void PlayerCounterState::LoadData() {
    stateData = _parent.currentPowerData().counterStateData;
    for (const ParticleEffect& fx : stateData.particleFx) PlayerReactionFx::Preload(_parent.engine(), fx.fxTemplate, kEffectPreload);
    for (const Projectile& shot : stateData.projectile) PlayerReactionFx::Preload(_parent.engine(), shot.fxTemplate, kEffectPreload);
}

void PlayerCounterState::EnterState() {
    _parent.canCounterAtk = true;
    _parent.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
    PlayerReactionFx::RunTrail(_parent);
    _parent.PlaySound(SoundIndex::COUNTER);
    counterActive = false;
    _runStateTime = 0.0f;
    spawnProjectileIndex = 0;
    spawnFXIndex = 0;
    _counterSpeed = stateData.spd;
    _counterDirection = _parent.GetAtkDirection().xy();
}

void PlayerCounterState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    counterActive = true;
    _runStateTime = 0.0f;
    _parent.PlayAnimation(AnimationIndex::COUNTER);
    PlayerReactionFx::StopTrail(_parent);
    _parent.ForceFacingEnemy();
}

void PlayerCounterState::SpawnDue(const std::vector<EffectSpawn>& entries, int& index) {
    const Vec3 aim = _parent.GetAtkDirection();
    const float rotation = std::atan2(aim.y, aim.x) * platform::kRadToDeg;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EffectSpawn& entry = entries[i];
        if (entry.timeCreate >= _runStateTime || static_cast<std::size_t>(index) > i) continue;
        PlayerReactionFx::Spawn(_parent.engine(), entry.fxTemplate, _parent.CalculatorSpawnPosition(entry.offset), rotation);
        ++index;
    }
}

void PlayerCounterState::ExcuseState() {
    const float dt = _parent.engine().Time().deltaTime;
    if (counterActive) {
        SpawnDue(stateData.projectile, spawnProjectileIndex);
        SpawnDue(stateData.particleFx, spawnFXIndex);
    } else if (_runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = _parent.moveHandler.Get()) mover->moveATK(_counterDirection * _counterSpeed * dt);
        // A per-frame factor, as the stance was tuned at the fixed frame rate.
        _counterSpeed *= stateData.friction;
    } else {
        PlayerReactionFx::StopTrail(_parent);
    }
    _runStateTime += dt;
}

void PlayerCounterState::CheckNextState() {
    if (counterActive) {
        if (_runStateTime > stateData.counterTime) _parent.ChangeState(_parent.idleState.get());
    } else if (_runStateTime > stateData.endTime) {
        _parent.ChangeState(_parent.inputCtr.blockHold ? static_cast<BasicState*>(_parent.blockState.get())
                                                       : static_cast<BasicState*>(_parent.idleState.get()));
    }
}

void PlayerCounterState::ExitState() {
    _parent.canCounterAtk = false;
    PlayerReactionFx::StopTrail(_parent);
}

}  // namespace aura
