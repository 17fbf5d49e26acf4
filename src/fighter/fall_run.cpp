/*
 * Moves a beaten or victorious fighter down through its mover one frame at a time, keeping the
 * speed in _velocity between calls.
 */
#include "fighter/fall_run.hpp"

#include <algorithm>

#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"

namespace aura {

FallRun::Fall FallRun::FallStep(BaseCharacter& fighter, float friction) {
    FighterMoveController2D* mover = fighter.moveHandler.Get();
    if (!mover) return Fall::Resting;
    // Tested before isGrounded, which would otherwise answer Resting and hide the landing frame.
    if (mover->becameGroundedThisFrame()) return Fall::Landed;
    if (mover->isGrounded()) return Fall::Resting;
    const float dt = fighter.engine().Time().deltaTime;
    _velocity.y -= gravity * dt;
    const float slowDown = friction * dt;
    // Clamping at 0 stops friction from reversing the drift: speed 1 with a slowdown of 1.2 gives
    // 0, not -0.2.
    _velocity.x = _velocity.x > 0.0f ? std::max(0.0f, _velocity.x - slowDown) : std::min(0.0f, _velocity.x + slowDown);
    mover->move(_velocity * dt);
    _velocity = mover->velocity;
    return Fall::Airborne;
}

}  // namespace aura
