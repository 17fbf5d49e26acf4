/*
 * Turns the shipped tables and a random source into one lineup. Every table is checked before the
 * first random number is taken, so a failed draw leaves the source untouched.
 */
#include "app/demo_lineup.hpp"

#include <vector>

namespace aura {

std::optional<DemoLineup> DemoLineup::Draw(platform::RandomSource& random, const ConfigFighter& fighters,
                                           const ConfigBattleMap& stages, const ConfigAI& ai, GameDifficult difficulty,
                                           std::string& error) {
    // Holds table indexes, not records, so skipping a fighter keeps the others' indexes valid:
    // with record 1 of 0 to 3 marked, the roster is 0, 2, 3.
    std::vector<int> roster;
    for (int i = 0; i < static_cast<int>(fighters.records.size()); ++i) {
        if (fighters.records[static_cast<std::size_t>(i)].price_type != CurrencyType::COMMING_SOON) roster.push_back(i);
    }
    if (roster.size() < 2) {
        error = "the fighter table has fewer than two fighters to choose from";
        return std::nullopt;
    }
    if (stages.records.empty()) {
        error = "the stage table is empty";
        return std::nullopt;
    }
    const std::vector<ConfigAIRecord> levels = ai.GetAiLevel(static_cast<int>(difficulty));
    if (levels.empty()) {
        error = "the AI table has no record for that difficulty";
        return std::nullopt;
    }

    DemoLineup lineup;
    // Erasing the pick keeps the second fighter different from the first; the index is copied out
    // beforehand because erase invalidates the iterator.
    const auto take = [&](std::vector<int>& from) {
        const auto at = from.begin() + random.Range(0, static_cast<int>(from.size()));
        const int index = *at;
        from.erase(at);
        return index;
    };
    lineup.player = take(roster);
    lineup.npc = take(roster);
    lineup.stage = random.Range(0, static_cast<int>(stages.records.size()));
    // Drawn last, so the number of AI records a difficulty has cannot shift the fighters or stage
    // a seed gives.
    lineup.aiLevel = levels[static_cast<std::size_t>(random.Range(0, static_cast<int>(levels.size())))].id;
    lineup.playerName = fighters.records[static_cast<std::size_t>(lineup.player)].name;
    lineup.npcName = fighters.records[static_cast<std::size_t>(lineup.npc)].name;
    const ConfigBattleMapRecord& stage = stages.records[static_cast<std::size_t>(lineup.stage)];
    lineup.stageName = stage.name;
    lineup.stageAsset = stage.stage_asset;
    return lineup;
}

}  // namespace aura
