#pragma once
// The victory both fighters share: the fighter stops turning to the fallen opponent, settles on the
// ground and poses. Each fighter's win state records the outcome its own way.
#include "fighter/fall_run.hpp"

namespace aura {

/// A base of both fighters' win states; the state passes its own fighter to every call.
class VictoryRun : public FallRun {
protected:
    VictoryRun() : FallRun(500.0f) {}
    ~VictoryRun() = default;

    /// Poses at once on the ground, else shows the way down.
    void EnterVictory(BaseCharacter& fighter);
    /// One frame of the fall; the pose on the frame it reaches the ground.
    void AdvanceVictory(BaseCharacter& fighter);
};

}  // namespace aura
