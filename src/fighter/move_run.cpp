/*
 * Turns a wanted direction into eased, stage-clamped flight with matching animation and dust. Fly
 * updates the velocity, lets the mover apply it and takes back the velocity that resulted, then
 * refreshes the facing before PlayMoveAnimation picks forward or back from it. Forward dust and
 * back smoke share one timer, which Fly counts down last. LoadMove has to run again when the level
 * changes, since moveSpeed is a copy.
 */
#include "fighter/move_run.hpp"

#include <cmath>

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_move_controller_2d.hpp"

namespace aura {

namespace {

// Flying straight at the opponent is a little faster than flying anywhere else.
constexpr float kTowardOpponentBonus = 50.0f;
// Forward dust puffs more often than the heavier back smoke.
constexpr float kForwardDustInterval = 0.1f;
constexpr float kBackSmokeInterval = 0.2f;

bool Grounded(const BaseCharacter& fighter) {
    const FighterMoveController2D* mover = fighter.moveHandler.Get();
    return mover && mover->isGrounded();
}

}  // namespace

void MoveRun::LoadMove(const BaseCharacter& fighter) { moveSpeed = fighter.currentPowerData().moveSpd; }

void MoveRun::Fly(BaseCharacter& fighter, Vec2 direction) {
    const float dt = fighter.engine().Time().deltaTime;
    // The share of the speed gap closed this frame: 0.02 s at factor 20 closes 40% of it. The
    // clamp keeps a long frame from overshooting the target.
    const float t = platform::Clamp01(dt * smoothedMovementFactor);
    _velocity.x += (direction.x * moveSpeed.x - _velocity.x) * t;
    const Vec3 d = fighter.GetOpDirection();
    // Only the vertical signs are compared, so the bonus raises climbing or diving speed toward
    // the opponent and never applies at equal height.
    const bool towardOpponent = (d.y < 0.0f && direction.y < 0.0f) || (d.y > 0.0f && direction.y > 0.0f);
    const float targetY = direction.y * (towardOpponent ? moveSpeed.y + kTowardOpponentBonus : moveSpeed.y);
    _velocity.y += (targetY - _velocity.y) * t;
    FighterMoveController2D* mover = fighter.moveHandler.Get();
    if (mover) {
        mover->move(_velocity * dt);
        // A move clamped by the stage loses its speed.
        _velocity = mover->velocity;
    }
    fighter.UpdateFacingEnemy();
    PlayMoveAnimation(fighter, direction);
    if (mover && mover->becameGroundedThisFrame()) {
        // The landing puff ignores the dust timer and leaves it unchanged.
        if (FighterEffectSpam* spam = fighter.effectSpam.Get()) spam->SpawnJumpFX();
    }
    if (timeSpamFX >= 0.0f) timeSpamFX -= dt;
}

void MoveRun::PlayMoveAnimation(BaseCharacter& fighter, Vec2 direction) {
    // Ties count as horizontal, so an exact diagonal plays forward or back. A zero direction also
    // comes in here and returns, leaving the current animation alone.
    if (std::fabs(direction.y) <= std::fabs(direction.x)) {
        if (direction.x == 0.0f) return;
        const bool towardRight = direction.x > 0.0f;
        if (towardRight == fighter.isFacingRight) {
            fighter.PlayAnimation(AnimationIndex::MOVE_FORWARD);
            SpawmMoveForwardFX(fighter, !towardRight);
        } else {
            fighter.PlayAnimation(AnimationIndex::MOVE_BACK);
            SpawmMoveBackFX(fighter);
        }
    } else if (direction.y > 0.0f) {
        fighter.PlayAnimation(AnimationIndex::MOVE_UP);
    } else {
        // Pushing down while on the ground has nowhere to go, so the fighter idles.
        fighter.PlayAnimation(Grounded(fighter) ? AnimationIndex::IDLE : AnimationIndex::MOVE_DOWN);
    }
}

void MoveRun::SpawmMoveForwardFX(BaseCharacter& fighter, bool isFlip) {
    // The timer must fall below zero, as zero itself still blocks. From 0.1 with 0.03 s frames it
    // reads 0.07, 0.04, 0.01, -0.02, so the next puff can come after four frames.
    if (!Grounded(fighter) || timeSpamFX >= 0.0f) return;
    if (FighterEffectSpam* spam = fighter.effectSpam.Get()) spam->SpawnMoveFX(isFlip);
    timeSpamFX = kForwardDustInterval;
}

void MoveRun::SpawmMoveBackFX(BaseCharacter& fighter) {
    if (!Grounded(fighter) || timeSpamFX >= 0.0f) return;
    if (FighterEffectSpam* spam = fighter.effectSpam.Get()) spam->SpawnSmokeFX();
    timeSpamFX = kBackSmokeInterval;
}

}  // namespace aura
