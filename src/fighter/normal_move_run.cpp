/*
 * Drives one KI blast on a clock. LoadBlast copies the level's data and fills the pool, BeginBlast
 * pays and resets the clock and both spawn flags, and AdvanceBlast fires the hand flash and the
 * projectile when their times pass. The hand changes only through SwitchHands, which the owning
 * state has to call.
 */
#include "fighter/normal_move_run.hpp"

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"

namespace aura {

namespace {

constexpr int kBlastPreload = 5;
constexpr int kHandFlashPreload = 3;
constexpr int kPoolLimit = 10;

}  // namespace

void NormalMoveRun::LoadBlast(BaseCharacter& fighter) {
    // Copied first because both registrations below read their templates from it.
    stateData = fighter.currentPowerData().normalMoveData;
    PlayerMoveFx::Register(fighter, stateData.projectile.fxTemplate, kBlastPreload, kPoolLimit);
    PlayerMoveFx::Register(fighter, stateData.particleFx.fxTemplate, kHandFlashPreload, kPoolLimit);
}

bool NormalMoveRun::CanPayBlast(const BaseCharacter& fighter) const { return fighter.KI() >= stateData.kiCost; }

void NormalMoveRun::BeginBlast(BaseCharacter& fighter) {
    // The cost is taken without a check, so CanPayBlast has to be asked beforehand.
    fighter.SetKI(fighter.KI() - stateData.kiCost);
    fighter.ForceFacingEnemy();
    fighter.PlaySound(SoundIndex::NORMAL_SKILL);
    fighter.PlayAnimation(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
    isSpawnParticle = false;
    isSpawnProjectile = false;
    _runStateTime = 0.0f;
}

void NormalMoveRun::AdvanceBlast(BaseCharacter& fighter) {
    _runStateTime += fighter.engine().Time().deltaTime;
    if (!isSpawnParticle && _runStateTime > stateData.particleFx.timeCreate) {
        // The flag is set before spawning, so a failed spawn is not retried. Flash and blast are
        // tested separately, and one long frame can release both.
        isSpawnParticle = true;
        PlayerMoveFx::Spawn(fighter, stateData.particleFx, fighter.GetOpDirection());
    }
    if (!isSpawnProjectile && _runStateTime > stateData.projectile.timeCreate) {
        isSpawnProjectile = true;
        GameObject* blast = PlayerMoveFx::Spawn(fighter, stateData.projectile, fighter.GetOpDirection());
        // The hook needs a real object, so it is skipped when the spawn gives none.
        if (blast && startSkill) startSkill(*blast, fighter);
    }
}

}  // namespace aura
