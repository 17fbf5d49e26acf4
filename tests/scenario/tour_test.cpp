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
#include <fstream>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// What one run of the program left behind. An exit code of -1 means there is none to report: the
// pipe could not be opened, or the process did not exit normally, as when a signal ended it.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Runs the built program through the shell and waits for it to end. The arguments are pasted in
// unquoted, so the shell splits them at spaces: "--tour out --demo" reaches the program as three
// arguments.
ProcessResult RunGame(const std::string& arguments) {
    // popen with "r" captures standard output alone, so 2>&1 folds the error stream into it. The
    // tests below look for error messages in that same text.
    const std::string command = std::string(AURA_GAME_BINARY) + " " + arguments + " 2>&1";
    ProcessResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // pclose waits for the process and returns a wait status, not the exit code. WEXITSTATUS has a
    // meaning only once WIFEXITED holds, hence the pair on the next line.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The file stems of the pictures, in the order of the walk. The length of this list is also the
// count the program has to print, so a stop added here must be added to the tour as well.
const std::vector<std::string> kStops{
    "01_boot_loading",        "02_main_menu_daily_reward", "03_main_menu",        "04_exit_prompt",
    "05_settings",            "06_help",                   "07_credits",          "08_tutorial",
    "09_mode_select",         "10_arcade_selection",       "11_buy_fighter_dialog", "12_not_enough_message",
    "13_versus_selection",    "14_story_map",              "15_story_opponent",   "16_shop_heroes",
    "17_shop_locked_fighter", "18_lucky_spin",             "19_spin_prize_offer", "20_exchange_shop",
    "21_zeni_exchanged",      "22_boosters_tab",           "23_daily_tasks",      "24_achievements",
    "25_booster_dialog",      "26_pre_fight",              "27_fight_opening",    "28_mid_fight",
    "29_combo_finisher",      "30_beam_clash",             "31_transformation",   "32_ko_banner",
    "33_continue_offer",      "34_reward_screen",          "35_pause_screen",
};

/// The shots of the fight and the effect each is about ("" for the fighters alone).
const std::vector<std::pair<std::string, std::string>> kFightStops{
    {"27_fight_opening", ""},           {"28_mid_fight", ""},
    {"29_combo_finisher", "impact"},    {"30_beam_clash", "beam_clash"},
    {"31_transformation", "transformation"}, {"32_ko_banner", ""},
};

// A screen size and the subfolder its pictures lie in. The folder name also starts the map keys
// built by Key.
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

// Decodes one PNG. If loading or converting fails, the picture comes back with loaded still false
// and zero sizes, so the tests report a missing file instead of the suite stopping here.
Picture Read(const std::filesystem::path& png) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return picture;
    // The conversion gives four bytes per pixel whatever the PNG's own format. The loops below
    // rely on that when they read a row as 32-bit values.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.loaded = true;
    picture.width = rgba->w;
    picture.height = rgba->h;
    std::unordered_set<std::uint32_t> colours;
    std::uint64_t digest = 1469598103934665603ull;  // FNV-1a
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, in bytes, because a surface may pad its rows beyond width times
        // four.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            // A sparse sample tells a near-blank picture from a drawn one; the digest reads every pixel.
            if ((x + y) % 16 == 0) colours.insert(row[x]);
            // Mixes in a whole pixel per step, and the multiplication wraps at 64 bits. The result
            // depends on pixel order, so the same colours in other places give another digest.
            digest = (digest ^ row[x]) * 1099511628211ull;
        }
    }
    SDL_FreeSurface(rgba);
    picture.colours = colours.size();
    picture.digest = digest;
    return picture;
}

// A rectangle by its top left corner and its extent, in canvas units, with y growing downwards.
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

/// What the tour measured of one fight shot, from the objects that drew it: the canvas it drew on and
/// each box by "<kind> <name>".
struct Bounds {
    bool loaded = false;
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    std::map<std::string, Box> boxes;
};

// Reads words separated by white space: "canvas 1280 720" sets the canvas, and "fighter P1 100 200
// 80 160" stores a box under "fighter P1". A missing file yields no words, so loaded stays false.
Bounds ReadBounds(const std::filesystem::path& file) {
    Bounds bounds;
    std::ifstream in(file);
    std::string kind;
    while (in >> kind) {
        if (kind == "canvas") {
            // A canvas line with bad numbers leaves loaded false and the stream failed, which also
            // ends the loop.
            bounds.loaded = static_cast<bool>(in >> bounds.canvasWidth >> bounds.canvasHeight);
            continue;
        }
        std::string name;
        Box box;
        // A box cut short throws away all that was read, the canvas included. The fight test then
        // stops at its loaded check and does not judge half a file.
        if (!(in >> name >> box.x >> box.y >> box.w >> box.h)) return Bounds{};
        bounds.boxes[kind + " " + name] = box;
    }
    return bounds;
}

// The comparisons are strict, so boxes that merely touch do not overlap: one spanning x 0 to 100
// and one starting at x 100 fail 100 < 100.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// One tour for the whole suite: it is the slow part, and every test reads the same pictures.
class TourProgramTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test: it makes the tour, then reads all pictures and
    // boxes into memory. A failed read still stores an entry, so the tests can use at() for any
    // size and stop of the lists.
    static void SetUpTestSuite() {
        // The process id in the name keeps test programs running side by side out of each other's
        // folder.
        dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        ("aura-tour-" + std::to_string(::getpid())));
        // Pictures left by an earlier process with the same id would otherwise pass for this
        // run's.
        std::filesystem::remove_all(*dir);
        run = new ProcessResult(RunGame("--tour " + dir->string()));
        pictures = new std::map<std::string, Picture>;
        bounds = new std::map<std::string, Bounds>;
        for (const Size& size : kSizes) {
            for (const std::string& stop : kStops) {
                (*pictures)[Key(size, stop)] = Read(*dir / size.folder / (stop + ".png"));
            }
            for (const auto& [stop, effect] : kFightStops) {
                (*bounds)[Key(size, stop)] = ReadBounds(*dir / size.folder / (stop + ".bounds"));
            }
        }
    }
    // Joins folder and stop, as in "1280x720/03_main_menu", since both sizes use the same stop
    // names.
    static std::string Key(const Size& size, const std::string& stop) { return std::string(size.folder) + "/" + stop; }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*dir);
        delete dir;
        delete run;
        delete pictures;
        delete bounds;
    }
    // Static because gtest builds a new fixture object for each test, while the tour's results
    // have to outlive them all. They are set in SetUpTestSuite and freed in TearDownTestSuite.
    static std::filesystem::path* dir;
    static ProcessResult* run;
    static std::map<std::string, Picture>* pictures;
    static std::map<std::string, Bounds>* bounds;
};
std::map<std::string, Bounds>* TourProgramTest::bounds = nullptr;
std::map<std::string, Picture>* TourProgramTest::pictures = nullptr;
std::filesystem::path* TourProgramTest::dir = nullptr;
ProcessResult* TourProgramTest::run = nullptr;

TEST_F(TourProgramTest, EndsWellAndSaysWhereThePicturesAre) {
    EXPECT_EQ(run->exitCode, 0) << run->output;
    for (const Size& size : kSizes) {
        // With the 35 stops above, the text looked for is "35 screens at 1280x720", and likewise
        // for the other size.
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
            // ASSERT leaves the test at the first missing picture, as its size and colours would
            // tell nothing more.
            ASSERT_TRUE(picture.loaded) << "missing or unreadable";
            EXPECT_EQ(picture.width, size.width);
            EXPECT_EQ(picture.height, size.height);
            EXPECT_GT(picture.colours, 16u) << "next to blank";
        }
    }
}

TEST_F(TourProgramTest, NoTwoStopsShowTheSamePicture) {
    for (const Size& size : kSizes) {
        // A new map for each size, so pictures are compared within one size.
        std::map<std::uint64_t, std::string> seen;
        for (const std::string& stop : kStops) {
            const Picture& picture = pictures->at(Key(size, stop));
            if (!picture.loaded) continue;  // reported by the test above
            // emplace keeps the entry already there. On a repeated digest, fresh is false and
            // where points at the earlier stop, which the message names.
            const auto [where, fresh] = seen.emplace(picture.digest, stop);
            EXPECT_TRUE(fresh) << size.folder << ": " << stop << " looks exactly like " << where->second;
        }
    }
}

TEST_F(TourProgramTest, FightShotsShowBothFightersBothHudBlocksAndTheirEffectWhole) {
    for (const Size& size : kSizes) {
        for (const auto& [stop, effect] : kFightStops) {
            SCOPED_TRACE(Key(size, stop));
            const Bounds& shot = bounds->at(Key(size, stop));
            ASSERT_TRUE(shot.loaded) << "no measured boxes beside the picture";
            // The canvas is the picture scaled, never a crop of it.
            EXPECT_NEAR(shot.canvasWidth / shot.canvasHeight, static_cast<float>(size.width) / size.height, 0.01f);
            std::vector<std::string> wanted{"fighter P1", "fighter P2", "hud P1", "hud P2"};
            // "30_beam_clash" therefore also needs a box called "effect beam_clash", while
            // "28_mid_fight" needs the four common ones alone.
            if (!effect.empty()) wanted.push_back("effect " + effect);
            for (const std::string& what : wanted) {
                const auto found = shot.boxes.find(what);
                if (found == shot.boxes.end()) {
                    // Records the failure and goes on, so one run lists all the boxes a shot
                    // lacks.
                    ADD_FAILURE() << what << " is not on screen";
                    continue;
                }
                const Box& box = found->second;
                EXPECT_GT(box.w, 1.0f) << what;
                EXPECT_GT(box.h, 1.0f) << what;
                EXPECT_GE(box.x, 0.0f) << what << " runs off the left edge";
                EXPECT_GE(box.y, 0.0f) << what << " runs off the top edge";
                EXPECT_LE(box.x + box.w, shot.canvasWidth) << what << " runs off the right edge";
                EXPECT_LE(box.y + box.h, shot.canvasHeight) << what << " runs off the bottom edge";
            }
            // Whatever the shot is about stands clear of the HUD, not hidden under it.
            for (const std::string& subject : {std::string("fighter P1"), std::string("fighter P2"), "effect " + effect}) {
                for (const char* hud : {"hud P1", "hud P2"}) {
                    // Absent boxes were reported above. For a shot without an effect the third
                    // subject is "effect " with no name, which matches no box, because ReadBounds
                    // stores a non-empty name after the space.
                    if (!shot.boxes.contains(subject) || !shot.boxes.contains(hud)) continue;
                    EXPECT_FALSE(Overlap(shot.boxes.at(subject), shot.boxes.at(hud))) << subject << " is under " << hud;
                }
            }
            if (shot.boxes.contains("hud P1") && shot.boxes.contains("hud P2")) {
                EXPECT_FALSE(Overlap(shot.boxes.at("hud P1"), shot.boxes.at("hud P2"))) << "the HUD blocks overlap";
            }
        }
    }
}

// Exit code 2 is expected for a command line the program refuses: a tour with no folder, or one
// combined with another option.
TEST(TourProgramOptions, TheTourNeedsAFolderAndGoesAlone) {
    for (const char* args : {"--tour", "--tour out --demo", "--tour out --frames 3", "--tour out --screenshot a.png"}) {
        const ProcessResult run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args << ": " << run.output;
    }
}

// A plain file stands where the parent folder should be, so creating "shots" beneath it fails
// whatever rights the user has. The code expected is 1, which sets this failure apart from a
// refused command line.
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
