#pragma once
// The fall of a fighter whose fight is over, shared by the knock-out and the victory of both fighters:
// under its own gravity until the mover finds the ground.
#include "core/engine_names.hpp"

namespace aura {

class BaseCharacter;

/// A base of the knock-out and victory runs; the state passes its own fighter to every call.
class FallRun {
public:
    /// Downward acceleration of the fall (units/s per second).
    float gravity = 0.0f;
    /// Starts at zero; afterwards what the mover last made of the fall.
    Vec2 _velocity;

protected:
    enum class Fall { Airborne, Landed, Resting };

    explicit FallRun(float fallGravity) : gravity(fallGravity) {}
    ~FallRun() = default;
    FallRun(const FallRun&) = delete;
    FallRun& operator=(const FallRun&) = delete;

    /// One frame. Landed on the frame the mover first finds the ground (nothing moves), Resting on it
    /// afterwards, and in the air a fall step whose horizontal speed slows toward 0 by `friction`
    /// units/s per second (either sign, stopping at 0). A fighter without a mover rests.
    Fall FallStep(BaseCharacter& fighter, float friction);
};

}  // namespace aura
