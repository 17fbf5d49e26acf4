#pragma once
// What a fighter needs to know of the match flow when it is set up: the mode, the HP a survival run
// carries over, the computer's AI level, and the calls by which a fight's outcome reaches the
// match. The match flow lives above the fighters, so the fight controller fills this in before
// InitFighter.
#include <functional>

#include "match/game_mode.hpp"

namespace aura {

struct FightEntry {
    GameMode gameMode = GameMode::ARCADE;
    /// The player's HP at the end of the last won fight; a survival fight starts with it when above 0.
    int currentHP = 0;
    /// The HP booster of this fight doubles the carried-over HP.
    bool BoostHp = false;
    /// Key of the computer fighter's record in the AI table.
    int enemyAILevel = 0;
    /// Survival: whether the run has no enemy left to send. Empty answers true (the run is over).
    std::function<bool()> CheckEndSurvivalMode;
    /// Records the match's outcome for the player (the match flow's `isWin`). Empty records nothing.
    std::function<void(bool)> setPlayerWin;
    /// Records the HP the player's fighter has left at its win (the match flow's `currentHP`). Empty
    /// records nothing.
    std::function<void(int)> setCurrentHP;
};

}  // namespace aura
