#pragma once
// How the player's fighter deals and takes hits: melee contact from its attack collider, and every hit
// that reaches it (melee, blasts, beams): block, counter, damage, the knock-back reaction, and the
// camera shake and haptic pulse of a hit with a direction.
#include "core/engine_names.hpp"
#include "data/hit_data.hpp"

namespace aura {

class PlayerControl;

/// Stateless; PlayerControl's hitOpponent and OnGetHit forward here. Either call may end the fight (a
/// hit that empties HP runs OnDead, which blocks the reaction's state change).
class PlayerHitRules {
public:
    /// The attacker side: deals the hit of `attacker.currentHitDataIndex` at `position` to the
    /// opponent. Nothing when there is no opponent or the level has no such hit.
    static void HitOpponent(PlayerControl& attacker, Vec3 position);
    /// The defender side: `defender` takes `hit` at `position`.
    static void GetHit(PlayerControl& defender, const HitData& hit, Vec3 position);
    /// The player's damage rule: HP drops by `dame`, except in a training fight.
    static void TakeDamage(PlayerControl& defender, int dame);
};

}  // namespace aura
