// The demo commands of the built program, run as a play-tester or CI would run them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProcessResult {
    // -1 also stands for a pipe that could not be opened and for a game ended by a signal, so
    // neither can be taken for a real exit code.
    int exitCode = -1;
    std::vector<std::string> out;  ///< standard output, line by line
};

/// Runs the game with `arguments`; standard error goes where `errors` says ("2>&1" joins it to the output).
ProcessResult RunGame(const std::string& arguments, const std::string& environment = "",
                      const std::string& errors = "2>/dev/null") {
    // The shell runs this line, so the arguments may contain redirections. The environment prefix
    // is joined directly to the program's path and must therefore end in a blank.
    const std::string command = environment + AURA_GAME_BINARY + " " + arguments + " " + errors;
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    // The pipe is closed only after it has been read to its end, so the game can never be stopped
    // by writing to a closed pipe. pclose waits for the game and returns a wait status, from which
    // the exit code still has to be taken.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    // The text is split only once it is complete, so a line longer than the 512-byte buffer stays
    // in one piece, and the newline at the end adds no empty line.
    for (std::string line; std::getline(lines, line);) run.out.push_back(line);
    return run;
}

// Groups 1 and 2 are the winner's name and side and 3 is the time. 4 and 5 are the player's HP and
// maximum and 6 and 7 the computer's, whoever won; 8 and 9 are the hits in the same order.
const std::regex kResult(
    R"(Result: (.+) \((player|computer)\) wins in ([0-9]+\.[0-9]) s; HP left ([0-9]+)/([0-9]+) vs ([0-9]+)/([0-9]+); hits dealt ([0-9]+) vs ([0-9]+))");

TEST(DemoProgramTest, PlaysOneFightToTheEndAndSumsItUp) {
    const ProcessResult run = RunGame("--demo --seed 3");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.out.size(), 3u) << "a heading, at least the knock-out, and the result";
    EXPECT_EQ(run.out.front().rfind("Demo fight, seed 3, EASY: ", 0), 0u) << run.out.front();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(run.out.back(), m, kResult)) << run.out.back();
    const bool playerWon = m[2] == "player";
    const int playerHp = std::stoi(m[4]);
    const int computerHp = std::stoi(m[6]);
    // Together the two checks require that the loser has 0 HP and the winner more than 0.
    EXPECT_EQ(playerWon, computerHp == 0);
    EXPECT_EQ(!playerWon, playerHp == 0);
    EXPECT_LE(playerHp, std::stoi(m[5]));
    EXPECT_LE(computerHp, std::stoi(m[7]));
    EXPECT_LT(std::stod(m[3]), 300.0);
    EXPECT_NE(run.out[run.out.size() - 2].find("KO: "), std::string::npos) << "the knock-out is the last event";
    // Covers the event lines between the heading and the result. Writing i + 1 < size avoids size
    // - 1, which would wrap round for an empty list.
    for (std::size_t i = 1; i + 1 < run.out.size(); ++i) {
        EXPECT_TRUE(std::regex_match(run.out[i], std::regex(R"( *[0-9]+\.[0-9] s  .+)"))) << run.out[i];
    }
}

TEST(DemoProgramTest, TheSameSeedPrintsTheSameFight) {
    const ProcessResult first = RunGame("--demo --seed 3 --difficulty hell");
    // Only the case of the difficulty differs. The heading prints the name in capitals either way,
    // so the whole output must be equal.
    const ProcessResult second = RunGame("--demo --seed 3 --difficulty HELL");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
    ASSERT_FALSE(first.out.empty());
    EXPECT_EQ(first.out.front().rfind("Demo fight, seed 3, HELL: ", 0), 0u) << first.out.front();
}

TEST(DemoProgramTest, BadDemoOptionsExitWithCodeTwoAndOneLine) {
    for (const char* args : {"--demo --difficulty NORMAL", "--demo --difficulty", "--difficulty HARD",
                             "--demo --frames 10", "--demo --screenshot x.png", "--demo --demo-survey",
                             "--demo-survey --fights 0", "--demo-survey --fights many", "--fights 5",
                             "--demo --seed -3"}) {
        SCOPED_TRACE(args);
        // Standard error is joined to the output, so the single line allowed below is counted over
        // both streams.
        const ProcessResult run = RunGame(args, "", "2>&1");
        EXPECT_EQ(run.exitCode, 2);
        ASSERT_EQ(run.out.size(), 1u);
        EXPECT_EQ(run.out[0].rfind("aura-clash: ", 0), 0u) << run.out[0];
    }
}

TEST(DemoProgramTest, TheSurveyPrintsOneRowPerDifficulty) {
    // Naming a difficulty cuts the table to one row. Two fights counted from seed 5 use the seeds
    // 5 and 6, which the heading has to say.
    const ProcessResult one = RunGame("--demo-survey --fights 2 --seed 5 --difficulty MEDIUM");
    ASSERT_EQ(one.exitCode, 0);
    ASSERT_EQ(one.out.size(), 3u) << "a heading, the table's header and one row";
    EXPECT_NE(one.out[0].find("seeds 5 to 6"), std::string::npos) << one.out[0];
    EXPECT_TRUE(std::regex_match(one.out[2], std::regex(R"(MEDIUM +2 +[0-9]+% +[0-9.]+ s +[0-9.]+ s +[0-9]+ +[0-9.]+ / [0-9.]+)")))
        << one.out[2];
}

TEST(DemoProgramTest, WithoutADisplayAndNoFrameLimitTheGamePlaysADemo) {
    // The display variables are removed for the child process only. SDL_VIDEODRIVER goes as well,
    // because it could force a video driver that needs no display.
    const ProcessResult run =
        RunGame("--seed 3 </dev/null", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ", "2>&1");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_FALSE(run.out.empty());
    // SDL may have its own say before the game's note.
    const auto note = std::find_if(run.out.begin(), run.out.end(), [](const std::string& line) {
        return line.find("No display available") != std::string::npos;
    });
    ASSERT_NE(note, run.out.end());
    EXPECT_NE(note->find("playing a demo fight instead"), std::string::npos) << *note;
    // The last line has the same form as that of an explicit --demo, so the fight was really
    // played to its end.
    EXPECT_TRUE(std::regex_match(run.out.back(), kResult)) << run.out.back();
}

}  // namespace
