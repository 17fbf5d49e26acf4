#pragma once
// What the player's fighter needs to know of the match flow when it is set up: the mode and the HP a
// survival run carries over. The match flow lives above the fighters, so the fight controller copies
// these values into the fighter before InitFighter.
#include "fighter/game_mode.hpp"

namespace aura {

struct FightEntry {
    GameMode gameMode = GameMode::ARCADE;
    /// The player's HP at the end of the last won fight; a survival fight starts with it when above 0.
    int currentHP = 0;
    /// The HP booster of this fight doubles the carried-over HP.
    bool BoostHp = false;
};

}  // namespace aura
