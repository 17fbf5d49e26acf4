// The built program, run as a player or CI would run it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Each test launches the game binary through a shell and judges it only from outside, by exit
// code, printed text and files left behind. RunGame builds the command line and returns both
// output streams merged with the exit code. The fixture gives each test its own temporary folder,
// which holds the save data and screenshots and is deleted afterwards.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// `environment` is joined directly to the binary path, so a non-empty prefix must end in a space.
// The shell parses the whole string, which lets a caller put a redirection such as `</dev/null` in
// `arguments`, but paths are not quoted.
ProcessResult RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + AURA_GAME_BINARY + " " + arguments + " 2>&1";
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // A line longer than 511 characters arrives in several pieces, and appending them restores it.
    // Reading to end of file before pclose keeps the child from blocking on a full pipe.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    // The wait status is packed, so the exit code must be extracted; -1 marks an abnormal end and
    // matches no code the tests expect.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("aura-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(ProgramTest, HeadlessBootWritesTheLoadingPanelScreenshot) {
    const auto png = dir / "boot.png";
    const ProcessResult run = RunGame("--headless --frames 90 --seed 3 --data-dir " + (dir / "saves").string() +
                            " --screenshot " + png.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_FreeSurface(loaded);
    // The test never creates `saves`, so this also shows that the program made the folder itself.
    EXPECT_TRUE(std::filesystem::exists(dir / "saves" / "prefs.db"));
}

TEST_F(ProgramTest, BadOptionsExitWithCodeTwoAndOneLine) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit integer can hold.
    for (const char* args : {"--frames nope", "--unknown", "--seed", "--seed -1", "--frames 0",
                             "--seed 18446744073709551616", "--frames 99999999999999999999",
                             "--demo --difficulty NOPE", "--difficulty NOPE"}) {
        const ProcessResult run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST_F(ProgramTest, AnUnusableSaveFolderIsReportedPlainly) {
    const auto file = dir / "not-a-folder";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The parent of `saves` is a regular file, so creating the directory fails whatever the user's
    // permissions.
    const ProcessResult run = RunGame("--headless --frames 2 --data-dir " + (file / "saves").string());
    EXPECT_EQ(run.exitCode, 1);
    // Searching backwards from position 0 can match only at the start, making this a prefix test.
    EXPECT_EQ(run.output.rfind("aura-clash: cannot use the save folder: ", 0), 0u) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST_F(ProgramTest, ASaveFolderThatIsAFileIsReportedInOneLine) {
    const auto file = dir / "a-file";
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const ProcessResult run = RunGame("--headless --frames 2 --data-dir " + file.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "aura-clash: cannot use the save folder: data directory: " + file.string() +
                              " exists and is not a directory\n");
}

TEST_F(ProgramTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    // No X or Wayland display and no explicit driver: the game must fall back on its own.
    const ProcessResult run =
        RunGame("--frames 3 --data-dir " + (dir / "saves").string() + " </dev/null", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_NE(run.output.find("running headless"), std::string::npos) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
