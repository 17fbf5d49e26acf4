/*
 * Carries the two demo commands from parsed options to an exit code, with results on standard
 * output and failures on standard error. A single fight prints its events as they happen and its
 * result at the end; the survey collects one row per difficulty and prints the table only when all
 * have been played.
 */
#include "app/demo_runner.hpp"

#include <cstdio>
#include <random>
#include <vector>

#include "app/demo_survey.hpp"
#include "platform/system/log.hpp"

namespace aura {
namespace {

// Text beyond 255 characters is cut. The values pass through C variable arguments, so they must
// match the format and be plain types: a string goes in as c_str().
std::string Printed(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

void Quieten() {
    // The demo's own lines are the output; the engine's notes would bury them (errors still show).
    platform::Log::SetQuiet(true);
}

std::string SkillText(const AutopilotSkill& skill) {
    return Printed("reaction %.2f s, mistakes %d%%, blocks %d%%, %.0f taps/s in a clash", skill.reactionTime,
                   skill.mistakeRate, skill.blockRate, skill.mashRate);
}

}  // namespace

std::string DemoResultLine(const DemoResult& r) {
    const std::string tail = Printed("HP left %d/%d vs %d/%d; hits dealt %d vs %d", r.player.hp, r.player.maxHp,
                                     r.computer.hp, r.computer.maxHp, r.player.hitsDealt, r.computer.hitsDealt);
    // Tested before the winner is chosen, because playerWon is also false in an undecided fight
    // and would name the computer.
    if (!r.decided) return Printed("Result: no winner after %.1f s; ", r.fightTime) + tail;
    const std::string& winner = r.playerWon ? r.player.name : r.computer.name;
    return Printed("Result: %s (%s) wins in %.1f s; ", winner.c_str(), r.playerWon ? "player" : "computer", r.fightTime) + tail;
}

int RunDemo(const CommandLine& options) {
    Quieten();
    // The heading prints the seed, so a fight started with a fresh one can be played again.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    DemoSetup setup;
    setup.difficulty = options.difficulty.value_or(GameDifficult::EASY);
    const std::unique_ptr<Engine> engine = DemoFight::MakeEngine(seed);
    std::string error;
    const auto announce = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    // Declared after the engine and so destroyed before it, as the fight keeps a reference to it.
    const std::unique_ptr<DemoFight> fight = DemoFight::Build(*engine, setup, announce, error);
    if (!fight) {
        std::fprintf(stderr, "aura-clash: the demo fight could not be built: %s\n", error.c_str());
        return 1;
    }
    // The lineup is known only once the fight is built; printing it before Play puts the heading
    // above the event lines.
    const DemoLineup& lineup = fight->Lineup();
    std::printf("Demo fight, seed %llu, %s: %s (player, autopilot) vs %s (computer, AI level %d) at %s\n",
                static_cast<unsigned long long>(seed), std::string(GameDifficultName(setup.difficulty)).c_str(),
                lineup.playerName.c_str(), lineup.npcName.c_str(), lineup.aiLevel, lineup.stageName.c_str());
    const DemoResult result = fight->Play();
    std::printf("%s\n", DemoResultLine(result).c_str());
    return 0;
}

int RunDemoSurvey(const CommandLine& options) {
    Quieten();
    const std::uint64_t firstSeed = options.seed.value_or(1);
    std::vector<GameDifficult> difficulties{GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD,
                                            GameDifficult::HELL};
    if (options.difficulty) difficulties = {*options.difficulty};
    const AutopilotSkill skill;
    // The last seed is inclusive: 20 fights from seed 1 use seeds 1 to 20.
    std::printf("Demo survey: %d fights per difficulty, seeds %llu to %llu; autopilot %s\n", options.fights,
                static_cast<unsigned long long>(firstSeed),
                static_cast<unsigned long long>(firstSeed + static_cast<std::uint64_t>(options.fights) - 1),
                SkillText(skill).c_str());
    // Shows the heading before the long run starts, even when standard output is buffered.
    std::fflush(stdout);
    std::vector<DemoSurveyRow> rows;
    for (const GameDifficult difficulty : difficulties) {
        DemoSurveyRow row;
        std::string error;
        // One failed fight ends the whole survey without a table, dropping rows already finished
        // for earlier difficulties.
        if (!DemoSurvey::Run(difficulty, options.fights, firstSeed, skill, row, error)) {
            std::fprintf(stderr, "aura-clash: a demo fight could not be built: %s\n", error.c_str());
            return 1;
        }
        rows.push_back(row);
    }
    std::fputs(DemoSurvey::Table(rows).c_str(), stdout);
    return 0;
}

}  // namespace aura
