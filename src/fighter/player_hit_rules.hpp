#pragma once
// The player's side of the hit rules: its damage rule, and the entry points PlayerControl forwards to.
// The rules themselves are the same for both fighters (FighterHitRules).
#include "core/engine_names.hpp"
#include "data/hit_data.hpp"

namespace aura {

class PlayerControl;

/// Stateless. Either hit call may end the fight (a hit that empties HP runs OnDead, which blocks the
/// reaction's state change).
class PlayerHitRules {
public:
    /// The attacker side: FighterHitRules::HitOpponent.
    static void HitOpponent(PlayerControl& attacker, Vec3 position);
    /// The defender side: FighterHitRules::GetHit with the player's states and damage rule.
    static void GetHit(PlayerControl& defender, const HitData& hit, Vec3 position);
    /// The player's damage rule: HP drops by `dame`, except in a training fight or once knocked out.
    static void TakeDamage(PlayerControl& defender, int dame);
};

}  // namespace aura
