#pragma once
// What the story screens show of a fighter: its name, its base power level's maximum HP and KI, and the
// rig and skin its figure wears. Read from the fighter table and the fighter's first combat data.
#include <string>

#include "core/engine_names.hpp"

namespace aura {

class FightFigure;

struct StoryFighterInfo {
    /// False when the roster has no such fighter; the texts are then empty or kUnknownStat.
    bool found = false;
    std::string name;
    /// kUnknownStat when the base combat data cannot be read.
    std::string maxHP;
    std::string maxKI;
    std::string body;
    std::string skin;

    static constexpr const char* kUnknownStat = "?";
};

/// Fighter `fighter` of the loaded roster. A missing roster or fighter is logged; unreadable combat data
/// is logged by its loader, and the figure then wears the default body.
StoryFighterInfo DescribeStoryFighter(Engine& engine, int fighter);

/// The save record's lastHeroChoose when that fighter is unlocked. Otherwise fighter 0, which becomes
/// lastHeroChoose: locked fighters cannot be taken into story mode, and a trial elsewhere may have left
/// one there. 0 before the player data is loaded.
int StoryHero();

/// `info`'s look on `figure`, when there is a figure and a fighter.
void WearStoryFighter(FightFigure* figure, const StoryFighterInfo& info);

}  // namespace aura
