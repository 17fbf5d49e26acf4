// The demo options as the command line reads them.
#include <gtest/gtest.h>

#include "app/command_line.hpp"

namespace aura {
namespace {

using Action = ParseResult::Action;

TEST(DemoOptionsTest, DemoTakesASeedAndADifficultyInAnyCase) {
    struct Case {
        std::vector<std::string> args;
        // Empty means that no difficulty was given: the parser leaves it unset and does not fill
        // in a level.
        std::optional<GameDifficult> difficulty;
    };
    const std::vector<Case> cases = {
        {{"--demo"}, std::nullopt},
        {{"--demo", "--difficulty", "easy"}, GameDifficult::EASY},
        {{"--demo", "--difficulty", "Medium"}, GameDifficult::MEDIUM},
        {{"--demo", "--difficulty", "HARD", "--seed", "9"}, GameDifficult::HARD},
        {{"--demo-survey", "--difficulty", "hell"}, GameDifficult::HELL},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        ASSERT_EQ(r.action, Action::Run) << r.text;
        EXPECT_EQ(r.options.difficulty, c.difficulty) << c.args.back();
    }
    const ParseResult seeded = ParseCommandLine({"--demo", "--seed", "9"});
    EXPECT_TRUE(seeded.options.demo);
    EXPECT_EQ(seeded.options.seed, 9u);
}

TEST(DemoOptionsTest, TheSurveyCountsFightsPerDifficulty) {
    EXPECT_EQ(ParseCommandLine({"--demo-survey"}).options.fights, 100);
    const ParseResult r = ParseCommandLine({"--demo-survey", "--fights", "12"});
    ASSERT_EQ(r.action, Action::Run) << r.text;
    EXPECT_TRUE(r.options.demoSurvey);
    // The survey has a flag of its own and does not switch on the single demo as well.
    EXPECT_FALSE(r.options.demo);
    EXPECT_EQ(r.options.fights, 12);
}

TEST(DemoOptionsTest, DifficultyNamesGoBothWays) {
    for (const GameDifficult d : {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD, GameDifficult::HELL}) {
        EXPECT_EQ(GameDifficultFromName(GameDifficultName(d)), d);
    }
    // The whole name has to match. "EAS" is too short, "EASYY" too long, "hell " ends in a blank,
    // and "3" is refused because the enum's numbers are not names.
    for (const char* unknown : {"", "NORMAL", "EAS", "EASYY", "3", "hell "}) {
        EXPECT_FALSE(GameDifficultFromName(unknown).has_value()) << unknown;
    }
}

TEST(DemoOptionsTest, WrongCombinationsGiveOnePlainLine) {
    // Refusals go both ways: --difficulty and --fights need a demo to apply to, while the demos
    // turn down the options for frames, screenshots and a full screen. The two demo options also
    // exclude each other.
    const std::vector<std::vector<std::string>> cases = {
        {"--demo", "--difficulty", "NORMAL"}, {"--difficulty", "EASY"},     {"--demo", "--frames", "5"},
        {"--demo-survey", "--screenshot", "a.png"}, {"--demo", "--fullscreen"}, {"--demo", "--demo-survey"},
        {"--fights", "3"},                       {"--demo-survey", "--fights", "-1"},
    };
    for (const auto& args : cases) {
        const ParseResult r = ParseCommandLine(args);
        // The message reads the second argument without a check, so each case in the table must
        // have at least two.
        EXPECT_EQ(r.action, Action::Fail) << args[0] << " " << args[1];
        EXPECT_EQ(r.text.find('\n'), std::string::npos) << r.text;
        EXPECT_EQ(r.text.rfind("aura-clash: ", 0), 0u) << r.text;
    }
}

}  // namespace
}  // namespace aura
