/*
 * Runs the motion of a knock-back or a hard flight. A Start or Restart call takes direction and
 * speed from the opponent's side and `hitData`, so the hit must be written first; an Advance call
 * then moves the fighter once per frame until `moveTime`. LeaveFlight closes a flight.
 */
#include "fighter/hit_reaction_run.hpp"

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/player_move_fx.hpp"
#include "fighter/player_reaction_fx.hpp"

namespace aura {

void HitReactionRun::PushAway(BaseCharacter& fighter) {
    // Taken once per hit, so the push keeps its line even if the opponent moves meanwhile.
    hitDirection = -fighter.GetOpDirection().xy();
    _runStateTime = 0.0f;
    _hitSpeed = hitData.pushForce;
}

void HitReactionRun::SlowDown(float dt) {
    // Loses a share of the current speed: at friction 2 and dt 0.02, a speed of 100 drops to 96.
    _hitSpeed = _hitSpeed <= 0.0f ? 0.0f : _hitSpeed - _hitSpeed * hitData.friction * dt;
}

void HitReactionRun::StartKnockBack(BaseCharacter& fighter) {
    fighter.ForceFacingEnemy();
    switch (hitData.hitDirection) {
        case HitDirection::Horizontal: fighter.PlayAnimation(AnimationIndex::HIT_NORMAL_1); break;
        case HitDirection::Vertical: fighter.PlayAnimation(AnimationIndex::HIT_NORMAL_0); break;
        case HitDirection::None: break;  // a push without a flinch keeps whatever the body was doing
    }
    PushAway(fighter);
}

void HitReactionRun::AdvanceKnockBack(BaseCharacter& fighter) {
    const float dt = fighter.engine().Time().deltaTime;
    if (_runStateTime < hitData.moveTime) {
        // Moves before slowing down, so the first frame gets the full push force.
        if (FighterMoveController2D* mover = fighter.moveHandler.Get()) mover->move(hitDirection * _hitSpeed * dt);
        SlowDown(dt);
    }
    // Keeps counting after the push ends, because StunOver compares this clock with `stunTime`.
    _runStateTime += dt;
}

void HitReactionRun::StartFlight(BaseCharacter& fighter) {
    // A flying fighter invites the opponent's teleport strike until it lands.
    fighter.canBeDashAtk = true;
    fighter.ForceFacingEnemy();
    fighter.PlayAnimation(AnimationIndex::HIT_HARD);
    PlayerMoveFx::RunTrail(fighter);
    PushAway(fighter);
}

void HitReactionRun::RestartFlight(BaseCharacter& fighter) {
    fighter.ForceFacingEnemy();
    PlayerMoveFx::RunTrail(fighter);
    fighter.PlayAnimation(AnimationIndex::HIT_HARD);
    fighter.UpdateFacingEnemy();
    PushAway(fighter);
}

void HitReactionRun::AdvanceFlight(BaseCharacter& fighter) {
    const float dt = fighter.engine().Time().deltaTime;
    if (_runStateTime < hitData.moveTime) {
        if (FighterMoveController2D* mover = fighter.moveHandler.Get()) {
            // Bounces turn the direction before the move below, so this frame's step already heads
            // the new way.
            if (mover->hitWall()) hitDirection.x = -hitDirection.x;
            if (mover->hitSky()) hitDirection.y = -hitDirection.y;
            if (mover->becameGroundedThisFrame()) {
                // Landing ends the sideways travel; only the vertical part of the push remains.
                hitDirection.x = 0.0f;
                PlayerReactionFx::SmashOnGround(fighter);
                fighter.canBeDashAtk = false;
            }
            mover->move(hitDirection * _hitSpeed * dt);
        }
        SlowDown(dt);
    } else {
        // Reached on every frame past `moveTime`, so StopTrail must tolerate repeated calls.
        PlayerMoveFx::StopTrail(fighter);
    }
    _runStateTime += dt;
}

void HitReactionRun::LeaveFlight(BaseCharacter& fighter) {
    // Needed as well as the landing case, since the state can be left before touching the ground.
    fighter.canBeDashAtk = false;
    PlayerMoveFx::StopTrail(fighter);
}

}  // namespace aura
