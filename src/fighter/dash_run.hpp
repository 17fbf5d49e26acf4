#pragma once
// The teleport that both fighters share: vanish, reappear at a random spot beside the opponent and
// strike with the teleport attack that fits the side it came from.
#include "data/dash_state_data.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' dash states; the state passes its own fighter to every call.
class DashRun {
public:
    DashStateData stateData;
    float _runStateTime = 0.0f;
    bool isAtk = false;

protected:
    DashRun() = default;
    ~DashRun() = default;
    DashRun(const DashRun&) = delete;
    DashRun& operator=(const DashRun&) = delete;

    /// The dash record of the fighter's current level.
    void LoadDash(const BaseCharacter& fighter);
    /// Only while the opponent is open to it (charging a beam, reeling from a hard hit) and KI pays for it.
    bool DashAllowed(const BaseCharacter& fighter) const;
    /// The entry steps, also run for a chained teleport: the vanish animation and sound, and its KI cost.
    void StartDash(BaseCharacter& fighter);
    /// One frame: after `waitTime` the fighter reappears beside the opponent and strikes, once per dash.
    void AdvanceDash(BaseCharacter& fighter);
};

}  // namespace aura
