// The story round timer: what it shows, when it warns, when the time runs out and when a win earns the
// time goal.
#include <gtest/gtest.h>

#include <string>

#include "fighter/hud_fixture.hpp"

namespace hud_testing {
namespace {

using aura::InGameGUI;

// Checks the story round timer by starting its coroutine with a chosen time left and reading the
// clock text, the warning, the shared flags and the stored goal. The coroutine takes off the
// current frame's time as soon as it starts, so a test either freezes game time to get an exact
// first reading or counts that extra frame. PauseTime tells the clock that the fight is decided,
// EndTIme that the time ran out, and star3minute that the time goal was earned. Table cases
// rebuild the fight, so one case's clock and flags do not reach the next.
class HudTimer : public HudFixture {
protected:
    /// Starts the clock at `seconds` left in a frame that takes no game time, so the first reading is
    /// exactly `seconds`.
    void StartFrozenAt(double seconds) {
        engine->SetTimeScale(0.0f);
        // The new scale shows in the frame time only after a frame; without this step a start at
        // 10.0 would lose a thirtieth of a second and read 00 : 09.
        Step();
        gui->StartCoroutine(gui->TimeIngame(seconds));
    }
};

TEST_F(HudTimer, TheFightBannerStartsTheClockAtFourFiftyNineNeverFiveMinutes) {
    struct Case {
        const char* name;
        aura::GameMode mode;
        bool clockRuns;
    };
    for (const Case c : {Case{"story", aura::GameMode::ARCADE, true}, Case{"versus", aura::GameMode::VERSUS, false}}) {
        SCOPED_TRACE(c.name);
        Build();
        match->gameMode = c.mode;
        // An empty text makes the clock's first write visible.
        gui->TimeOut.Get()->text.clear();
        Step();
        gui->StartCoroutine(gui->FightFX());
        for (int frame = 1; frame < 30; ++frame) {
            Step();
            EXPECT_EQ(Clock(), "") << "frame " << frame << ": the clock waits for the banner";
        }
        Step();
        if (!c.clockRuns) {
            // Two more seconds show that the clock is absent outside the story, not just late.
            Step(60);
            EXPECT_EQ(Clock(), "");
            continue;
        }
        EXPECT_EQ(Clock(), "04 : 59") << "the first frame of the clock already took its own time";
        for (int frame = 31; frame <= 50; ++frame) {
            Step();
            ASSERT_EQ(Clock(), "04 : 59") << "frame " << frame;
        }
        // Frame 70 is 41 clock frames in: 300 s less about 1.37 s is 298.63 s, or 04 : 58.
        Step(20);
        EXPECT_EQ(Clock(), "04 : 58");
    }
}

TEST_F(HudTimer, ShowsWholeMinutesAndSecondsAndWarnsFromTenSeconds) {
    struct Case {
        double left;
        const char* shown;
        bool warning;
    };
    // Fractions are dropped, so 239.99 reads 03 : 59 and 0.5 already reads 00 : 00. The warning
    // follows the time and not the text: 10.01 and 10.0 both read 00 : 10, but only the second
    // warns.
    const Case cases[] = {
        {299.5, "04 : 59", false}, {240.0, "04 : 00", false}, {239.99, "03 : 59", false},
        {65.5, "01 : 05", false},  {10.01, "00 : 10", false}, {10.0, "00 : 10", true},
        {9.99, "00 : 09", true},   {0.5, "00 : 00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Build();
        StartFrozenAt(c.left);
        EXPECT_EQ(Clock(), c.shown);
        EXPECT_EQ(Shown(gui->Warning), c.warning);
    }
}

TEST_F(HudTimer, RunningOutSetsEndTImeAndTakesTheWarningAway) {
    Step();
    gui->StartCoroutine(gui->TimeIngame(0.1));
    EXPECT_TRUE(Shown(gui->Warning));
    EXPECT_FALSE(*InGameGUI::EndTIme);
    // Three frames of a thirtieth use up 0.1 s, so these four surely carry the clock past zero.
    Step(4);
    EXPECT_TRUE(*InGameGUI::EndTIme);
    EXPECT_FALSE(Shown(gui->Warning));
    EXPECT_EQ(Clock(), "00 : 00") << "a last frame past zero still reads zero";
    EXPECT_FALSE(*InGameGUI::star3minute);
}

TEST_F(HudTimer, StandsStillWhileTheGameIsPausedAndStopsOnceTheFightIsDecided) {
    Step();
    gui->StartCoroutine(gui->TimeIngame(100.0));
    Step(30);
    const std::string running = Clock();
    // The start takes one frame's time and the steps thirty more: 100 - 31/30 is about 98.97 s,
    // shown as 01 : 38.
    EXPECT_EQ(running, "01 : 38");

    engine->SetTimeScale(0.0f);
    Step(90);
    EXPECT_EQ(Clock(), running) << "a paused game stops the clock";
    engine->SetTimeScale(1.0f);

    InGameGUI::PauseTime = true;
    Step(90);
    EXPECT_EQ(Clock(), running) << "a decided fight stops the clock";
    // Stopping because the fight is decided must not count as running out of time.
    EXPECT_FALSE(*InGameGUI::EndTIme);
}

TEST_F(HudTimer, AWinWithTwoMinutesLeftEarnsTheTimeGoal) {
    struct Case {
        double left;
        bool won;
        bool keyBefore;
        bool earned;
    };
    // The limit of 120 s is inclusive, time left without a win earns nothing, and a goal stored
    // earlier does not keep a new win from raising the flag.
    const Case cases[] = {
        {120.0, true, false, true},
        {119.9, true, false, false},
        {250.0, false, false, false},
        {180.0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << (c.won ? " won" : " lost") << (c.keyBefore ? ", key kept" : ""));
        Build();
        const std::string key = StoryKey(InGameGUI::kTimeGoalKeyPrefix);
        if (c.keyBefore) Storage().SetInt(key, 5);
        match->isWin = c.won;
        // With the fight already decided, the clock judges the goal as it starts, before any time
        // is taken off, so exactly 120.0 can be tested without a step.
        InGameGUI::PauseTime = true;
        gui->StartCoroutine(gui->TimeIngame(c.left));
        EXPECT_EQ(*InGameGUI::star3minute, c.earned);
        EXPECT_EQ(Storage().HasKey(key), c.earned);
        if (c.keyBefore) {
            EXPECT_EQ(Storage().GetInt(key, -1), 5) << "an earned goal keeps its entry";
        }
        EXPECT_FALSE(Storage().HasKey(std::string(InGameGUI::kTimeGoalKeyPrefix) + std::to_string(kStoryLevel + 1)));
    }
}

}  // namespace
}  // namespace hud_testing
