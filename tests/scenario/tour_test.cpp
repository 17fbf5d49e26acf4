// The screenshot tour of the built program: one walk through every screen and the beats of a fight,
// each written as a PNG at both screen sizes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

ProcessResult RunGame(const std::string& arguments) {
    const std::string command = std::string(AURA_GAME_BINARY) + " " + arguments + " 2>&1";
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::vector<std::string> kStops{
    "01_boot_loading",   "02_main_menu_daily_reward", "03_main_menu",        "04_settings",
    "05_help",           "06_credits",                "07_tutorial",         "08_mode_select",
    "09_arcade_selection", "10_versus_selection",     "11_story_map",        "12_story_opponent",
    "13_shop_heroes",    "14_exchange_shop",          "15_boosters_tab",     "16_lucky_spin",
    "17_daily_tasks",    "18_booster_dialog",         "19_pre_fight",        "20_fight_opening",
    "21_mid_fight",      "22_transformation",         "23_ko_banner",        "24_continue_offer",
    "25_reward_screen",  "26_pause_screen",
};

struct Size {
    const char* folder;
    int width;
    int height;
};
const Size kSizes[] = {{"1280x720", 1280, 720}, {"2340x1080", 2340, 1080}};

/// What the test reads of one picture: its size, how many colours it uses and a digest of its pixels.
struct Picture {
    bool loaded = false;
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
    std::uint64_t digest = 0;
};

Picture Read(const std::filesystem::path& png) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.loaded = true;
    picture.width = rgba->w;
    picture.height = rgba->h;
    std::unordered_set<std::uint32_t> colours;
    std::uint64_t digest = 1469598103934665603ull;  // FNV-1a
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            // A sparse sample tells a near-blank picture from a drawn one; the digest reads every pixel.
            if ((x + y) % 16 == 0) colours.insert(row[x]);
            digest = (digest ^ row[x]) * 1099511628211ull;
        }
    }
    SDL_FreeSurface(rgba);
    picture.colours = colours.size();
    picture.digest = digest;
    return picture;
}

/// One tour for the whole suite: it is the slow part, and every test reads the same pictures.
class TourProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("aura-tour-" + std::to_string(::getpid())));
        std::filesystem::remove_all(*dir);
        run = new ProcessResult(RunGame("--tour " + dir->string()));
        pictures = new std::map<std::string, Picture>;
        for (const Size& size : kSizes) {
            for (const std::string& stop : kStops) {
                (*pictures)[Key(size, stop)] = Read(*dir / size.folder / (stop + ".png"));
            }
        }
    }
    static std::string Key(const Size& size, const std::string& stop) { return std::string(size.folder) + "/" + stop; }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*dir);
        delete dir;
        delete run;
        delete pictures;
    }
    static std::filesystem::path* dir;
    static ProcessResult* run;
    static std::map<std::string, Picture>* pictures;
};
std::map<std::string, Picture>* TourProgramTest::pictures = nullptr;
std::filesystem::path* TourProgramTest::dir = nullptr;
ProcessResult* TourProgramTest::run = nullptr;

TEST_F(TourProgramTest, EndsWellAndSaysWhereThePicturesAre) {
    EXPECT_EQ(run->exitCode, 0) << run->output;
    for (const Size& size : kSizes) {
        EXPECT_NE(run->output.find(std::to_string(kStops.size()) + " screens at " + std::to_string(size.width) + "x" +
                                   std::to_string(size.height)),
                  std::string::npos)
            << run->output;
    }
}

TEST_F(TourProgramTest, EveryStopIsAPictureOfTheRightSizeWithSomethingOnIt) {
    for (const Size& size : kSizes) {
        for (const std::string& stop : kStops) {
            SCOPED_TRACE(Key(size, stop));
            const Picture& picture = pictures->at(Key(size, stop));
            ASSERT_TRUE(picture.loaded) << "missing or unreadable";
            EXPECT_EQ(picture.width, size.width);
            EXPECT_EQ(picture.height, size.height);
            EXPECT_GT(picture.colours, 16u) << "next to blank";
        }
    }
}

TEST_F(TourProgramTest, NoTwoStopsShowTheSamePicture) {
    for (const Size& size : kSizes) {
        std::map<std::uint64_t, std::string> seen;
        for (const std::string& stop : kStops) {
            const Picture& picture = pictures->at(Key(size, stop));
            if (!picture.loaded) continue;  // reported by the test above
            const auto [where, fresh] = seen.emplace(picture.digest, stop);
            EXPECT_TRUE(fresh) << size.folder << ": " << stop << " looks exactly like " << where->second;
        }
    }
}

TEST(TourProgramOptions, TheTourNeedsAFolderAndGoesAlone) {
    for (const char* args : {"--tour", "--tour out --demo", "--tour out --frames 3", "--tour out --screenshot a.png"}) {
        const ProcessResult run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.output;
    }
}

TEST(TourProgramOptions, AFolderThatCannotBeMadeIsReportedPlainly) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("aura-tour-file-" + std::to_string(::getpid()));
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const ProcessResult run = RunGame("--tour " + (file / "shots").string());
    std::filesystem::remove(file);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot make the tour folder"), std::string::npos) << run.output;
}

}  // namespace
