#pragma once
// The knock-out both fighters share: a fighter that dies in the air is thrown away from the opponent
// and falls, drifting to a stop; on the ground it smashes down and the HUD shows the knock-out.
#include "fighter/fall_run.hpp"

namespace aura {

/// A base of both fighters' dead states; the state passes its own fighter to every call.
class KnockOutRun : public FallRun {
public:
    /// Horizontal slow-down (units/s per second) of the drift.
    float friction = 300.0f;

protected:
    KnockOutRun() : FallRun(900.0f) {}
    ~KnockOutRun() = default;

    /// On the ground: the landing at once. In the air: the trail, "Hit_die" and the throw.
    void EnterKnockOut(BaseCharacter& fighter);
    /// One frame of the fall; the landing on the frame it reaches the ground.
    void AdvanceKnockOut(BaseCharacter& fighter);

private:
    /// The smash onto the ground, then the HUD's knock-out display.
    static void Land(BaseCharacter& fighter);
};

}  // namespace aura
