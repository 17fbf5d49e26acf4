// Renders the daily reward dialog, the daily task panel, the booster offer and the login bonus over the real main menu,
// at the reference 16:9 canvas and at a 19.5:9 phone's, so their look can be checked by eye. The PNGs go
// to $AURA_DAILY_SHOTS when it is set (kept), otherwise to a temporary folder (removed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "daily_screens_fixture.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;

struct Shot {
    std::string name;
    /// Puts the screen in the state to show, starting from the menu with the day's reward offered.
    std::function<void(daily_testing::DailyScreens&)> show;
};

fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_DAILY_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

std::string RewardKey(int n) { return std::string(MenuView::kRewardKeyPrefix) + std::to_string(n); }

TEST(DailyScreenshots, TheDailyScreensRenderAtBothAspects) {
    const std::vector<Shot> shots{
        {"daily_reward",
         [](daily_testing::DailyScreens& screens) {
             // Day 4 of a run, days 1 and 3 claimed, day 2 left waiting.
             DialogManager::Hide();
             platform::KeyValueStore& storage = screens.Storage();
             storage.SetInt(MenuView::kIndexDailyRewardKey, 3);
             storage.SetInt(RewardKey(0), -1);
             storage.SetInt(RewardKey(2), -1);
             DialogManager::Show(DialogIndex::DialyRewardDialog);
         }},
        {"daily_tasks",
         [](daily_testing::DailyScreens& screens) {
             DialogManager::Hide();
             const int counters[] = {3, 5, 0, 6, 1, 4, 5};
             for (int task = 0; task < 7; ++task) {
                 screens.Storage().SetInt("QUESTS_" + std::to_string(task), counters[task]);
             }
             screens.TapMenu("DailyTaskButton");
         }},
        {"booster",
         [](daily_testing::DailyScreens& screens) {
             DialogManager::Hide();
             screens.Storage().SetInt("boostPower", 2);
             screens.Storage().SetInt("boostHp", 0);
             screens.Storage().SetInt("boostKi", 5);
             DialogManager::Show(DialogIndex::BoosterDialog);
             screens.Steps(1);
             screens.Tap(DialogManager::CurrentDialog()->gameObject(), "UsePower");
         }},
        {"daily_login",
         [](daily_testing::DailyScreens&) {
             DialogManager::Hide();
             DialogManager::Show(DialogIndex::DailyLoginDialog);
         }},
    };
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : {1280, 1560}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            daily_testing::DailyScreens screens(width);
            shot.show(screens);
            screens.Settle();

            const fs::path file = folder / (shot.name + "_" + std::to_string(width) + ".png");
            screens.engine->RequestScreenshot(file.string());
            screens.engine->Step();
            EXPECT_TRUE(screens.engine->LastScreenshotSucceeded());
            EXPECT_TRUE(fs::exists(file));
        }
    }
}

}  // namespace
}  // namespace aura
