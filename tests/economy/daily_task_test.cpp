// The daily task panel through the real main menu: it is opened with the menu's task button and its
// tasks are claimed by tapping their rows' buttons. The counters are the view manager's stored ones.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/daily_task_item.hpp"
#include "economy/daily_task_panel.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "support/log_capture.hpp"
#include "daily_screens_fixture.hpp"

namespace aura {
namespace {

using daily_testing::DailyScreens;

// Both the set-up and the checks go through this key, so it must stay equal to the one the view
// manager stores under: task 3 is "QUESTS_3".
std::string CounterKey(int task) { return "QUESTS_" + std::to_string(task); }

class DailyTaskTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the menu is already up and its offer is
    // there to be hidden.
    DailyTaskTest() {
        // The day's reward offer is not what these tests look at.
        DialogManager::Hide();
    }

    // Writes only the stored value. The tests call it before Open(), because opening through the
    // menu is what brings the panel up to date.
    void SetCounter(int task, int value) { screens.Storage().SetInt(CounterKey(task), value); }
    // A key that was never stored reads as 0, the same as a task with no progress.
    int Counter(int task) { return screens.Storage().GetInt(CounterKey(task), 0); }
    // Opens through the menu's button instead of DialogManager::Show, since the refresh under test
    // belongs to that path. A failed tap is recorded without stopping the test, so callers assert
    // that the result is not null before using the panel.
    DailyTaskPanel* Open() {
        EXPECT_TRUE(screens.TapMenu("DailyTaskButton"));
        screens.Steps(2);
        return screens.Shown<DailyTaskPanel>();
    }
    // A failed ASSERT returns from this helper only, and the calling test carries on after it.
    void Close() {
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(screens.Tap(Panel()->gameObject(), "CloseButton"));
    }
    DailyTaskPanel* Panel() const { return screens.Shown<DailyTaskPanel>(); }
    // Needs the panel open, because Panel() is dereferenced to search below it. Rows are found by
    // name, "Task0" upwards.
    GameObject& Row(int task) const {
        GameObject* row = DailyScreens::Find(Panel()->gameObject(), "Task" + std::to_string(task));
        EXPECT_NE(row, nullptr) << task;
        return *row;
    }
    // Reads the mark's own active flag and ignores its parents. A mark the row does not contain
    // counts as not shown.
    bool Shown(int task, std::string_view mark) const {
        const GameObject* object = DailyScreens::Find(Row(task), mark);
        return object && object->activeSelf();
    }
    std::string Progress(int task) const { return Panel()->Quests[static_cast<std::size_t>(task)]->text; }
    /// Taps task `task`'s claim button and answers what it paid.
    int ClaimPaid(int task) {
        // The payment is measured as a change in balance, so it holds whatever was earned before.
        // The tap's result is left unchecked because the tests also tap rows whose button is
        // hidden and expect 0 there.
        const int before = screens.Zeni();
        screens.Tap(Row(task), "ClaimButton");
        return screens.Zeni() - before;
    }

    // Declared before the screens so that the capture is already running while they are built and
    // is still there when they are torn down.
    testing_support::LogCapture log;
    DailyScreens screens;
};

TEST_F(DailyTaskTest, ATaskAtFiveIsClaimedOnceForAHundredZeniAndStaysDone) {
    SetCounter(3, 5);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(3, "ClaimButton"));
    EXPECT_FALSE(Shown(3, "WaitMark"));
    EXPECT_EQ(Progress(3), "PROGRESS: 5/5");

    EXPECT_EQ(ClaimPaid(3), DailyTaskPanel::kTaskReward);
    // A counter holds progress and claim state together: 5 is ready to claim and 6 is claimed. The
    // progress text stops at 5/5, so only the marks tell the two apart.
    EXPECT_EQ(Counter(3), 6) << "claimed";
    EXPECT_FALSE(Shown(3, "ClaimButton"));
    EXPECT_TRUE(Shown(3, "DoneMark"));
    EXPECT_EQ(Panel()->temp_coin, 0) << "the balance before the payment";
    EXPECT_EQ(ClaimPaid(3), 0) << "nothing left to tap";

    // The menu's figure needs frames to reach the new balance. It started from 0, so it must end
    // on exactly one reward.
    screens.Steps(30);
    EXPECT_EQ(screens.Menu()->zenie->text, std::to_string(DailyTaskPanel::kTaskReward)) << "the menu counted up";

    // Reopening rebuilds the row from the stored 6, which shows that the claim outlives the
    // panel's own state.
    Close();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Progress(3), "PROGRESS: 5/5");
    EXPECT_TRUE(Shown(3, "DoneMark"));
    EXPECT_FALSE(Shown(3, "WaitMark"));
    EXPECT_FALSE(Shown(3, "ClaimButton"));
    EXPECT_EQ(ClaimPaid(3), 0);
}

TEST_F(DailyTaskTest, EveryRowShowsItsOwnCounter) {
    // The mark is the single one of the three that may be visible. The fill is the counter capped
    // at 5 and divided by 5, so 4 gives 0.8 and 6 still gives 1.0.
    struct Row {
        int counter;
        const char* progress;
        const char* mark;
        float fill;
    };
    // The values are out of order so that a row reading its neighbour's counter is caught. The
    // size comes from kTaskCount: a new task needs an entry here, or its texts would be null.
    constexpr std::array<Row, DailyTaskPanel::kTaskCount> kRows{{
        {0, "PROGRESS: 0/5", "WaitMark", 0.0f},
        {1, "PROGRESS: 1/5", "WaitMark", 0.2f},
        {4, "PROGRESS: 4/5", "WaitMark", 0.8f},
        {5, "PROGRESS: 5/5", "ClaimButton", 1.0f},
        {6, "PROGRESS: 5/5", "DoneMark", 1.0f},
        {2, "PROGRESS: 2/5", "WaitMark", 0.4f},
        {5, "PROGRESS: 5/5", "ClaimButton", 1.0f},
    }};
    for (int task = 0; task < DailyTaskPanel::kTaskCount; ++task) {
        SetCounter(task, kRows[static_cast<std::size_t>(task)].counter);
    }
    ASSERT_NE(Open(), nullptr);
    for (int task = 0; task < DailyTaskPanel::kTaskCount; ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        const Row& row = kRows[static_cast<std::size_t>(task)];
        EXPECT_EQ(Progress(task), row.progress);
        for (const char* mark : {"WaitMark", "ClaimButton", "DoneMark"}) {
            // Checks hidden marks as well as the visible one. Wrapping in string_view compares the
            // characters, where two plain pointers would compare addresses.
            EXPECT_EQ(Shown(task, mark), std::string_view(mark) == row.mark) << mark;
        }
        EXPECT_FLOAT_EQ(Panel()->taskItems[static_cast<std::size_t>(task)]->progressFill->fillAmount, row.fill);
        EXPECT_FALSE(Panel()->taskItems[static_cast<std::size_t>(task)]->OBJ_DIAMOND->activeSelf());
    }
}

TEST_F(DailyTaskTest, TheMenuRefreshesThePanelEachTimeItOpensIt) {
    SetCounter(0, 4);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown(0, "WaitMark"));
    Close();

    SetCounter(0, 5);  // a versus win while the panel was closed
    ASSERT_NE(Open(), nullptr);
    // Had the panel kept its first state, the row would still read 4/5 with the wait mark.
    EXPECT_EQ(Progress(0), "PROGRESS: 5/5");
    EXPECT_TRUE(Shown(0, "ClaimButton"));
    EXPECT_FALSE(Shown(0, "WaitMark"));
    EXPECT_EQ(ClaimPaid(0), DailyTaskPanel::kTaskReward);
}

// Only play and claims move the counters: a menu set-up or a showing of the panel that advanced one would
// turn a 4 into a claimable 5 and push a claimed 6 on to 7.
TEST_F(DailyTaskTest, SettingUpTheMenuAndOpeningThePanelAdvanceNoTask) {
    // Each value would give a stray advance away: 4 would become claimable, 5 would look claimed
    // without having been paid, and 0 would show progress nobody made.
    constexpr std::array<int, DailyTaskPanel::kTaskCount> kCounters{4, 4, 4, 4, 5, 6, 0};
    for (int task = 0; task < DailyTaskPanel::kTaskCount; ++task) {
        SetCounter(task, kCounters[static_cast<std::size_t>(task)]);
    }
    const auto expectUnchanged = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int task = 0; task < DailyTaskPanel::kTaskCount; ++task) {
            EXPECT_EQ(Counter(task), kCounters[static_cast<std::size_t>(task)]) << "task " << task;
        }
        // Nothing is claimed in this test, so any balance above 0 means that a showing paid out by
        // itself.
        EXPECT_EQ(screens.Zeni(), 0);
    };

    screens.NextDay();
    DialogManager::Hide();  // the new day's reward offer, left unclaimed
    expectUnchanged("the menu set up again");
    ASSERT_NE(Open(), nullptr);
    expectUnchanged("the first showing");
    EXPECT_TRUE(Shown(2, "WaitMark"));
    EXPECT_TRUE(Shown(4, "ClaimButton"));
    EXPECT_TRUE(Shown(5, "DoneMark"));
    Close();
    screens.Steps(2);
    ASSERT_NE(Open(), nullptr);
    expectUnchanged("the second showing");
}

TEST_F(DailyTaskTest, ATaskNotAtItsGoalPaysNothingWhenClaimed) {
    // One task is just below the goal and one just past it, so the claim has to test for exactly
    // 5; a check for "at least 5" would pay task 5 twice.
    SetCounter(2, 4);
    SetCounter(5, 6);
    ASSERT_NE(Open(), nullptr);
    // The handlers are called directly because neither row shows a claim button, so a tap would
    // never reach the check inside them.
    Panel()->reward_2();
    Panel()->reward_5();
    EXPECT_EQ(screens.Zeni(), 0);
    EXPECT_EQ(Counter(2), 4);
    EXPECT_EQ(Counter(5), 6);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Task 2 is not ready to claim"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Task 5 is not ready to claim"));
}

}  // namespace
}  // namespace aura
