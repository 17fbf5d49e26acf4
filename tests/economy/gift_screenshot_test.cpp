// Renders the main menu with its online gift button (ready and counting down), the gift's pop-up in both
// states, the seasonal gift counting down and open, the advert achievement and the rating request, at
// the reference 16:9 canvas and at a 19.5:9 phone's, so their look can be checked by eye. The PNGs go to
// $AURA_GIFT_SHOTS when it is set (kept), otherwise to a temporary folder (removed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gift_harness.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using gift_testing::GiftHarness;

struct Shot {
    std::string name;
    /// Puts the screen in the state to show, starting from the menu on a first start.
    std::function<void(GiftHarness&)> show;
};

fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_GIFT_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

/// The first gift claimed and 4 min 27 s of the next period played.
void Counting(GiftHarness& h) {
    ASSERT_TRUE(h.TapMenu("GiftButton"));
    ASSERT_TRUE(h.TapMenu("GiftOnline/claimGiftOnline"));
    ASSERT_TRUE(h.TapMenu("GiftOnline/CloseButton"));
    h.Play(267.0, 10.0f);
}

TEST(GiftScreenshots, TheGiftScreensRenderAtBothAspects) {
    const std::vector<Shot> shots{
        {"menu_gift_ready", [](GiftHarness&) {}},
        {"menu_gift_counting", Counting},
        {"gift_popup_ready", [](GiftHarness& h) { ASSERT_TRUE(h.TapMenu("GiftButton")); }},
        {"gift_popup_counting",
         [](GiftHarness& h) {
             Counting(h);
             ASSERT_TRUE(h.TapMenu("GiftButton"));
         }},
        {"noel_countdown",
         [](GiftHarness& h) {
             h.clock->AdvanceSeconds(2 * 3600.0 + 14 * 60.0 + 5.0);
             DialogManager::Show(DialogIndex::NoelGiftDialog);
         }},
        {"noel_claim",
         [](GiftHarness& h) {
             h.clock->AdvanceSeconds(NoelGiftManager::kWaitSeconds + 60.0);
             DialogManager::Show(DialogIndex::NoelGiftDialog);
         }},
        {"achievement",
         [](GiftHarness& h) {
             h.Record().totalAdsWatched = 12;
             ASSERT_TRUE(h.TapMenu("AchievementButton"));
         }},
        {"rating", [](GiftHarness&) { DialogManager::Show(DialogIndex::RatingDialog); }},
    };
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : {1280, 1560}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            GiftHarness h(gift_testing::OnSaves({}, width));
            DataManager::I()->AddZeni(12450);
            h.Menu()->updatecointxt();
            shot.show(h);
            h.Play(1.0);

            const fs::path file = folder / (shot.name + "_" + std::to_string(width) + ".png");
            h.engine->RequestScreenshot(file.string());
            h.engine->Step();
            EXPECT_TRUE(h.engine->LastScreenshotSucceeded());
            EXPECT_TRUE(fs::exists(file));
        }
    }
}

}  // namespace
}  // namespace aura
