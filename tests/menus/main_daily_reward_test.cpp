// The daily login reward the main menu offers: once per calendar day of the engine's clock, the run of
// consecutive days, the reset after a missed day, and the marker on the reward button.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "main_harness.hpp"
#include "menus/menu_view.hpp"
#include "platform/storage/key_value_store.hpp"

namespace aura {
namespace {

using menus_testing::MenuHarness;

class MainDailyRewardTest : public ::testing::Test {
protected:
    platform::KeyValueStore& Storage() { return h.engine->Storage(); }
    MenuView* Menu() { return h.CurrentAs<MenuView>(); }
    int Index() { return Storage().GetInt("INDEXDIALYWARD", 99); }
    /// Leaves the menu for the empty view and comes back after `days` days, as a player reopening the game.
    void ComeBackAfter(int days) {
        ViewManager::SwitchView(ViewIndex::EmptyView);
        h.Settle();
        h.Clock().AdvanceSeconds(days * 86400.0);
        ViewManager::SwitchView(ViewIndex::MenuView);
        h.Settle();
    }

    MenuHarness h;
};

TEST_F(MainDailyRewardTest, TheFirstStartOffersRewardZeroOnTheLocalDateAndMarksIt) {
    h.Settle();
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(h.Shown(DialogIndex::DialyRewardDialog), 1);
    // 09:30 local on the clock, two hours ahead of UTC.
    EXPECT_EQ(Menu()->datenow, "05/14/2024");
    EXPECT_EQ(Menu()->datelast, "05/13/2024");
    EXPECT_EQ(Storage().GetString("LASTDAY"), "05/14/2024");
    EXPECT_TRUE(Storage().HasKey("05/14/2024"));
    EXPECT_EQ(Storage().GetInt("05/14/2024", -5), 0);
}

TEST_F(MainDailyRewardTest, TheDateIsTheDeviceLocalOneNotUtc) {
    // 23:30 UTC is already the next day at UTC+2.
    h.Clock().SetUtcNow(platform::DateTime(2024, 12, 31, 23, 30, 0, 0, platform::DateTimeKind::Utc));
    h.Settle();
    EXPECT_EQ(Menu()->datenow, "01/01/2025");
    EXPECT_EQ(Menu()->datelast, "12/31/2024");
}

TEST_F(MainDailyRewardTest, ConsecutiveDaysOfferTheNextRewardEachDay) {
    h.Settle();
    ASSERT_EQ(Index(), 0);
    Storage().SetInt("REWARD0", -1);  // claimed on day one

    ComeBackAfter(1);
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(h.Shown(DialogIndex::DialyRewardDialog), 2);
    EXPECT_EQ(Storage().GetInt("REWARD0"), -1) << "the run goes on, the claim stands";
    EXPECT_EQ(Storage().GetString("LASTDAY"), "05/15/2024");

    ComeBackAfter(1);
    EXPECT_EQ(Index(), 2);
}

TEST_F(MainDailyRewardTest, AMissedDayClearsTheRunAndOffersRewardZeroAgain) {
    h.Settle();
    ComeBackAfter(1);
    ASSERT_EQ(Index(), 1);
    Storage().SetInt("REWARD0", -1);
    Storage().SetInt("REWARD1", -1);

    ComeBackAfter(2);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Storage().GetInt("REWARD0", 7), 0);
    EXPECT_EQ(Storage().GetInt("REWARD1", 7), 0);
    EXPECT_EQ(h.Shown(DialogIndex::DialyRewardDialog), 3);
}

TEST_F(MainDailyRewardTest, ASecondVisitOnTheSameDayOffersNothingAndChangesNoKey) {
    h.Settle();
    Storage().SetInt("REWARD0", -1);
    ComeBackAfter(0);
    ComeBackAfter(0);
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Storage().GetInt("REWARD0"), -1);
    EXPECT_EQ(Storage().GetString("LASTDAY"), "05/14/2024");
    EXPECT_EQ(h.Shown(DialogIndex::DialyRewardDialog), 1);
}

TEST_F(MainDailyRewardTest, AWildStoredIndexNeitherStallsTheMenuNorOverflows) {
    h.Settle();
    Storage().SetInt("INDEXDIALYWARD", INT_MAX);
    Storage().SetString("LASTDAY", "05/14/2024");  // yesterday when we come back: the run goes on
    ComeBackAfter(1);
    EXPECT_EQ(Index(), MenuView::kLongestRewardRun + 1);
    ASSERT_NE(Menu(), nullptr);
}

struct MarkerCase {
    const char* name;
    int index;
    int claimedUpTo;  ///< rewards 0 .. claimedUpTo are claimed (-1: none)
    bool shown;
};

class MainDailyRewardMarkerTest : public MainDailyRewardTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MainDailyRewardMarkerTest, TheRewardMarkerShowsWhileARewardOfTheRunIsUnclaimed) {
    const MarkerCase& c = GetParam();
    h.Settle();
    MenuView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Storage().SetInt("INDEXDIALYWARD", c.index);
    for (int n = 0; n <= c.index; ++n) Storage().SetInt("REWARD" + std::to_string(n), n <= c.claimedUpTo ? -1 : 0);
    menu->CheckDailyReward();
    EXPECT_EQ(menu->WarnDailyWard->activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainDailyRewardMarkerTest,
                         ::testing::Values(MarkerCase{"BeforeTheFirstOffer", -1, -1, false},
                                           MarkerCase{"TodaysRewardWaiting", 2, 1, true},
                                           MarkerCase{"AnOlderRewardWaiting", 2, -1, true},
                                           MarkerCase{"EverythingClaimed", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainDailyRewardTest, OpeningTheRewardFromItsButtonHidesTheMarker) {
    h.Settle();
    // The offer was made after the marker was set; the reward dialog re-checks as it closes.
    EXPECT_FALSE(Menu()->WarnDailyWard->activeSelf());
    DialogManager::Hide();
    Menu()->CheckDailyReward();
    ASSERT_TRUE(Menu()->WarnDailyWard->activeSelf());
    EXPECT_TRUE(h.Tap("DailyRewardButton"));
    EXPECT_FALSE(Menu()->WarnDailyWard->activeSelf());
    EXPECT_EQ(h.Shown(DialogIndex::DialyRewardDialog), 2);
}

}  // namespace
}  // namespace aura
