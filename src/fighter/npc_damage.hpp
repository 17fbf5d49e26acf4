#pragma once
// The damage the computer fighter takes: the player's power booster makes every hit on it 30 % harder.
#include <string_view>

#include "fighter/base_character.hpp"

namespace aura {

/// Stored flag of the player's power booster (1 = active), written by the booster screens.
inline constexpr std::string_view kBoostPowerKey = "UPPOWER";

/// `dame` scaled by the power booster: x 1.3 while "UPPOWER" is 1 in `engine`'s storage, else x 1.0,
/// rounded to the nearest integer with halves going to the even neighbour (6.5 -> 6, 19.5 -> 20).
int NpcDamageTaken(Engine& engine, int dame);

/// The computer fighter's damage rule: its HP drops by NpcDamageTaken, except in a training fight or once
/// it is knocked out. The computer fighter calls this from its own OnGetDame; a drop to 0 runs its OnDead
/// through SetHP.
void OnGetDame(BaseCharacter& npc, int dame);

}  // namespace aura
