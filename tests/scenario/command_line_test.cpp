// The program's options: accepted forms, and one plain error line for anything else.
#include <gtest/gtest.h>

#include <utility>

#include "app/command_line.hpp"

namespace aura {
namespace {

using Action = ParseResult::Action;

TEST(CommandLineTest, AcceptsEveryOption) {
    const ParseResult r = ParseCommandLine({"--headless", "--frames", "90", "--screenshot", "boot.png",
                                            "--data-dir", "/tmp/saves", "--seed", "42", "--fullscreen"});
    // The parser's own message is printed on failure, since it says which option was refused. The
    // check is fatal because the options mean nothing unless the action is Run.
    ASSERT_EQ(r.action, Action::Run) << r.text;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 90);
    EXPECT_EQ(r.options.screenshot, "boot.png");
    EXPECT_EQ(r.options.dataDir, "/tmp/saves");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_TRUE(r.options.fullscreen);
}

TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
    const ParseResult r = ParseCommandLine({});
    ASSERT_EQ(r.action, Action::Run);
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames);
    EXPECT_FALSE(r.options.seed);
    EXPECT_TRUE(r.options.screenshot.empty());
    EXPECT_FALSE(r.options.touchControls) << "touch controls follow the device unless asked for";
}

TEST(CommandLineTest, TouchControlsGoWithAWindowOrAScreenshotButNotTheDemos) {
    const ParseResult windowed = ParseCommandLine({"--touch-controls"});
    ASSERT_EQ(windowed.action, Action::Run) << windowed.text;
    EXPECT_TRUE(windowed.options.touchControls);
    // This run is headless, so it is the screenshot that makes touch controls an accepted option.
    const ParseResult pictured =
        ParseCommandLine({"--headless", "--frames", "200", "--screenshot", "fight.png", "--touch-controls"});
    ASSERT_EQ(pictured.action, Action::Run) << pictured.text;
    EXPECT_TRUE(pictured.options.touchControls);
    EXPECT_EQ(pictured.options.frames, 200);

    for (const char* demo : {"--demo", "--demo-survey"}) {
        const ParseResult r = ParseCommandLine({demo, "--touch-controls"});
        EXPECT_EQ(r.action, Action::Fail) << demo << ": a demo has no screen to touch";
        EXPECT_EQ(r.text.find('\n'), std::string::npos) << r.text;
    }
}

TEST(CommandLineTest, HelpListsTheOptions) {
    const ParseResult r = ParseCommandLine({"--help"});
    ASSERT_EQ(r.action, Action::ShowHelp);
    // This is a plain substring search: it shows that each name occurs somewhere in the help, not
    // that its description is right.
    for (const char* option :
         {"--headless", "--frames", "--screenshot", "--data-dir", "--seed", "--fullscreen", "--touch-controls"}) {
        EXPECT_NE(r.text.find(option), std::string::npos) << option;
    }
}

TEST(CommandLineTest, BadInputGivesOnePlainLine) {
    // The list mixes unknown options, missing values and malformed numbers. 18446744073709551616
    // is 2^64, one past the largest 64-bit seed, and 2147483648 is 2^31, one past the largest
    // 32-bit int. The C library's strtoull would skip the blank in " 4", take the signs of "+3"
    // and "-1" and stop quietly at the x of "7x", so the parser has to be stricter than that.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--frames", "abc"}, {"--frames", "0"}, {"--frames", "-5"}, {"--frames"},
        {"--seed", "x"}, {"--seed", "-1"}, {"--screenshot"}, {"stray"},
        // Past the type's range, fractions and trailing text are refused, not wrapped or cut.
        {"--seed", "18446744073709551616"}, {"--seed", "1.5"}, {"--seed", "+3"}, {"--seed", "7x"},
        {"--frames", "99999999999999999999"}, {"--frames", "2.5"}, {"--frames", " 4"},
        {"--demo-survey", "--fights", "0"}, {"--demo-survey", "--fights", "2147483648"},
        {"--demo-survey", "--fights", "many"},
    };
    for (const auto& args : cases) {
        const ParseResult r = ParseCommandLine(args);
        EXPECT_EQ(r.action, Action::Fail) << args[0];
        EXPECT_EQ(r.text.find('\n'), std::string::npos) << r.text;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with test: a prefix further in gives npos.
        EXPECT_EQ(r.text.rfind("aura-clash: ", 0), 0u) << r.text;
        // A plain line is one a player reads at a glance: no limits printed as doubles of 300 digits.
        EXPECT_LT(r.text.size(), 120u) << r.text;
    }
}

TEST(CommandLineTest, BadNumbersNameTheOptionAndTheValue) {
    // The ranges are part of the expected text, so changing an option's limits means changing
    // these messages too.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--frames", "99999999999999999999"},
         "--frames: '99999999999999999999' is not a whole number from 1 to 9223372036854775807"},
        {{"--demo-survey", "--fights", "0"}, "--fights: '0' is not a whole number from 1 to 2147483647"},
    };
    for (const auto& [args, message] : cases) {
        // The table holds only the middle of each line. The first case reads in full "aura-clash:
        // --seed: '-1' is not a whole number from 0 to 18446744073709551615 (see --help)".
        EXPECT_EQ(ParseCommandLine(args).text, "aura-clash: " + message + " (see --help)");
    }
}

TEST(CommandLineTest, NumbersAtTheEdgesOfTheirRangeAreKept) {
    // Both ends of each range are inclusive. The seed here is 2^64 - 1, exactly one below the
    // value refused as too large, and 1 is the lowest frame count because 0 is refused.
    const ParseResult r = ParseCommandLine({"--headless", "--frames", "1", "--seed", "18446744073709551615"});
    ASSERT_EQ(r.action, Action::Run) << r.text;
    EXPECT_EQ(r.options.frames, 1);
    EXPECT_EQ(r.options.seed, 18446744073709551615u);
    EXPECT_EQ(ParseCommandLine({"--seed", "0"}).options.seed, 0u);
    const ParseResult survey = ParseCommandLine({"--demo-survey", "--fights", "2147483647"});
    ASSERT_EQ(survey.action, Action::Run) << survey.text;
    // 2147483647 is 2^31 - 1; one fight more is refused in the bad-input test.
    EXPECT_EQ(survey.options.fights, 2147483647);
}

}  // namespace
}  // namespace aura
