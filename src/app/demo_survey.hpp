#pragma once
// Many demo fights at one difficulty, summed up: how often the computer wins, how long fights last and
// how many blows land. Play-testers compare the rows to tune the AI table.
#include <cstdint>
#include <string>
#include <vector>

#include "data/currency_type.hpp"
#include "fighter/autopilot.hpp"

namespace aura {

/// The sums of one difficulty's fights.
struct DemoSurveyRow {
    GameDifficult difficulty = GameDifficult::EASY;
    int fights = 0;
    int computerWins = 0;  ///< a fight cut off by the frame cap is no one's win
    int timeOuts = 0;      ///< time was called before a knock-out
    double totalTime = 0.0;
    double longest = 0.0;
    long long playerHits = 0;
    long long computerHits = 0;
};

class DemoSurvey {
public:
    /// Plays `fights` demo fights at `difficulty` with the seeds `firstSeed`, `firstSeed` + 1, ..., each
    /// in an engine of its own, so seed n draws the same two fighters and stage at every difficulty.
    /// False, with `error` set, when a fight cannot be built.
    static bool Run(GameDifficult difficulty, int fights, std::uint64_t firstSeed, const AutopilotSkill& skill,
                    DemoSurveyRow& row, std::string& error);
    /// The rows as a text table, one line per row under a header, each line ending in a line break.
    static std::string Table(const std::vector<DemoSurveyRow>& rows);
};

}  // namespace aura
