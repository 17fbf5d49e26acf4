#include "fighter/npc_damage.hpp"

#include <cstdint>

#include "platform/storage/key_value_store.hpp"

namespace aura {

namespace {

// The booster's 1.3 as a fraction, so halves are exact halves: in binary floating point 1.3 x 5 lands
// a hair off 6.5 and would round the wrong way.
constexpr std::int64_t kBoostNumerator = 13;
constexpr std::int64_t kBoostDenominator = 10;

/// num / den (den > 0) to the nearest integer, halves to the even neighbour.
std::int64_t DivideRoundHalfEven(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {  // floor division, so the remainder is in [0, den)
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) q += 1;
    return q;
}

}  // namespace

int NpcDamageTaken(Engine& engine, int dame) {
    if (engine.Storage().GetInt(kBoostPowerKey, 0) != 1) return dame;
    return static_cast<int>(DivideRoundHalfEven(static_cast<std::int64_t>(dame) * kBoostNumerator, kBoostDenominator));
}

void OnGetDame(BaseCharacter& npc, int dame) {
    // Hits still arriving after the knock-out (a beam's later hits) must not end the fight again: a
    // second OnDead would call in a second survival enemy or end the fight twice.
    if (npc.trainingMode || npc.isDead()) return;
    npc.SetHP(npc.HP() - NpcDamageTaken(npc.engine(), dame));
}

}  // namespace aura
