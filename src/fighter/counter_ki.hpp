#pragma once
// The counter stance's projectile: flies like the energy blast but stops at the first thing it
// touches, scenery included, after dealing its hit.
#include "fighter/ki_blast.hpp"

namespace aura {

/// On the root of the "fx_counter_ki" template, beside a BoxCollider2D. Carries the owner's
/// counter-attack hit.
class CounterKi : public KiBlast {
protected:
    HitDataIndexName HitIndex() const override { return HitDataIndexName::COUNTER_ATK; }
    /// Removes a blast it meets or hits a hurt box it meets, then goes back to the pool either way.
    void OnTouch(GameObject& other) override;
};

}  // namespace aura
