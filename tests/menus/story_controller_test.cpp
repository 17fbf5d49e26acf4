// The story controller: its first-instance slot, the start step in the main scene and in the "LevelStory"
// scene, the map's entrance with its loading cover, moving between the map and the fighter list, and
// leaving story mode.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/canvas_group.hpp"
#include "story_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using platform::LogLevel;
using story_testing::StoryHarness;
using story_testing::StoryOptions;

// Drives the story controller through whole frames and checks what is on screen, which view is
// current and what is left in storage. The start tests set up the scene kind, mode and replay mark
// first, because the controller's start step acts on them once frames run. The later tests call
// the entrance or tap buttons, then step frames to see the loading cover rise and lift. Shown
// counts an empty reference as hidden, and an object under an inactive parent too.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

TEST(StoryControllerInstance, TheFirstControllerCreatedKeepsTheSlotUntilItIsGone) {
    testing_support::LogCapture log;
    StoryHarness h;
    EXPECT_EQ(StoryController::Instance->Get(), h.story);
    // Registering again while the first controller lives must leave the slot alone.
    StoryController* second = RegisterStoryScreens(*h.engine);
    EXPECT_EQ(StoryController::Instance->Get(), h.story);

    h.engine->Destroy(&h.story->gameObject());
    // The slot is read after a full frame, so that the destruction has been carried out. It then
    // reads null: it is not handed on to the second controller.
    h.Steps(1);
    EXPECT_EQ(StoryController::Instance->Get(), nullptr);
    // The next scene's controller, made once the old one has gone, takes the slot.
    StoryController* third = RegisterStoryScreens(*h.engine);
    EXPECT_EQ(StoryController::Instance->Get(), third);
    EXPECT_NE(third, second);
}

struct StartCase {
    const char* name;
    bool levelStoryScene;
    GameMode mode;
    // Stored under the replay key before the first frame; 1 asks for the map to be put back up.
    int replayMark;
    bool mapShown;
    ViewIndex view;
    // A mark that was acted on is cleared to 0, while one found outside story mode stays as it
    // was.
    int replayMarkAfter;
    // The log line that names the branch taken, or null when neither branch may run.
    const char* logged;
};

class StoryControllerStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StoryControllerStartTest, TheStartStepPutsTheMapUpOnlyWhereStoryModeReturnsToIt) {
    const StartCase& c = GetParam();
    testing_support::LogCapture log;
    StoryHarness h(StoryOptions{.levelStoryScene = c.levelStoryScene, .mode = c.mode});
    // The harness has already built the controller, but no frame has run yet, so the start step
    // still finds this value.
    h.Storage().SetInt(GameManager::kReplayArcadeKey, c.replayMark);
    h.Settle();

    EXPECT_EQ(Shown(h.story->StoryList), c.mapShown);
    EXPECT_FALSE(Shown(h.story->SelectCharacter));
    // The scene's first view stands for whatever the match flow opens (the menu, or the pre-fight view
    // of a replay); only the scene's opener switches to the empty view.
    EXPECT_EQ(h.CurrentView(), c.view);
    EXPECT_EQ(h.Storage().GetInt(GameManager::kReplayArcadeKey, -1), c.replayMarkAfter);
    // The null check comes first because building a std::string from a null pointer is undefined.
    // Both lines are checked in each case, so a run through the wrong branch fails as well.
    EXPECT_EQ(log.Contains(LogLevel::Info, "running 1"), c.logged && std::string(c.logged) == "running 1");
    EXPECT_EQ(log.Contains(LogLevel::Info, "running 2"), c.logged && std::string(c.logged) == "running 2");
}

// The replay mark takes precedence over the scene: with a mark, the LevelStory scene logs "running
// 1" and keeps the menu view, and without one it logs "running 2" and switches to the empty view.
// In SURVIVAL neither happens, and the mark stays 1.
INSTANTIATE_TEST_SUITE_P(
    Scenes, StoryControllerStartTest,
    ::testing::Values(
        // The match flow's mode reads ARCADE before any choice: the first boot must still open the menu.
        StartCase{"MainSceneAtBoot", false, GameMode::ARCADE, 0, false, ViewIndex::MenuView, 0, nullptr},
        StartCase{"MainSceneOnAStoryReplay", false, GameMode::ARCADE, 1, true, ViewIndex::MenuView, 0, "running 1"},
        StartCase{"MainSceneOutsideStoryMode", false, GameMode::VERSUS, 0, false, ViewIndex::MenuView, 0, nullptr},
        StartCase{"LevelStoryScene", true, GameMode::ARCADE, 0, true, ViewIndex::EmptyView, 0, "running 2"},
        StartCase{"LevelStorySceneWithAReplayMark", true, GameMode::ARCADE, 1, true, ViewIndex::MenuView, 0,
                  "running 1"},
        StartCase{"LevelStorySceneOutsideStoryMode", true, GameMode::SURVIVAL, 1, false, ViewIndex::MenuView, 1,
                  nullptr}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(StoryControllerStart, TheLevelStorySceneLiftsALoadingPanelLeftUp) {
    testing_support::LogCapture log;
    StoryHarness h(StoryOptions{.levelStoryScene = true});
    LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get();
    ASSERT_NE(panel, nullptr);
    panel->gameObject().SetActive(true);
    // Active and fully opaque before the first frame, as a panel left over from a scene change
    // would be.
    panel->canv->alpha = 1.0f;
    h.Settle();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST(StoryControllerStart, TheLevelStorySceneLeavesAHiddenLoadingPanelHidden) {
    testing_support::LogCapture log;
    StoryHarness h(StoryOptions{.levelStoryScene = true});
    LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->gameObject().activeSelf());
    h.Settle();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "scene"));
}

class StoryControllerTest : public ::testing::Test {
protected:
    // Declared before the harness, so it is capturing while the harness is built and is destroyed
    // after it.
    testing_support::LogCapture log;
    StoryHarness h;
};

TEST_F(StoryControllerTest, TheEntranceShowsTheLoadingCoverForOneSecond) {
    h.Steps(2);
    h.story->refect();
    EXPECT_TRUE(Shown(h.story->loading));
    EXPECT_FLOAT_EQ(h.story->anim->alpha, 0.0f);
    // The cover lasts 30 frames: after 29 it is still up, with the map's fade and scale already
    // finished, and the next frame lifts it.
    h.Steps(29);
    EXPECT_TRUE(Shown(h.story->loading));
    EXPECT_FLOAT_EQ(h.story->anim->alpha, 1.0f);
    EXPECT_FLOAT_EQ(h.story->anim->transform().localScale.x, 1.0f);
    h.Steps(1);
    EXPECT_FALSE(Shown(h.story->loading));
}

TEST_F(StoryControllerTest, AnEntranceDuringTheLastOneKeepsTheCoverUpForItsOwnSecond) {
    h.Steps(2);
    h.story->refect();
    h.Steps(20);
    h.story->refect();
    // This is frame 40 from the first entrance, whose own cover would have ended at frame 30. The
    // second began at frame 20, so the cover has to hold until frame 50, which the last ten steps
    // reach.
    h.Steps(20);
    EXPECT_TRUE(Shown(h.story->loading));
    h.Steps(10);
    EXPECT_FALSE(Shown(h.story->loading));
}

TEST_F(StoryControllerTest, TheLoadingCoverTakesTheMapsTapsUntilItLifts) {
    h.Steps(2);
    h.story->ShowStory();
    h.story->refect();
    h.Steps(2);
    EXPECT_FALSE(h.HitsAt(h.Level(0)));
    // The 40 settling frames outlast the 30 of the cover, so the same level button can be hit
    // again.
    h.Settle();
    EXPECT_TRUE(h.HitsAt(h.Level(0)));
}

TEST_F(StoryControllerTest, TheMapAndTheFighterListTakeTurns) {
    h.Enter();
    h.Hush();
    h.Tap(*h.story->StoryList, "FighterButton");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_FALSE(Shown(h.story->StoryList));
    EXPECT_TRUE(Shown(h.story->SelectCharacter));
    EXPECT_TRUE(Shown(h.story->loading));

    // The cover has to lift first, since Tap fails when something else lies over the button. Hush
    // then stops the earlier click, so that the next check hears a new one.
    h.Settle();
    h.Hush();
    h.Tap(*h.story->SelectCharacter, "BackButton");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_TRUE(Shown(h.story->StoryList));
    EXPECT_FALSE(Shown(h.story->SelectCharacter));

    // No settling is needed here: coming back to the map leaves its buttons within reach at once.
    h.Tap(*h.story->StoryList, "FighterButton");
    h.Settle();
    h.Tap(*h.story->SelectCharacter, "ContinueButton");
    EXPECT_TRUE(Shown(h.story->StoryList));
    EXPECT_EQ(h.CurrentView(), ViewIndex::EmptyView);
}

TEST_F(StoryControllerTest, BackLeavesStoryModeForTheModeSelectUnderTheOverlay) {
    h.Enter();
    ASSERT_EQ(h.CurrentView(), ViewIndex::EmptyView);
    h.Hush();
    h.Tap(*h.story->StoryList, "BackButton");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    // Entering stored 1 under this key. The default of -1 tells a stored 0 from a key that is
    // missing.
    EXPECT_EQ(h.Storage().GetInt(StoryController::kLevelStoryKey, -1), 0);
    EXPECT_FALSE(Shown(h.story->StoryList));
    EXPECT_FALSE(Shown(h.story->SelectCharacter));
    // The switch waits for the overlay to cover the screen.
    EXPECT_EQ(h.views->currentViewIndex, ViewIndex::EmptyView);
    h.Settle();
    EXPECT_EQ(h.CurrentView(), ViewIndex::SelectModeView);
}

TEST_F(StoryControllerTest, BackWithoutAnOverlaySwitchesAtOnce) {
    h.Enter();
    // With the overlay reference empty there is nothing to wait for. No frame is stepped after
    // OnBack, so the view index has to change within the call itself.
    GlobalGUI::I()->loadUIView = Ref<LoadUIView>();
    h.story->OnBack();
    EXPECT_EQ(h.views->currentViewIndex, ViewIndex::SelectModeView);
}

}  // namespace
}  // namespace aura
