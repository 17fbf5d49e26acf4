// The game's own scenes, in process: boot into the main scene, make the match flow's choices as the
// selection screens do, load the fight scene by its build index as the pre-fight screen does, and play
// the fight's opening into a fight; then leave for the main scene again.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_scenes.hpp"
#include "core/scene_index.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/map_info.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_control.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/test_adverts.hpp"
#include "save/data_manager.hpp"

namespace aura {
namespace {

constexpr int kFrameRate = 30;
constexpr int kVersusOpeningFrames = 3 * kFrameRate + kFrameRate / 2;
constexpr int kSceneCap = 30 * kFrameRate;

class MatchBattleScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.adverts = std::make_unique<platform::TestAdverts>();
        engine = std::make_unique<platform::Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        const auto bindings = engine->Assets().LoadText("Input/bindings");
        ASSERT_TRUE(bindings.has_value());
        engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        RegisterGameScenes(*engine);
        engine->Scenes().LoadFirstScene(SceneIndex::BootScene);
    }

    /// Steps until scene `index` is the active one; false at the cap.
    bool StepInto(int index) {
        for (int i = 0; i < kSceneCap && engine->Scenes().ActiveSceneIndex() != index; ++i) engine->Step();
        return engine->Scenes().ActiveSceneIndex() == index;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<platform::Engine> engine;
};

TEST_F(MatchBattleScene, TheFightSceneTurnsTheChoicesIntoAFightAndLeavesForTheMenus) {
    ASSERT_TRUE(StepInto(SceneIndex::MainScene));
    engine->Storage().SetInt(InGameGUI::kHelpSeenKey, 0);
    DataManager::I()->isMusicOn(false);  // the tracks take seconds to synthesize under the sanitizers
    GameManager* match = GameManager::I();
    match->gameMode = GameMode::VERSUS;
    match->player = 3;
    match->npc = 4;
    match->map = 0;
    match->RandomEnemyAI();

    engine->Scenes().LoadScene(SceneIndex::Battle);
    ASSERT_TRUE(StepInto(SceneIndex::Battle));
    InGameManager* manager = InGameManager::instance->Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(InGameGUI::instance->Get(), nullptr) << "the fight scene carries its HUD";

    Step(kVersusOpeningFrames + 1);
    auto* player = dynamic_cast<PlayerControl*>(manager->playerP1.Get());
    auto* npc = dynamic_cast<NpcControl*>(manager->npcP2.Get());
    ASSERT_NE(player, nullptr);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(player->gameObject().name(), "Player_Lirien");
    EXPECT_EQ(npc->gameObject().name(), "NPC_Tovik");
    EXPECT_EQ(manager->currentMap->gameObject().name(), "EmberfallCanyon");
    EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "control 3.5 s after the scene's first frame";
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID);
    EXPECT_EQ(engine->Storage().GetInt(InGameManager::kNumberAdsKey, 0), 1);

    manager->ChangeScene();
    ASSERT_TRUE(StepInto(SceneIndex::MainScene));
    EXPECT_FALSE(InGameManager::instance->Get());
    EXPECT_EQ(engine->FindWithTag(MapInfo::kTag), nullptr) << "nothing of the fight is left";
    EXPECT_EQ(GameManager::I(), match) << "the match flow outlives the fight";
}

}  // namespace
}  // namespace aura
