/*
 * Turns a fighter index into the texts and look the story screens show, and settles which fighter
 * the player brings. Name and skin come from the fighter table, while stats and body come from the
 * first entry of that fighter's level data. A failed lookup still returns a result that can be
 * shown, and WearStoryFighter does nothing for a fighter that was not found.
 */
#include "menus/story_fighter_info.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "battle/fight_figure.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"

namespace aura {

StoryFighterInfo DescribeStoryFighter(Engine& engine, int fighter) {
    StoryFighterInfo info;
    info.maxHP = StoryFighterInfo::kUnknownStat;
    info.maxKI = StoryFighterInfo::kUnknownStat;
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    if (!table || fighter < 0 || fighter >= static_cast<int>(table->records.size())) {
        platform::Log::Error("Story screens: no fighter " + std::to_string(fighter) + " in the fighter table");
        return info;
    }
    const ConfigFighterRecord& record = table->records[static_cast<std::size_t>(fighter)];
    info.found = true;
    info.name = record.name;
    info.skin = record.skin_name;
    // Set before the combat data is read, so both the empty level list and a failed load leave a
    // body to wear.
    info.body = std::string(CharacterInfo::kDefaultBody);
    const std::vector<std::string> levels = record.GetLevelData();
    if (levels.empty()) return info;
    if (const std::optional<CharacterInfo> base = CharacterInfo::Load(engine.Assets(), levels.front())) {
        info.maxHP = std::to_string(base->maxHP);
        // KI is rounded to the nearest whole number for display: 99.5 reads "100".
        info.maxKI = std::to_string(std::lround(base->maxKI));
        info.body = base->body;
    }
    return info;
}

int StoryHero() {
    DataManager* data = DataManager::I();
    if (!data->saveData) return 0;
    // A reference, so the fallback below changes the save record itself and not a local copy.
    int& hero = data->saveData->lastHeroChoose;
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    const bool known = table && hero >= 0 && hero < static_cast<int>(table->records.size());
    if (!known || !data->IsUnlockCharacter(table->records[static_cast<std::size_t>(hero)].name)) {
        // Fighter 0 is the fallback even if its own unlock check fails, so that case passes
        // without a warning.
        if (hero != 0) platform::Log::Warning("Story screens: fighter " + std::to_string(hero) +
                                              " is not unlocked; the story takes fighter 0");
        hero = 0;
    }
    return hero;
}

void WearStoryFighter(FightFigure* figure, const StoryFighterInfo& info) {
    if (figure && info.found) figure->Wear(info.body, info.skin);
}

}  // namespace aura
