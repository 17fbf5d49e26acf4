// How a fight scene ends: the outcome reaching the match flow, and leaving for the main scene.
#include <string>

#include "core/scene_index.hpp"
#include "fight_scene_fixture.hpp"
#include "platform/scene/scene_manager.hpp"
#include "support/log_capture.hpp"

namespace fighter_testing {
namespace {

// These tests end a fight by setting one side's health to zero, or leave it through ChangeScene,
// and check what the match, the HUD and the scene manager then hold. The outcome tests build the
// scene directly, whereas the leaving tests register both scenes and load the fight through the
// scene manager, so that it can be unloaded again. Those must take the manager from its static
// instance after loading.
class FightSceneEnd : public FightSceneFixture {
protected:
    // The fixture's own set-up has to be called explicitly, since this override replaces it.
    void SetUp() override {
        FightSceneFixture::SetUp();
        MakeAiPassive();
    }

    /// The game's scene list as far as leaving a fight needs it: an empty main scene and this fight.
    void RegisterScenes() {
        engine->Scenes().Register(aura::SceneIndex::MainScene, {"MainScene", [](platform::Engine&) {}});
        engine->Scenes().Register(aura::SceneIndex::Battle, {"Battle", aura::BattleScene::Build});
    }
};

// The carried health starts at 0, so the 640 found at the end can only have been written by the
// win. No step is needed between the knock-out and the checks.
TEST_F(FightSceneEnd, AWinGivesTheMatchFlowThePlayersHpLeft) {
    match->currentHP = 0;
    BuildScene();
    StepThroughOpening();
    Player()->SetHP(640);
    Npc()->SetHP(0);
    EXPECT_EQ(manager->endedWithWin, true);
    EXPECT_TRUE(match->isWin);
    EXPECT_EQ(match->currentHP, 640);
}

// The player ends on 0 health, so a carried value still at 300 shows that the defeat wrote nothing
// over it.
TEST_F(FightSceneEnd, ADefeatLeavesTheCarriedHpAlone) {
    match->currentHP = 300;
    BuildScene();
    StepThroughOpening();
    Player()->SetHP(0);
    EXPECT_EQ(manager->endedWithWin, false);
    EXPECT_FALSE(match->isWin);
    EXPECT_EQ(match->currentHP, 300);
}

struct BannerCase {
    const char* name;
    bool playerWins;
};

class FightSceneEndBanner : public FightSceneEnd, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(FightSceneEndBanner, TheKnockOutBannerGivesWayToTheOutcome) {
    const BannerCase& c = GetParam();
    BuildScene();
    StepThroughOpening();
    const aura::InGameGUI* hud = Hud();
    (c.playerWins ? static_cast<aura::BaseCharacter*>(Npc()) : Player())->SetHP(0);
    EXPECT_TRUE(hud->koImg->activeSelf());
    EXPECT_FALSE(hud->menuBtn->activeSelf()) << "no pausing a decided fight";
    // Three and a half seconds' worth of frames, 210 at 60 per second, by which time the outcome
    // banner must have replaced the first one.
    Step(3 * kFrameRate + kFrameRate / 2);
    EXPECT_FALSE(hud->koImg->activeSelf());
    EXPECT_EQ(hud->winImg->activeSelf(), c.playerWins);
    EXPECT_EQ(hud->loseImg->activeSelf(), !c.playerWins);
}

// Both outcomes share one body, and the two opposite checks on winImg and loseImg make sure that
// only the right banner shows.
INSTANTIATE_TEST_SUITE_P(Outcomes, FightSceneEndBanner,
                         ::testing::Values(BannerCase{"Win", true}, BannerCase{"Loss", false}),
                         [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

TEST_F(FightSceneEnd, LeavingLoadsTheMainSceneBehindTheLoadingPanel) {
    RegisterScenes();
    engine->Scenes().LoadFirstScene(aura::SceneIndex::Battle);
    manager = aura::InGameManager::instance->Get();
    ASSERT_NE(manager, nullptr);
    StepThroughOpening();

    manager->ChangeScene();
    EXPECT_TRUE(globalGui->loadMainMenu->gameObject().activeSelf()) << "the panel covers the change";
    // Stops as soon as the main scene is active, with ten seconds' worth of frames as the limit,
    // so a change that never happens fails the check below instead of hanging the test.
    for (int i = 0; i < 10 * kFrameRate && engine->Scenes().ActiveSceneIndex() != aura::SceneIndex::MainScene; ++i) {
        Step();
    }
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), aura::SceneIndex::MainScene);
    EXPECT_FALSE(aura::InGameManager::instance->Get()) << "the fight is discarded with its scene";
    EXPECT_TRUE(engine->FindObjectsOfType<aura::PlayerControl>().empty());
}

TEST_F(FightSceneEnd, WithoutTheLoadingPanelTheMainSceneStillLoads) {
    RegisterScenes();
    // Cleared before the fight loads, so the scene never runs with a panel available.
    globalGui->loadMainMenu = {};
    engine->Scenes().LoadFirstScene(aura::SceneIndex::Battle);
    manager = aura::InGameManager::instance->Get();
    ASSERT_NE(manager, nullptr);
    Step();
    // Capturing starts just before the call, so the expected error is not mistaken for one logged
    // while loading. One step must then be enough to change the scene.
    testing_support::LogCapture log;
    manager->ChangeScene();
    Step();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No loading panel"));
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), aura::SceneIndex::MainScene);
}

}  // namespace
}  // namespace fighter_testing
