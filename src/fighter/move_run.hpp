#pragma once
// Free eight-way flight that both fighters share: the speed eases toward the wanted direction, the move
// is clamped to the stage, and the fighter faces the opponent, plays its flight animation and kicks up
// dust. The player steers it with the stick, the computer with the direction its decision-maker writes.
#include "core/engine_names.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' move states; the state passes its own fighter to every call.
class MoveRun {
public:
    Vec2 _velocity;
    /// How fast the velocity eases toward the target (per second).
    float smoothedMovementFactor = 20.0f;
    Vec2 moveSpeed;
    /// Time until the next dust puff may spawn.
    float timeSpamFX = 0.0f;

protected:
    /// `initialSpeed` holds until the first level loads.
    explicit MoveRun(Vec2 initialSpeed = {}) : moveSpeed(initialSpeed) {}
    ~MoveRun() = default;
    MoveRun(const MoveRun&) = delete;
    MoveRun& operator=(const MoveRun&) = delete;

    /// The speeds of the fighter's current level.
    void LoadMove(const BaseCharacter& fighter);
    /// One frame of flight along `direction` (a unit vector or zero): speed, move, facing, animation,
    /// dust and the landing puff.
    void Fly(BaseCharacter& fighter, Vec2 direction);
    /// The flight animation for `direction`, with forward dust or back smoke on the ground.
    void PlayMoveAnimation(BaseCharacter& fighter, Vec2 direction);

private:
    void SpawmMoveForwardFX(BaseCharacter& fighter, bool isFlip);
    void SpawmMoveBackFX(BaseCharacter& fighter);
};

}  // namespace aura
