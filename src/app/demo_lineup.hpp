#pragma once
// Who fights whom, where and how hard in a demo fight: drawn from the shipped tables by the engine's
// random source, so a seed names one lineup.
#include <optional>
#include <string>

#include "data/config_ai.hpp"
#include "data/config_battle_map.hpp"
#include "data/config_fighter.hpp"
#include "data/currency_type.hpp"
#include "platform/system/random_source.hpp"

namespace aura {

/// Indexes into the tables it was drawn from, with the names a viewer reads.
struct DemoLineup {
    int player = 0;   ///< fighter-table index of the autopilot's fighter
    int npc = 0;      ///< fighter-table index of the computer's fighter, never the same as `player`
    int stage = 0;    ///< stage-table index
    int aiLevel = 0;  ///< key of the computer's record in the AI table
    std::string playerName;
    std::string npcName;
    std::string stageName;
    std::string stageAsset;

    /// Draws two different fighters that are not marked as coming soon, a stage and one AI record of
    /// `difficulty`, in that order. None, with `error` set to one plain sentence, when a table has too
    /// little to draw from.
    static std::optional<DemoLineup> Draw(platform::RandomSource& random, const ConfigFighter& fighters,
                                          const ConfigBattleMap& stages, const ConfigAI& ai, GameDifficult difficulty,
                                          std::string& error);
};

}  // namespace aura
