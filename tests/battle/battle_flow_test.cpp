// The screens around a fight in the game's own scenes: the pre-fight screen opens in the main scene and
// stays over the fight scene as it takes over; the pause, continue and reward screens open during the
// fight; the reward screen's replay goes back through the main scene into the next fight.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/game_scenes.hpp"
#include "battle/reborn.hpp"
#include "battle/reward_view.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/player_control.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace battle_testing {
namespace {

using aura::SceneIndex;
using aura::ViewIndex;

constexpr int kFrameRate = 30;

class BattleFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.adverts = std::make_unique<platform::TestAdverts>();
        engine = std::make_unique<platform::Engine>(std::move(options));
        aura::RegisterGameScenes(*engine);
        engine->Scenes().LoadFirstScene(SceneIndex::BootScene);
        ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, 10 * kFrameRate));
        ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::MenuView; }, kFrameRate));
        // The menu takes taps once the loading panel has gone.
        aura::LoadMainMenu* panel = aura::GlobalGUI::I()->loadMainMenu.Get();
        ASSERT_TRUE(StepUntil([panel] { return !panel->gameObject().activeSelf(); }, kFrameRate));
        // A first start offers the daily reward over the menu; these fights begin once it is put away.
        while (!aura::DialogManager::I()->dialogStack.empty()) aura::DialogManager::Hide();
        // Tracks are synthesized on first play; the flow does not need to hear them. The first-fight help
        // has been seen.
        aura::DataManager::I()->isMusicOn(false);
        engine->Storage().SetInt("STARTPLAY", 0);
        match = aura::GameManager::I();
        match->gameMode = aura::GameMode::VERSUS;
        match->player = 0;
        match->npc = 1;
        match->map = 1;
    }

    template <typename Condition>
    bool StepUntil(Condition done, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            engine->Step();
        }
        return done();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    int Scene() const { return engine->Scenes().ActiveSceneIndex(); }
    aura::ViewManager* Views() const { return aura::ViewManager::I(); }
    ViewIndex Shown() const {
        const aura::View* view = Views()->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    bool Tap(const std::string& name) {
        aura::View* view = Views()->currentView.Get();
        platform::Transform* found = view ? view->transform().FindDeep(name) : nullptr;
        auto* rect = found ? found->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        return rect && engine->Events().Tap(rect->ScreenRect().Center());
    }
    /// With $AURA_BATTLE_SHOTS set, the next frame goes there as a PNG, so the screens can be seen over a
    /// real fight; otherwise one plain frame.
    void Capture(const std::string& name) {
        const char* folder = std::getenv("AURA_BATTLE_SHOTS");
        if (folder && *folder) {
            engine->RequestScreenshot((std::filesystem::path(folder) / ("flow_" + name + ".png")).string());
        }
        engine->Step();
    }
    aura::PlayerControl* Player() const {
        aura::InGameManager* fight = aura::InGameManager::instance->Get();
        return fight ? dynamic_cast<aura::PlayerControl*>(fight->playerP1.Get()) : nullptr;
    }
    /// From the main scene's menu: the match flow opens the pre-fight screen, which hands over to the
    /// fight scene; stops once the fighters have control.
    void IntoTheFight() {
        match->OnPlay();
        ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::PrepareFightView; }, kFrameRate));
        ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::Battle; }, 2 * kFrameRate));
        EXPECT_EQ(Shown(), ViewIndex::PrepareFightView) << "the screen covers the new scene until it hands over";
        Capture("prefight_over_battle");
        ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::EmptyView; }, kFrameRate));
        ASSERT_NE(Player(), nullptr);
        Step(5 * kFrameRate);
    }
    /// The player's fighter falls; the HUD's end sequence then opens its next screen.
    void LoseTheFight() {
        Player()->SetHP(0);
        ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::Reborn || Shown() == ViewIndex::RewardView; },
                              10 * kFrameRate));
    }

    testing_support::LogCapture log;
    std::unique_ptr<platform::Engine> engine;
    aura::GameManager* match = nullptr;
};

TEST_F(BattleFlowTest, ThePauseScreenOpensOverTheFightAndResumesIt) {
    IntoTheFight();
    aura::InGameGUI* hud = aura::InGameGUI::instance->Get();
    ASSERT_NE(hud, nullptr);
    hud->OnPause();
    ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::PauseView; }, kFrameRate));
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 0.0f);
    Capture("pause");
    ASSERT_TRUE(Tap("BTN_RESUME"));
    EXPECT_FLOAT_EQ(engine->Time().timeScale, 1.0f);
    ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::EmptyView; }, kFrameRate));
    EXPECT_EQ(Scene(), SceneIndex::Battle);
}

TEST_F(BattleFlowTest, AContinueRevivesTheFighterAndTheSecondDefeatGoesToTheReward) {
    IntoTheFight();
    aura::DataManager::I()->AddZeni(aura::reborn::kRebornPrice - aura::DataManager::I()->zeni());
    LoseTheFight();
    ASSERT_EQ(Shown(), ViewIndex::Reborn) << "the first defeat offers the continue";
    Capture("reborn");
    ASSERT_TRUE(Tap("Btn_zeni"));
    EXPECT_EQ(aura::DataManager::I()->zeni(), 0);
    EXPECT_FALSE(Player()->isDead()) << "the fighter is back";
    ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::EmptyView; }, kFrameRate));
    Step(5 * kFrameRate);

    LoseTheFight();
    ASSERT_EQ(Shown(), ViewIndex::RewardView) << "one continue per fight scene";
    auto* reward = dynamic_cast<aura::RewardView*>(Views()->currentView.Get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->LBL_TOTAL1->text, "+0");
    Capture("reward");

    ASSERT_TRUE(Tap("BTN_REPLAY1"));
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, 5 * kFrameRate));
    ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::PrepareFightView; }, kFrameRate))
        << "the replay goes straight into the next fight";
    EXPECT_EQ(match->npc, 1) << "the same opponent";
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::Battle; }, 2 * kFrameRate));
}

TEST_F(BattleFlowTest, ALapsedOfferOpensTheRewardAndClaimingReturnsToTheModeSelect) {
    IntoTheFight();
    LoseTheFight();
    ASSERT_EQ(Shown(), ViewIndex::Reborn);
    ASSERT_TRUE(StepUntil([this] { return Shown() == ViewIndex::RewardView; }, 8 * kFrameRate));
    ASSERT_TRUE(Tap("BTN_MAIN_MENU1"));
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, 5 * kFrameRate));
    EXPECT_TRUE(StepUntil([this] { return Shown() == ViewIndex::SelectModeView; }, kFrameRate));
}

}  // namespace
}  // namespace battle_testing
