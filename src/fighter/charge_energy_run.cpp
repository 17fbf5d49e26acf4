/*
 * Runs charging as a small state machine on isMaxKi, isActiveCharge and waitTime: EnterCharge
 * chooses between a wait, a transformation and idling, AdvanceCharge carries it on frame by frame,
 * and LeaveCharge clears the auras. A transformation leads into normal charging once its own wait
 * has run out. The effect spawner and the camera are optional; without them their steps are
 * skipped.
 */
#include "fighter/charge_energy_run.hpp"

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_move_controller_2d.hpp"

namespace aura {

namespace {

Color KiColor(const BaseCharacter& fighter) { return fighter.currentPowerData().kiColor; }

bool Grounded(const BaseCharacter& fighter) {
    const FighterMoveController2D* mover = fighter.moveHandler.Get();
    return mover && mover->isGrounded();
}

void ShowTransformation(BaseCharacter& fighter) {
    FighterEffectSpam* spam = fighter.effectSpam.Get();
    if (spam) spam->ShowAuraTranform(true, KiColor(fighter));
    fighter.PlayAnimation(AnimationIndex::TRANSFORM);
    fighter.PlaySound(SoundIndex::TRANSFORM);
    if (spam) spam->ActiveSuperAuraFX();
}

void StartCharging(BaseCharacter& fighter) {
    if (CameraFxHandle* camera = fighter.engine().FindObjectOfType<CameraFxHandle>()) camera->ShakeNormal();
    fighter.PlayAnimation(AnimationIndex::CHARGE);
    if (FighterEffectSpam* spam = fighter.effectSpam.Get()) {
        spam->ShowAuraTranform(false, KiColor(fighter));
        spam->ShowAura(true, Grounded(fighter), KiColor(fighter));
    }
}

}  // namespace

void ChargeEnergyRun::EnterCharge(BaseCharacter& fighter, float cap, const std::function<void()>& powerUpLevel) {
    isMaxKi = false;
    if (fighter.KI() < cap) {
        fighter.PlayAnimation(AnimationIndex::CHARGE);
        isActiveCharge = false;
        waitTime = fighter.currentPowerData().chargeEnergyData.waitTime;
    } else if (fighter.isMaxPowerLevel()) {
        isMaxKi = true;
        fighter.PlayAnimation(AnimationIndex::IDLE);
    } else {
        // The cost is paid first and the level-up comes before the effects, so the colour and
        // tranformTime are read from the new level's data. With a cap of 100 the fighter drops to
        // 50 and charges up from there.
        fighter.SetKI(fighter.KI() - kTransformCost);
        powerUpLevel();
        ShowTransformation(fighter);
        isActiveCharge = false;
        waitTime = fighter.currentPowerData().chargeEnergyData.tranformTime;
    }
}

void ChargeEnergyRun::AdvanceCharge(BaseCharacter& fighter, float cap) {
    const float dt = fighter.engine().Time().deltaTime;
    if (!isMaxKi) {
        if (isActiveCharge) {
            if (fighter.KI() >= cap) {
                isMaxKi = true;
                if (FighterEffectSpam* spam = fighter.effectSpam.Get()) spam->ShowAura(false, false, KiColor(fighter));
                fighter.PlayAnimation(AnimationIndex::IDLE);
            } else {
                fighter.SetKI(fighter.KI() + dt * fighter.currentPowerData().chargeEnergyData.recoverySpd);
            }
        } else {
            // Tested before the subtraction, so a wait of 0.5 s at 0.25 s a frame runs 0.25, 0,
            // -0.25 and charging starts on the fourth frame; KI first rises on the one after.
            if (waitTime < 0.0f) {
                isActiveCharge = true;
                StartCharging(fighter);
            }
            waitTime -= dt;
        }
    }
    // The last step can overshoot: 99.5 plus 1 at a cap of 100 is cut back to 100, and the next
    // frame's test ends the charge.
    if (fighter.KI() > cap) fighter.SetKI(cap);
    fighter.UpdateFacingEnemy();
}

void ChargeEnergyRun::LeaveCharge(BaseCharacter& fighter) {
    FighterEffectSpam* spam = fighter.effectSpam.Get();
    if (!spam) return;
    spam->ShowAuraTranform(false, KiColor(fighter));
    spam->ShowAura(false, false, KiColor(fighter));
}

}  // namespace aura
