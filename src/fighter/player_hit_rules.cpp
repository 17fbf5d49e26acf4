#include "fighter/player_hit_rules.hpp"

#include "fighter/fighter_hit_rules.hpp"
#include "fighter/player_control.hpp"

namespace aura {

void PlayerHitRules::HitOpponent(PlayerControl& attacker, Vec3 position) {
    FighterHitRules::HitOpponent(attacker, position);
}

void PlayerHitRules::GetHit(PlayerControl& defender, const HitData& hit, Vec3 position) {
    FighterHitRules::GetHit(defender, hit, position);
}

void PlayerHitRules::TakeDamage(PlayerControl& defender, int dame) {
    // Hits still arriving after the knock-out (a beam's later hits) must not end the fight again.
    if (defender.trainingMode || defender.isDead()) return;
    defender.SetHP(defender.HP() - dame);
}

}  // namespace aura
