// The rewards that bring a player back, in the whole game: the daily reward offered by the main menu on
// each new day, whether the player returns to the menu or starts the game again; a daily task completed
// by play and claimed in the task panel; and the online gift, which counts unpaused play across runs.
#include <string>

#include "economy/daily_task_panel.hpp"
#include "economy/dialy_reward_dialog.hpp"
#include "economy/gift_online_controller.hpp"
#include "economy/gift_online_manager.hpp"
#include "economy_fixture.hpp"
#include "platform/ui/button.hpp"

namespace economy_scenarios {
namespace {

using aura::DailyTaskPanel;
using aura::DialyRewardDialog;
using aura::GiftOnlineController;
using aura::GiftOnlineManager;

// A run of seven days unlocks this fighter on its last claim. The run after it announces the next
// one, 22, from its first day.
constexpr int kFirstDaySevenFighter = 21;
constexpr int kSecondDaySevenFighter = 22;

class EconomyDaily : public EconomyGame {
protected:
    // The default 99 matches no index the test expects (0 to 6, or -1 once a run is over), so a
    // key that was never written fails the check instead of passing as the first day.
    int DailyIndex() { return engine->Storage().GetInt(aura::MenuView::kIndexDailyRewardKey, 99); }
    /// The next calendar day, reached by returning to the main menu or by starting the game again.
    bool NextDay(bool restart) {
        if (restart) return Restart(kDaySeconds);
        // The clock moves before the menu is set up again, because that set-up is when the day's
        // offer appears.
        clock->AdvanceSeconds(kDaySeconds);
        return ReturnToMenu();
    }
};

TEST_F(EconomyDaily, SevenDaysInARowPayTheRunThenUnlockFighter21AndTheEighthDayStartsAgain) {
    int paid = 0;
    for (int day = 0; day < DialyRewardDialog::kRewardCount; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        if (day > 0) {
            // The fourth day comes through a restart and the others through the running menu, so
            // one run covers both ways and its index has to survive in the saves.
            ASSERT_TRUE(NextDay(day == 3));
        }
        ASSERT_EQ(TopDialogId(), DialogIndex::DialyRewardDialog) << "the menu offers the day's reward";
        EXPECT_EQ(DailyIndex(), day);
        // Checked before the claim, on the seventh day too: being offered the fighter does not
        // unlock it.
        EXPECT_FALSE(Owns(kFirstDaySevenFighter));

        ASSERT_TRUE(TapDialog("ClaimButton"));
        if (day < DialyRewardDialog::kFighterReward) {
            paid += DialyRewardDialog::kZeniRewards[static_cast<std::size_t>(day)];
        } else {
            EXPECT_TRUE(Owns(kFirstDaySevenFighter)) << "the seventh day's fighter, for nothing";
            EXPECT_EQ(DailyIndex(), -1) << "the run is over";
        }
        EXPECT_EQ(Data().zeni(), paid);
        // The claim leaves the dialog open, so its button must be read before CloseDailyReward
        // puts it away.
        EXPECT_FALSE(TopDialogAs<DialyRewardDialog>()->BtnClaim->IsInteractable()) << "one claim a day";
        ASSERT_TRUE(CloseDailyReward());
        Step(kRevealFrames);
        EXPECT_EQ(TextOf(Menu()->zenie), std::to_string(paid));

        if (day == 0) {
            // The clock is not moved here, so the date is still that of the claim.
            ASSERT_TRUE(ReturnToMenu());
            EXPECT_EQ(OpenDialogs(), 0) << "a second visit on the same day offers nothing";
        }
    }
    // The sum, 415, is written out in plain numbers: the loop above follows kZeniRewards, so only
    // this line notices a change to the table.
    EXPECT_EQ(paid, 15 + 20 + 30 + 50 + 100 + 200);

    ASSERT_TRUE(NextDay(true));
    ASSERT_EQ(TopDialogId(), DialogIndex::DialyRewardDialog);
    EXPECT_EQ(DailyIndex(), 0) << "the eighth day starts a new run";
    EXPECT_EQ(TopDialogAs<DialyRewardDialog>()->CharacterReward, kSecondDaySevenFighter)
        << "the new run's seventh day brings the next fighter";
    ASSERT_TRUE(TapDialog("ClaimButton"));
    EXPECT_EQ(Data().zeni(), paid + 15);
    EXPECT_TRUE(Owns(kFirstDaySevenFighter));
}

TEST_F(EconomyDaily, FiveFightersBoughtCompleteTheUnlockTaskWhichPaysAHundredOnceAndStaysDone) {
    // The task's index in the panel's rows; the same 4 appears in getQUESTS_4 and in the Task4
    // element.
    constexpr int kUnlockTask = 4;
    ASSERT_TRUE(CloseDailyReward());
    // Exactly the price of the five fighters together, so the balance of 0 after the loop proves
    // each was paid for in full.
    SetZeni(500);
    ASSERT_TRUE(OpenShop());
    for (int fighter : {11, 12, 13, 17, 19}) {
        SCOPED_TRACE("fighter " + std::to_string(fighter));
        ASSERT_TRUE(TapShopTile(fighter));
        ASSERT_TRUE(TapView("btn_buy"));
        ASSERT_TRUE(Owns(fighter));
    }
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_EQ(aura::ViewManager::getQUESTS_4(), DailyTaskPanel::kTaskGoal);
    ASSERT_TRUE(BackToMenu());
    EXPECT_TRUE(Active(Menu()->OBJ_DAILY_TASK_NOTE)) << "the menu marks a task to claim";

    ASSERT_TRUE(TapView("DailyTaskButton"));
    auto* panel = TopDialogAs<DailyTaskPanel>();
    ASSERT_NE(panel, nullptr);
    const std::size_t row = kUnlockTask;
    EXPECT_EQ(TextOf(panel->Quests[row]), "PROGRESS: 5/5");
    ASSERT_TRUE(TapDialog("Task4/ClaimButton"));
    EXPECT_EQ(Data().zeni(), DailyTaskPanel::kTaskReward);
    // The counter also records the claim: it stands at the goal while the reward waits and one
    // above it once paid. The label still reads 5/5, so it cannot tell the two apart.
    EXPECT_EQ(aura::ViewManager::getQUESTS_4(), DailyTaskPanel::kTaskGoal + 1) << "claimed";
    EXPECT_FALSE(Active(panel->btn_Complete[row])) << "nothing left to claim";
    EXPECT_TRUE(Active(panel->btn_Done[row]));
    EXPECT_EQ(TextOf(panel->Quests[row]), "PROGRESS: 5/5");
    ASSERT_TRUE(TapDialog("CloseButton"));
    Step(kRevealFrames);
    EXPECT_EQ(TextOf(Menu()->zenie), "100") << "the menu counts up to the reward";
    EXPECT_FALSE(Active(Menu()->OBJ_DAILY_TASK_NOTE));

    ASSERT_TRUE(Restart(kDaySeconds));
    // Put away unclaimed, so the balance at the end holds the task's reward alone.
    ASSERT_TRUE(CloseDailyReward());
    EXPECT_FALSE(Active(Menu()->OBJ_DAILY_TASK_NOTE)) << "a claimed task stays claimed on a new day";
    ASSERT_TRUE(TapView("DailyTaskButton"));
    // The restart destroyed the engine and the first panel with it, so the pointer has to be
    // fetched again.
    panel = TopDialogAs<DailyTaskPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->Quests[row]), "PROGRESS: 5/5");
    EXPECT_TRUE(Active(panel->btn_Done[row]));
    EXPECT_FALSE(Active(panel->btn_Complete[row]));
    EXPECT_EQ(Data().zeni(), DailyTaskPanel::kTaskReward) << "paid once";
}

class EconomyOnlineGift : public EconomyGame {
protected:
    void SetUp() override {
        EconomyGame::SetUp();
        if (HasFatalFailure()) return;
        // The offer is closed without a claim, so the zeni counted below come from gifts alone.
        ASSERT_TRUE(CloseDailyReward());
    }
    // Looked up on each call, as Manager() is, so both stay usable after a restart has replaced
    // the game's objects.
    GiftOnlineController* Gift() const { return engine->FindObjectOfType<GiftOnlineController>(); }
    static GiftOnlineManager* Manager() { return GiftOnlineManager::instance->Get(); }
    bool Ready() const { return Gift()->claimGiftOnline->IsInteractable() && Active(Gift()->warningGift); }
    std::string TimeShown() const { return Gift()->txtTime->enabled() ? Gift()->txtTime->text : "<hidden>"; }
    /// `seconds` of play on the menu in ten-second frames, then one frame at the game's own pace, in which
    /// the button shows the time the last long frame left.
    void Play(int seconds) {
        // One frame a second at ten times the speed makes each step ten seconds of play: Play(300)
        // takes 30 steps. `seconds` should be a multiple of ten, since the division drops the
        // rest. The normal scale and rate are restored before the last step, and later taps and
        // Frames() counts rely on them.
        engine->SetTargetFrameRate(1);
        engine->SetTimeScale(10.0f);
        Step(seconds / 10);
        engine->SetTimeScale(1.0f);
        engine->SetTargetFrameRate(kFrameRate);
        Step();
    }
    /// The gift button, then the pop-up's claim button; the pop-up stays open.
    bool ClaimThroughThePopUp() { return TapView("GiftButton") && TapView("GiftOnline/claimGiftOnline"); }
};

TEST_F(EconomyOnlineGift, ReadyAtTheFirstStartThenEveryFifteenMinutesOfUnpausedPlayCountedAcrossARestart) {
    ASSERT_NE(Gift(), nullptr) << "the main menu carries the gift button";
    EXPECT_TRUE(Ready()) << "the first gift waits for no countdown";
    ASSERT_TRUE(ClaimThroughThePopUp());
    EXPECT_EQ(Data().zeni(), GiftOnlineManager::kGiftZeni);
    EXPECT_FALSE(Ready());
    EXPECT_EQ(TimeShown(), "15:00") << "a full period, on the frame of the claim";
    ASSERT_TRUE(TapView("GiftOnline/CloseButton"));

    // Five minutes, and the three frames since the claim.
    Play(300);
    // 900 seconds less 300 and three frames of 1/30 second leave 599.9, shown as whole seconds.
    EXPECT_EQ(TimeShown(), "09:59");
    // Paused play counts nothing, however long.
    engine->SetTimeScale(0.0f);
    Step(Frames(60.0));
    engine->SetTimeScale(1.0f);
    EXPECT_EQ(TimeShown(), "09:59");
    // This only asserts that both taps landed; whether anything was paid shows in the balance.
    ASSERT_TRUE(ClaimThroughThePopUp()) << "the claim button still takes the tap";
    EXPECT_EQ(Data().zeni(), GiftOnlineManager::kGiftZeni) << "but pays nothing before the time";
    ASSERT_TRUE(TapView("GiftOnline/CloseButton"));

    // totalTime runs down, so this is the time left until the gift, a little over 599 seconds. It
    // is read before the restart, which takes the manager away.
    const double played = Manager()->totalTime;
    ASSERT_TRUE(Restart());
    EXPECT_EQ(engine->Storage().GetInt(GiftOnlineManager::kTimeOnlineKey, 0), static_cast<int>(played))
        << "the whole seconds left were kept at the quit";
    ASSERT_TRUE(CloseDailyReward());
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(Ready());
    // The new run has been counting since its start, so it is already below the kept 599 seconds;
    // reaching the menu may take up to ten of them.
    EXPECT_LT(Manager()->totalTime, static_cast<float>(static_cast<int>(played)));
    EXPECT_GT(Manager()->totalTime, static_cast<float>(static_cast<int>(played)) - 10.0f)
        << "the new run counts on from the kept time, not from a full period";

    // Of the 599 seconds kept, the start has used a few and this takes 590, so the gift is still
    // just short. The next 20 seconds carry it past zero.
    Play(590);
    EXPECT_FALSE(Ready()) << "a few seconds are still to go";
    Play(20);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(TimeShown(), "<hidden>");
    ASSERT_TRUE(ClaimThroughThePopUp());
    EXPECT_EQ(Data().zeni(), 2 * GiftOnlineManager::kGiftZeni);
    EXPECT_EQ(TimeShown(), "15:00") << "the next period starts";
}

}  // namespace
}  // namespace economy_scenarios
