// Renders the main menu, the mode select, the tutorial, the settings, the help and the credits at the
// reference 16:9 canvas and at a 19.5:9 phone's, reached by taps as a player would, so their look can be
// checked by eye. The PNGs go to $AURA_MENU_SHOTS when it is set (kept), otherwise to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main_harness.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using menus_testing::HarnessOptions;
using menus_testing::MenuHarness;

struct Shot {
    std::string name;
    /// Taps from the menu to the screen to capture.
    std::function<void(MenuHarness&)> reach;
};

fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_MENU_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

TEST(MainScreenshots, EveryMenuScreenRendersAtBothAspects) {
    const std::vector<Shot> shots{
        {"menu", [](MenuHarness&) {}},
        {"select_mode", [](MenuHarness& h) { EXPECT_TRUE(h.Tap("StartButton")); }},
        {"tutorial", [](MenuHarness& h) { EXPECT_TRUE(h.Tap("HowToPlayButton")); }},
        {"settings", [](MenuHarness& h) { EXPECT_TRUE(h.Tap("SettingButton")); }},
        {"help",
         [](MenuHarness& h) {
             EXPECT_TRUE(h.Tap("SettingButton"));
             EXPECT_TRUE(h.TapDialog("HelpButton"));
         }},
        {"credits",
         [](MenuHarness& h) {
             EXPECT_TRUE(h.Tap("SettingButton"));
             EXPECT_TRUE(h.TapDialog("CreditButton"));
         }},
    };
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : {1280, 1560}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            MenuHarness h(HarnessOptions{.width = width, .standIns = {}});
            h.Settle();
            DialogManager::Hide();  // today's reward offer, a stand-in here
            // A balance worth showing, and a marker on each button that has one.
            DataManager::I()->AddZeni(12450);
            h.engine->Storage().SetInt("QUESTS_1", 5);
            ViewManager::SwitchView(ViewIndex::EmptyView);
            h.Settle();
            ViewManager::SwitchView(ViewIndex::MenuView);
            h.Settle();
            shot.reach(h);
            h.Settle();

            const fs::path file = folder / ("menus_" + shot.name + "_" + std::to_string(width) + ".png");
            h.engine->RequestScreenshot(file.string());
            h.engine->Step();
            EXPECT_TRUE(h.engine->LastScreenshotSucceeded());
            EXPECT_TRUE(fs::exists(file));
        }
    }
}

}  // namespace
}  // namespace aura
