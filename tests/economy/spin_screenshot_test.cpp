// Renders the lucky spin at the reference 16:9 canvas and at a 19.5:9 phone's: free, cooling down with
// its countdown, mid-spin, the doubling offer, a prize message and the wheel once every prize fighter is
// won, reached by taps as a player would, so their look can be checked by eye. The PNGs go to
// $AURA_SPIN_SHOTS when it is set (kept), otherwise to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "spin_harness.hpp"
#include "support/temp_dir.hpp"

namespace aura {
namespace {

namespace fs = std::filesystem;
using spin_testing::SpinHarness;

struct Shot {
    std::string name;
    /// From the open lucky spin to the moment to capture.
    std::function<void(SpinHarness&)> reach;
};

fs::path ShotFolder(const testing_support::TempDir& fallback) {
    const char* kept = std::getenv("AURA_SPIN_SHOTS");
    fs::path folder = kept && *kept ? fs::path(kept) : fallback.Path();
    fs::create_directories(folder);
    return folder;
}

void WinFighterSlot(SpinHarness& h) {
    h.FreeSpinReady();
    h.FixSlot(CasinoRewardTable::kFighterSlot);
    EXPECT_TRUE(h.SpinWith("FreeButton"));
}

TEST(SpinScreenshots, TheLuckySpinRendersAtBothAspects) {
    const std::vector<Shot> shots{
        {"free", [](SpinHarness&) {}},
        {"cooling",
         [](SpinHarness& h) {
             h.LastFreeSpinAgo(61);
             h.Open(ViewIndex::MenuView);
             h.OpenSpin();
         }},
        {"spinning",
         [](SpinHarness& h) {
             h.FixDraws({.r = h.DrawFor(4), .jitter = 3, .turns = 14, .curve = 1});
             EXPECT_TRUE(h.Tap("FreeButton"));
             h.Steps(50);
         }},
        {"stopped",
         [](SpinHarness& h) {
             h.FixDraws({.r = h.DrawFor(5), .jitter = -6, .turns = 12, .curve = 3});
             EXPECT_TRUE(h.SpinWith("FreeButton"));
             EXPECT_TRUE(h.DismissMessage());
         }},
        {"offer",
         [](SpinHarness& h) {
             h.adverts->SetRewardedReady(true);
             h.FixSlot(4);
             EXPECT_TRUE(h.SpinWith("FreeButton"));
         }},
        {"fighter_won", [](SpinHarness& h) { WinFighterSlot(h); }},
        {"all_won",
         [](SpinHarness& h) {
             for (int i = 0; i < 3; ++i) {
                 WinFighterSlot(h);
                 EXPECT_TRUE(h.DismissMessage());
             }
         }},
    };
    const testing_support::TempDir temp;
    const fs::path folder = ShotFolder(temp);
    for (int width : {1280, 1560}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(shot.name + " at " + std::to_string(width));
            SpinHarness h(width);
            // Balances worth showing.
            h.Data().AddZeni(12450);
            h.Data().AddDiamond(260);
            ASSERT_NE(h.OpenSpin(), nullptr);
            shot.reach(h);
            h.Steps(8);

            const fs::path file = folder / ("spin_" + shot.name + "_" + std::to_string(width) + ".png");
            h.engine->RequestScreenshot(file.string());
            h.engine->Step();
            EXPECT_TRUE(h.engine->LastScreenshotSucceeded());
            EXPECT_TRUE(fs::exists(file));
        }
    }
}

}  // namespace
}  // namespace aura
