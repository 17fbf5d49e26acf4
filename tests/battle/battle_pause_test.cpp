// The pause screen: the fight stands still behind it, and each button's way out.
#include <string>

#include "battle/pause_view.hpp"
#include "battle_fixture.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"

namespace battle_testing {
namespace {

using aura::MenuSoundIndex;
using aura::MusicIndex;

/// The help dialog as the menus make it, reduced to what the pause screen needs: it exists.
class StandInHelp : public aura::BaseDialog {};

platform::GameObject* BuildStandInHelp(platform::Engine& engine) {
    platform::RectTransform* root = aura::UiNode(engine, "Help", nullptr);
    root->StretchToParent();
    aura::UiNode(engine, "Content", &root->gameObject());
    root->gameObject().AddComponent<StandInHelp>();
    return &root->gameObject();
}

class PauseTest : public BattleScreensFixture {
protected:
    void ShowPause() {
        Show(ViewIndex::PauseView);
        // A failed ASSERT returns from this helper only; the test that called it runs on.
        ASSERT_NE(ShownAs<aura::PauseView>(), nullptr);
    }
};

// A switch takes five frames and the pause takes hold in the fourth: after 3 the time scale is
// still 1, one more sets it to 0. The rest of the switch then runs with the game stopped.
TEST_F(PauseTest, TheFightStandsStillOnceThePauseScreenIsIn) {
    aura::ViewManager::SwitchView(ViewIndex::PauseView);
    Step(kSwitchFrames - 2);
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f) << "the fight runs on while the switch walks out";
    Step();
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 0.0f);
    // Game time adds nothing at scale 0, so three more engine steps must leave this reading
    // unchanged.
    const double frozen = engine->Time().time;
    Step(3);
    EXPECT_DOUBLE_EQ(engine->Time().time, frozen);
    EXPECT_EQ(Shown(), ViewIndex::PauseView) << "the view manager still switches with the game stopped";
}

// No frame is stepped after the tap, so these are the button's immediate effects. The history
// holds only the pause view just left, not the empty view shown before it.
TEST_F(PauseTest, ResumeRunsTheFightAgainBehindTheEmptyView) {
    ShowPause();
    ASSERT_TRUE(Tap("BTN_RESUME"));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::CLICK));
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    EXPECT_EQ(views->currentViewIndex, ViewIndex::EmptyView);
    EXPECT_EQ(*aura::ViewManager::stackView, std::vector<ViewIndex>{ViewIndex::PauseView});
}

TEST_F(PauseTest, HelpKeepsTheFightFrozenBehindTheHelpDialog) {
    // Has to come before the tap: with no Help dialog registered, the button takes the other path,
    // tested below.
    aura::DialogManager::RegisterDialogPrefab(*engine, aura::DialogIndex::Help, BuildStandInHelp);
    ShowPause();
    ASSERT_TRUE(Tap("BTN_HELP"));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::CLICK));
    EXPECT_NE(dynamic_cast<StandInHelp*>(aura::DialogManager::CurrentDialog()), nullptr);
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 0.0f) << "the help dialog resumes the game when it closes";
    Step(kSwitchFrames + 1);
    EXPECT_EQ(Shown(), ViewIndex::EmptyView);
}

// The fixture registers no Help dialog. Closing that dialog is what would resume the game, so
// without it the button has to restore the time scale itself.
TEST_F(PauseTest, WithoutAHelpDialogTheFightResumesRatherThanStayFrozen) {
    ShowPause();
    ASSERT_TRUE(Tap("BTN_HELP"));
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No Help dialog"));
    EXPECT_EQ(views->currentViewIndex, ViewIndex::EmptyView);
}

// Relies on the VERSUS mode set by the fixture. The advert, the music and the default view change
// within the tap; the loading panel waits for the empty view, and the scene load follows.
TEST_F(PauseTest, ExitOutsideStoryEndsTheMatchAndLoadsTheMainSceneOnceTheViewIsEmpty) {
    adverts->SetInterstitialReady(true);
    ShowPause();
    ASSERT_TRUE(Tap("BTN_EXIT"));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::BACK));
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    EXPECT_EQ(adverts->InterstitialShowCount(), 1);
    EXPECT_EQ(MusicPlaying(), MusicIndex::MAIN);
    EXPECT_EQ(match->defaultViewIndex, ViewIndex::SelectModeView);
    EXPECT_FALSE(MainMenuPanel()->gameObject().activeSelf());
    Step(kSwitchFrames);
    EXPECT_TRUE(MainMenuPanel()->gameObject().activeSelf()) << "the panel comes once the empty view is in";
    // Waits 60 frames at most, so a load that never comes fails the check below instead of looping
    // forever.
    for (int frame = 0; frame < 2 * kFrameRate && sceneBuilds[aura::SceneIndex::MainScene] == 0; ++frame) Step();
    EXPECT_EQ(sceneBuilds[aura::SceneIndex::MainScene], 1);
    Step(kSwitchFrames + 1);
    EXPECT_EQ(Shown(), ViewIndex::SelectModeView);
}

// ARCADE is the story mode. This way out does not wait for the empty view: the story scene is
// active one frame after the tap.
TEST_F(PauseTest, ExitInStoryModeGoesByTheStoryScene) {
    match->gameMode = GameMode::ARCADE;
    ShowPause();
    ASSERT_TRUE(Tap("BTN_EXIT"));
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    EXPECT_EQ(Storage().GetInt("LEVELSTORY"), 1);
    EXPECT_EQ(MusicPlaying(), MusicIndex::MAIN);
    Step();
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "LevelStory");
    EXPECT_EQ(sceneBuilds[aura::SceneIndex::LevelStory], 1);
}

}  // namespace
}  // namespace battle_testing
