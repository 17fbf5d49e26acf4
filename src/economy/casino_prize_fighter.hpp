#pragma once
// Which fighter the lucky spin's fighter slot offers: the next of CasinoRewardTable::kPrizeFighters
// after the one last won there, passing over any the player already owns (bought in the shop, say),
// or none once all of them are owned. Stateless; needs the fighter table and the save record for the
// answers about ownership. Main thread only.
#include "data/config_fighter.hpp"

namespace aura {

class CasinoPrizeFighter {
public:
    /// The roster's record of fighter `fighter`, or null (no roster, or no such fighter).
    static const ConfigFighterRecord* Record(int fighter);
    /// Whether the player owns `fighter`. A fighter the roster does not hold cannot be won, so it
    /// counts as owned.
    static bool IsOwned(int fighter);
    /// The prize fighter after `lastWon` (the stored last win, 0 before any), or
    /// CasinoRewardTable::kNoPrizeFighter when it and every later one of the sequence are owned.
    static int Resolve(int lastWon);
};

}  // namespace aura
