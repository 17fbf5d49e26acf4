#pragma once
// How a fighter deals and takes hits, the same for both fighters: melee contact from the attack
// collider, and every hit that reaches a fighter (melee, blasts, beams): block, counter, damage, the
// knock-back reaction, and the camera shake and haptic pulse of a hit with a direction. Only the damage
// differs: each fighter applies its own damage rule.
#include "core/engine_names.hpp"
#include "data/hit_data.hpp"

namespace aura {

class BaseCharacter;

/// Stateless; both fighters' hitOpponent and OnGetHit forward here. Either call may end the fight (a
/// hit that empties HP runs OnDead, which blocks the reaction's state change).
class FighterHitRules {
public:
    /// The attacker side: deals the hit of `attacker.currentHitDataIndex` at `position` to the
    /// opponent. Nothing when there is no opponent or the level has no such hit.
    static void HitOpponent(BaseCharacter& attacker, Vec3 position);
    /// The defender side: `defender` takes `hit` at `position`. `Fighter` is PlayerControl or
    /// NpcControl, whose block, counter and reaction states the rules drive.
    template <typename Fighter>
    static void GetHit(Fighter& defender, const HitData& hit, Vec3 position);
};

}  // namespace aura
