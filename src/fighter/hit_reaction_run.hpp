#pragma once
// The two hit reactions both fighters share: the normal knock-back straight away from the opponent,
// and the hard flight that bounces off the stage's walls and sky and smashes into the ground. Each
// fighter's reaction state adds its own choice of what follows the stun.
#include "core/engine_names.hpp"
#include "data/hit_data.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' hit-normal and hit-hard states (each uses its own reaction's calls); the
/// state passes its own fighter to every call.
class HitReactionRun {
public:
    /// The hit being suffered; the hit rules write it before entering or reloading the state.
    HitData hitData;
    Vec2 hitDirection;
    float _runStateTime = 0.0f;
    float _hitSpeed = 0.0f;

protected:
    HitReactionRun() = default;
    ~HitReactionRun() = default;
    HitReactionRun(const HitReactionRun&) = delete;
    HitReactionRun& operator=(const HitReactionRun&) = delete;

    /// The normal reaction (re)starts: faces the opponent, flinches by the hit's direction (a hit
    /// without one keeps the current animation) and is pushed away from the opponent.
    void StartKnockBack(BaseCharacter& fighter);
    /// One frame of the push (the plain mover, which may carry the fighter through the opponent).
    void AdvanceKnockBack(BaseCharacter& fighter);

    /// The hard flight begins: the fighter is open to the opponent's teleport until it lands.
    void StartFlight(BaseCharacter& fighter);
    /// A further hard hit: the flight starts over, the teleport opening left as it is.
    void RestartFlight(BaseCharacter& fighter);
    /// One frame of the flight: bounces, the landing, the push; the trail stops after `moveTime`.
    void AdvanceFlight(BaseCharacter& fighter);
    /// Closes the teleport opening and stops the trail.
    void LeaveFlight(BaseCharacter& fighter);

    bool StunOver() const { return _runStateTime > hitData.stunTime; }

private:
    /// Away from the opponent, at the hit's push force, from the start of the clock.
    void PushAway(BaseCharacter& fighter);
    /// The push speed's per-second decay by the hit's friction, stopping at 0.
    void SlowDown(float dt);
};

}  // namespace aura
