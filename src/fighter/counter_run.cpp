/*
 * Drives the counter stance on one clock, _runStateTime, with counterActive choosing between the
 * lunge and the counter-attack. LoadCounter has to run before EnterStance, which takes the lunge
 * speed from the loaded record. AdvanceCounter then moves or spawns until StrikeBack switches
 * phase or the owning state leaves.
 */
#include "fighter/counter_run.hpp"

#include <cstddef>

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"

namespace aura {

namespace {

constexpr int kEffectPreload = 1;
constexpr int kEffectLimit = 5;

}  // namespace

void CounterRun::LoadCounter(BaseCharacter& fighter) {
    stateData = fighter.currentPowerData().counterStateData;
    for (const ParticleEffect& fx : stateData.particleFx) {
        PlayerMoveFx::Register(fighter, fx.fxTemplate, kEffectPreload, kEffectLimit);
    }
    for (const Projectile& shot : stateData.projectile) {
        PlayerMoveFx::Register(fighter, shot.fxTemplate, kEffectPreload, kEffectLimit);
    }
}

void CounterRun::EnterStance(BaseCharacter& fighter) {
    fighter.canCounterAtk = true;
    fighter.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
    PlayerMoveFx::RunTrail(fighter);
    fighter.PlaySound(SoundIndex::COUNTER);
    counterActive = false;
    _runStateTime = 0.0f;
    spawnProjectileIndex = 0;
    spawnFXIndex = 0;
    _counterSpeed = stateData.spd;
    _counterDirection = fighter.GetAtkDirection().xy();
}

void CounterRun::StrikeBack(BaseCharacter& fighter) {
    counterActive = true;
    // Spawn times and counterTime count from the strike, not from the stance; without the restart
    // a late parry would release several entries at once.
    _runStateTime = 0.0f;
    fighter.PlayAnimation(AnimationIndex::COUNTER);
    PlayerMoveFx::StopTrail(fighter);
    fighter.ForceFacingEnemy();
}

// The index counts entries already handled, so the list must be in ascending timeCreate order.
// With times 0.1 and 0.3, a clock of 0.2 spawns the first and sets index to 1; at 0.32 the first
// is passed over and the second spawns. A spawn that yields no object still counts and is not
// retried.
void CounterRun::SpawnDue(BaseCharacter& fighter, const std::vector<EffectSpawn>& entries, int& index, bool launch) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const EffectSpawn& entry = entries[i];
        if (entry.timeCreate >= _runStateTime || static_cast<std::size_t>(index) > i) continue;
        GameObject* object = PlayerMoveFx::Spawn(fighter, entry, fighter.GetAtkDirection());
        if (object && launch && startSkill) startSkill(*object, fighter);
        ++index;
    }
}

void CounterRun::AdvanceCounter(BaseCharacter& fighter) {
    const float dt = fighter.engine().Time().deltaTime;
    if (counterActive) {
        SpawnDue(fighter, stateData.projectile, spawnProjectileIndex, true);
        SpawnDue(fighter, stateData.particleFx, spawnFXIndex, false);
    } else if (_runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = fighter.moveHandler.Get()) {
            // The direction stays as it was on entry while the speed decays: 100 with a friction
            // of 0.5 moves at 100, 50, then 25.
            mover->moveATK(_counterDirection * _counterSpeed * dt);
        }
        // A per-frame factor, as the stance was tuned at the fixed frame rate.
        _counterSpeed *= stateData.friction;
    } else {
        PlayerMoveFx::StopTrail(fighter);
    }
    _runStateTime += dt;
}

void CounterRun::LeaveStance(BaseCharacter& fighter) {
    fighter.canCounterAtk = false;
    PlayerMoveFx::StopTrail(fighter);
}

}  // namespace aura
