/*
 * Plays a batch of fights one after another and adds their results into a row, then formats rows
 * as text. Rows hold only sums and the longest time; means and percentages are worked out when the
 * table is written.
 */
#include "app/demo_survey.hpp"

#include <algorithm>
#include <cstdio>

#include "app/command_line.hpp"
#include "app/demo_fight.hpp"
#include "platform/engine/engine.hpp"

namespace aura {

bool DemoSurvey::Run(GameDifficult difficulty, int fights, std::uint64_t firstSeed, const AutopilotSkill& skill,
                     DemoSurveyRow& row, std::string& error) {
    // Clears whatever the caller's row held. After a failure it keeps the sums of the fights
    // played before it.
    row = DemoSurveyRow{.difficulty = difficulty};
    for (int i = 0; i < fights; ++i) {
        const std::unique_ptr<Engine> engine = DemoFight::MakeEngine(firstSeed + static_cast<std::uint64_t>(i));
        DemoSetup setup;
        setup.difficulty = difficulty;
        setup.skill = skill;
        const std::unique_ptr<DemoFight> fight = DemoFight::Build(*engine, setup, nullptr, error);
        if (!fight) return false;
        const DemoResult result = fight->Play();
        ++row.fights;
        // Needs both tests, since an undecided fight also has playerWon false. The same fight can
        // count as a time-out as well.
        row.computerWins += result.decided && !result.playerWon ? 1 : 0;
        row.timeOuts += result.timeCalled ? 1 : 0;
        row.totalTime += result.fightTime;
        row.longest = std::max(row.longest, result.fightTime);
        row.playerHits += result.player.hitsDealt;
        row.computerHits += result.computer.hitsDealt;
    }
    return true;
}

std::string DemoSurvey::Table(const std::vector<DemoSurveyRow>& rows) {
    std::string text = "difficulty  fights  computer wins  mean length  longest  time-outs  mean hits (autopilot / computer)\n";
    for (const DemoSurveyRow& row : rows) {
        // At least 1, so a row without fights shows zeros instead of dividing by zero; as a double
        // it keeps fractions, so 3 wins in 4 fights give 75%.
        const double n = std::max(1, row.fights);
        char line[160];
        std::snprintf(line, sizeof line, "%-10s  %6d  %12.0f%%  %9.1f s  %5.1f s  %9d  %15.1f / %.1f\n",
                      std::string(GameDifficultName(row.difficulty)).c_str(), row.fights, 100.0 * row.computerWins / n,
                      row.totalTime / n, row.longest, row.timeOuts, static_cast<double>(row.playerHits) / n,
                      static_cast<double>(row.computerHits) / n);
        text += line;
    }
    return text;
}

}  // namespace aura
