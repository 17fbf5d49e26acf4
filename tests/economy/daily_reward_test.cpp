// The daily login reward through the real main menu: each test day the clock moves on and the menu is
// set up again, which offers the day's reward; claims and closes are taps on the dialog's buttons.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "economy/dialy_reward_dialog.hpp"
#include "battle/fight_figure.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"
#include "daily_screens_fixture.hpp"
#include "ui/view_counters.hpp"

namespace aura {
namespace {

using daily_testing::DailyScreens;

// Walks the login reward through whole runs of days and checks the payout, the marks on the day
// cards and what is kept in storage. The stored index says which day is on offer, counted from 0,
// and one key per day says whether that day was claimed. Most tests let the menu move the index by
// advancing the clock; others write a run straight into storage and then show the dialog, which
// reads it when shown. Claims go through the button, except where a direct call checks that the
// handler refuses by itself.
constexpr std::string_view kIndexKey = MenuView::kIndexDailyRewardKey;

// Builds the storage key for one day's claim mark, with n counted from 0: day 7 is n = 6. The mark
// is kClaimed once claimed and 0 before that.
std::string RewardKey(int n) { return std::string(MenuView::kRewardKeyPrefix) + std::to_string(n); }

// Needs the fighter table that DailyScreens loads. An index outside the table throws through at()
// and ends the test there.
const ConfigFighterRecord& Fighter(int index) {
    return ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(index));
}

class DailyRewardTest : public ::testing::Test {
protected:
    DialyRewardDialog* Dialog() const { return screens.Shown<DialyRewardDialog>(); }
    // False also when no reward dialog is on top, so a false answer alone does not prove that the
    // dialog is still open.
    bool ClaimOpen() const {
        const DialyRewardDialog* dialog = Dialog();
        return dialog && dialog->BtnClaim && dialog->BtnClaim->interactable;
    }
    bool Claim() { return Dialog() && screens.Tap(Dialog()->gameObject(), "ClaimButton"); }
    bool Close() { return Dialog() && screens.Tap(Dialog()->gameObject(), "CloseButton"); }
    // Ticked and Reached read two separate marks on a day card: claimed, and arrived at in this
    // run. A day that is offered but not yet claimed is reached without being ticked.
    bool Ticked(int day) const { return Dialog()->GetV[static_cast<std::size_t>(day)]->activeSelf(); }
    bool Reached(int day) const { return Dialog()->GetGiftDAY[static_cast<std::size_t>(day)]->activeSelf(); }
    // A key that was never written reads as 0, the same as a day still unclaimed.
    int Stored(std::string_view key) { return screens.Storage().GetInt(key, 0); }
    /// Claims the offered reward and answers what it paid.
    int ClaimPaid() {
        // Only the change in balance is measured, so earlier payments do not matter. The tap has
        // to land, but a shut button still takes a tap, so a refused claim shows as 0 and not as a
        // failure here.
        const int before = screens.Zeni();
        EXPECT_TRUE(Claim());
        return screens.Zeni() - before;
    }
    // Checks the dialog's index and the stored one together, since the menu works from storage and
    // the dialog from its own copy. It returns void because the fatal assertion needs that.
    void ExpectOffered(int index) {
        ASSERT_NE(Dialog(), nullptr) << "no reward offered for index " << index;
        EXPECT_EQ(Dialog()->indexList, index);
        EXPECT_EQ(Stored(kIndexKey), index);
    }

    testing_support::LogCapture log;
    DailyScreens screens;
};

TEST_F(DailyRewardTest, SevenDaysInARowPayTheRunThenUnlockTheFirstFighterAndTheEighthDayStartsAgain) {
    // The counter is compared with its starting value, so the test does not depend on what the
    // fixture's player data holds.
    const int tasksBefore = ViewCounters::getQUESTS_4();
    constexpr std::array<int, 6> kPaid{15, 20, 30, 50, 100, 200};
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        // Day 1 is already on offer from building the menu. Moving the clock first would start the
        // test a day late.
        if (day > 0) screens.NextDay();
        ExpectOffered(day);
        EXPECT_TRUE(ClaimOpen());
        EXPECT_EQ(ClaimPaid(), kPaid[static_cast<std::size_t>(day)]);
        EXPECT_EQ(Stored(RewardKey(day)), DialyRewardDialog::kClaimed);
        EXPECT_FALSE(ClaimOpen());
        // Marks build up over the run: on day 3 the cards 0, 1 and 2 are all reached and ticked.
        for (int n = 0; n <= day; ++n) EXPECT_TRUE(Reached(n) && Ticked(n)) << "day card " << n;
        EXPECT_TRUE(Close());
        EXPECT_EQ(screens.OpenDialogs(), 0);
    }

    screens.NextDay();
    ExpectOffered(6);
    const std::string prize = Fighter(21).name;
    EXPECT_EQ(Dialog()->CharacterReward, 21);
    EXPECT_EQ(Dialog()->rewardName->text, prize);
    EXPECT_FALSE(DataManager::I()->IsUnlockCharacter(prize));
    EXPECT_EQ(ClaimPaid(), 0) << "day 7 pays a fighter, not zeni";
    EXPECT_TRUE(DataManager::I()->IsUnlockCharacter(prize));
    EXPECT_EQ(Stored(DialyRewardDialog::kRewardCharacterKey), 21);
    // Claiming the fighter ends the run: the index goes to -1 and all day marks are wiped, so the
    // next morning offers index 0 with clean cards.
    EXPECT_EQ(Stored(kIndexKey), -1) << "the run is over";
    for (int n = 0; n < DialyRewardDialog::kRewardCount; ++n) EXPECT_EQ(Stored(RewardKey(n)), 0) << n;
    EXPECT_EQ(ViewCounters::getQUESTS_4(), tasksBefore + 1) << "the prize counts towards the unlock task";
    EXPECT_FALSE(ClaimOpen()) << "day 7 cannot be claimed twice";
    EXPECT_TRUE(Close());

    screens.NextDay();
    ExpectOffered(0);
    EXPECT_FALSE(Reached(1)) << "the new run shows nothing of the old one";
    EXPECT_FALSE(Ticked(0));
    EXPECT_EQ(Dialog()->CharacterReward, 22) << "the next run's prize";
    EXPECT_EQ(ClaimPaid(), 15);
}

TEST_F(DailyRewardTest, TheMenuRetypesItsBalanceAfterAPayment) {
    ASSERT_TRUE(Claim());
    // The balance is typed out over several frames, so the text is compared only after the typing
    // has had time to finish.
    screens.Steps(30);
    EXPECT_EQ(screens.Menu()->zenie->text, std::to_string(screens.Zeni()));
}

TEST_F(DailyRewardTest, ADayLeftUnclaimedIsPaidAtItsOwnAmountTwiceWhenTheNextDayIsClaimed) {
    EXPECT_EQ(ClaimPaid(), 15);
    ASSERT_TRUE(Close());
    screens.NextDay();  // day 2 offered, closed unclaimed
    ExpectOffered(1);
    ASSERT_TRUE(Close());
    EXPECT_EQ(Stored(RewardKey(1)), 0);

    screens.NextDay();
    ExpectOffered(2);
    EXPECT_EQ(Dialog()->indexRewardNow, 2) << "the newest unclaimed reward is claimed first";
    // The mark and the amount come from different days. Index 2 is marked claimed, while the 20
    // belongs to index 1, the oldest day still open.
    EXPECT_EQ(ClaimPaid(), 20) << "but the older day's amount is paid";
    EXPECT_EQ(Stored(RewardKey(2)), DialyRewardDialog::kClaimed);
    EXPECT_EQ(Stored(RewardKey(1)), 0);
    EXPECT_TRUE(ClaimOpen()) << "the button opens again for day 2";
    EXPECT_EQ(Dialog()->indexRewardNow, 1);

    EXPECT_EQ(ClaimPaid(), 20);
    EXPECT_EQ(Stored(RewardKey(1)), DialyRewardDialog::kClaimed);
    EXPECT_FALSE(ClaimOpen());
    EXPECT_TRUE(Ticked(1) && Ticked(2));
    // 15 for day 1 and 20 for each of the two later claims make 55.
    EXPECT_EQ(screens.Zeni(), 15 + 20 + 20);
}

TEST_F(DailyRewardTest, AMissedDayStartsANewRunWithNoMarksOfTheOldOne) {
    EXPECT_EQ(ClaimPaid(), 15);
    ASSERT_TRUE(Close());
    screens.NextDay();
    EXPECT_EQ(ClaimPaid(), 20);
    ASSERT_TRUE(Close());

    // Two days pass with a single menu set-up, so one day has no login. The index falls back to 0
    // instead of going from 1 to 2.
    screens.NextDay(2);
    ExpectOffered(0);
    EXPECT_TRUE(Reached(0));
    EXPECT_FALSE(Ticked(0));
    // Starts at 1 because card 0 belongs to the new run and is rightly reached.
    for (int n = 1; n < DialyRewardDialog::kRewardCount; ++n) {
        EXPECT_FALSE(Reached(n)) << n;
        EXPECT_FALSE(Ticked(n)) << n;
    }
    EXPECT_EQ(ClaimPaid(), 15);
}

TEST_F(DailyRewardTest, ARewardIsPaidOnceHoweverOftenItIsClaimed) {
    EXPECT_EQ(ClaimPaid(), 15);
    EXPECT_EQ(ClaimPaid(), 0) << "the button is shut";
    // Calls the claim handler without the button, so the refusal has to come from the handler's
    // own check.
    Dialog()->GetRewardCoin();
    EXPECT_EQ(screens.Zeni(), 15) << "a stray call pays nothing either";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nothing is open to claim"));
    ASSERT_TRUE(Close());

    // Opening the dialog again on the same day must not move the index on or open the claim again.
    ASSERT_TRUE(screens.TapMenu("DailyRewardButton")) << "reopened from the menu the same day";
    ExpectOffered(0);
    EXPECT_TRUE(Ticked(0));
    EXPECT_FALSE(ClaimOpen());
    EXPECT_EQ(ClaimPaid(), 0);
}

// Follows the menu's warning marker through a close without a claim, a reopening and a close after
// the claim. Only the first close leaves it showing.
TEST_F(DailyRewardTest, ClosingTellsTheMenuWhetherARewardStillWaits) {
    ASSERT_TRUE(Close());
    GameObject* marker = screens.Menu()->WarnDailyWard.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf()) << "closed unclaimed";

    ASSERT_TRUE(screens.TapMenu("DailyRewardButton"));
    EXPECT_FALSE(marker->activeSelf()) << "the menu hides it while the dialog is up";
    EXPECT_EQ(ClaimPaid(), 15);
    ASSERT_TRUE(Close());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(screens.OpenDialogs(), 0);
}

/// A run stood at its seventh day with the first six claimed.
void StandAtDaySeven(platform::KeyValueStore& storage, int lastPrize) {
    // Writes storage only. A dialog already open would not follow, so callers close the current
    // one first and show a new one afterwards.
    storage.SetInt(kIndexKey, DialyRewardDialog::kFighterReward);
    for (int n = 0; n < DialyRewardDialog::kFighterReward; ++n) {
        storage.SetInt(RewardKey(n), DialyRewardDialog::kClaimed);
    }
    // Day 7 itself must be open, whatever an earlier pass left under its key, or there would be
    // nothing to claim.
    storage.SetInt(RewardKey(DialyRewardDialog::kFighterReward), 0);
    storage.SetInt(DialyRewardDialog::kRewardCharacterKey, lastPrize);
}

TEST_F(DailyRewardTest, EachRunsPrizeFollowsTheLastOneWonAndTheLastPrizeStays) {
    struct Case {
        int lastPrize;
        int prize;
    };
    // The prizes run 21, 22, 32, and 32 repeats once reached. A stored number outside that chain,
    // such as 0 or 7, starts it again at 21.
    for (const Case& c : {Case{0, 21}, Case{21, 22}, Case{22, 32}, Case{32, 32}, Case{7, 21}}) {
        SCOPED_TRACE("last prize " + std::to_string(c.lastPrize));
        ASSERT_TRUE(Close());
        StandAtDaySeven(screens.Storage(), c.lastPrize);
        DialogManager::Show(DialogIndex::DialyRewardDialog);
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->CharacterReward, c.prize);
        EXPECT_EQ(Dialog()->rewardName->text, Fighter(c.prize).name);
        EXPECT_EQ(Dialog()->P1Image->SkinName(), Fighter(c.prize).skin_name) << "the prize idles on its card";
        EXPECT_EQ(ClaimPaid(), 0);
        EXPECT_TRUE(DataManager::I()->IsUnlockCharacter(Fighter(c.prize).name));
        EXPECT_EQ(Stored(DialyRewardDialog::kRewardCharacterKey), c.prize);
    }
}

TEST_F(DailyRewardTest, TheSeventhDayNeverTakesTheRewardOfAFinishedUnlockTask) {
    struct Case {
        int before;
        int after;
    };
    // The counter rises up to 5 and no further: 4 becomes 5, while 5 and 6 stay as they are. Every
    // pass wins fighter 21, so a prize that is already unlocked still counts.
    for (const Case& c : {Case{0, 1}, Case{4, 5}, Case{5, 5}, Case{6, 6}}) {
        SCOPED_TRACE("task counter " + std::to_string(c.before));
        ASSERT_TRUE(Close());
        screens.Storage().SetInt("QUESTS_4", c.before);
        StandAtDaySeven(screens.Storage(), 0);
        DialogManager::Show(DialogIndex::DialyRewardDialog);
        ASSERT_TRUE(Claim());
        EXPECT_EQ(ViewCounters::getQUESTS_4(), c.after);
    }
}

TEST_F(DailyRewardTest, ADaySevenLeftForTheNextDayStillEndsTheRunCleanly) {
    ASSERT_TRUE(Close());
    StandAtDaySeven(screens.Storage(), 0);
    // Marks today as the last login day, so that the next morning follows directly and the run
    // goes on from 6 to 7. A gap would start a new run at 0 and the case would not arise.
    screens.Storage().SetString(MenuView::kLastDayKey, MenuView::FormatDate(screens.engine->GetClock().Now()));
    screens.Storage().SetInt(MenuView::FormatDate(screens.engine->GetClock().Now()), 0);

    screens.NextDay();  // the run goes on past its last card
    ExpectOffered(7);
    for (int n = 0; n < DialyRewardDialog::kRewardCount; ++n) EXPECT_TRUE(Reached(n)) << n;
    EXPECT_EQ(ClaimPaid(), 0);
    EXPECT_TRUE(DataManager::I()->IsUnlockCharacter(Fighter(21).name)) << "the waiting prize is paid";
    EXPECT_EQ(Stored(kIndexKey), -1);
    EXPECT_FALSE(ClaimOpen()) << "nothing more of the ended run can be claimed";
    // This tap must leave no mark behind. A claim recorded under index 0 now would shut the first
    // day of the run that starts next morning.
    EXPECT_EQ(ClaimPaid(), 0);
    ASSERT_TRUE(Close());

    screens.NextDay();
    ExpectOffered(0);
    EXPECT_EQ(ClaimPaid(), 15) << "the new run's first day is still there to claim";
}

TEST_F(DailyRewardTest, AnIndexPastTheCardsLightsThemAllAndPaysNothing) {
    ASSERT_TRUE(Close());
    // Days 0 to 8 are claimed and 9 is open, although there is no card for 9. Filling the cards
    // has to stop at the last one.
    screens.Storage().SetInt(kIndexKey, 9);
    for (int n = 0; n < 9; ++n) screens.Storage().SetInt(RewardKey(n), DialyRewardDialog::kClaimed);
    DialogManager::Show(DialogIndex::DialyRewardDialog);
    for (int n = 0; n < DialyRewardDialog::kRewardCount; ++n) EXPECT_TRUE(Reached(n) && Ticked(n)) << n;
    EXPECT_EQ(Dialog()->indexRewardNow, 9);
    EXPECT_EQ(ClaimPaid(), 0);
    // The open day is marked even though it pays nothing, so the button shuts instead of offering
    // the same empty claim again.
    EXPECT_EQ(Stored(RewardKey(9)), DialyRewardDialog::kClaimed);
    EXPECT_FALSE(ClaimOpen());
}

// Builds its own engine without the fighter table or player data, which the shared fixture would
// load. The prize lookup and the claim must each log an error and carry on.
TEST(DailyRewardAlone, WithoutPlayerDataAClaimIsRefusedAndNothingIsMarked) {
    testing_support::LogCapture log;
    auto engine = testing_support::MakeHeadlessEngine();
    RegisterDailyScreens(*engine);
    engine->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
    engine->Step();
    engine->Storage().SetInt(kIndexKey, 0);
    DialogManager::Show(DialogIndex::DialyRewardDialog);
    auto* dialog = dynamic_cast<DialyRewardDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No fighter 21")) << "no roster loaded";
    dialog->GetRewardCoin();
    // The refusal comes before the mark is written, so the reward can still be claimed later.
    EXPECT_EQ(engine->Storage().GetInt(RewardKey(0), 0), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "player data is not loaded"));
}

}  // namespace
}  // namespace aura
