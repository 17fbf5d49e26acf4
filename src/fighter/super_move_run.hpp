#pragma once
// The strong dash attack both fighters make: a fast push at the opponent that, once it connects, turns
// into a strong hit whose length counts from the connection. Each fighter's state adds its own ending.
#include "core/engine_names.hpp"
#include "data/super_move_data.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' super-move states; the state passes its own fighter to every call.
class SuperMoveRun {
public:
    SuperMoveData stateData;
    float _runStateTime = 0.0f;
    float _pushSpeed = 0.0f;
    Vec2 _atkDirection;
    bool _isHitOP = false;

protected:
    SuperMoveRun() = default;
    ~SuperMoveRun() = default;
    SuperMoveRun(const SuperMoveRun&) = delete;
    SuperMoveRun& operator=(const SuperMoveRun&) = delete;

    void LoadDash(const BaseCharacter& fighter);
    /// Resets the run, aims the push, plays the dash with its trail, sound and a short camera shake.
    void BeginDash(BaseCharacter& fighter);
    /// The connection: restarts the clock and plays the strong hit.
    void Connect(BaseCharacter& fighter);
    /// One frame of the push (until it connects or its `moveTime` is over), then the clock.
    void AdvanceDash(BaseCharacter& fighter);
    /// Past `endAtkTime` after a connection, past `endMoveTime` without one.
    bool DashOver() const;
};

}  // namespace aura
