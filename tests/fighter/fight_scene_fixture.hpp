#pragma once
// The fight scene as the game loads it, headless, on the shipped assets: the data tables loaded, the
// boot scene's loading panels kept (the battle one showing, as the pre-fight screen leaves it), the
// match flow's choices set, then BattleScene::Build. Adverts are the test double; the first-fight
// help has already been seen and the music is off (tracks are synthesized on first play), unless a
// test says otherwise before BuildScene.
//
// Use: set `match` (and storage) as the case needs, optionally MakeAiPassive(), BuildScene(), then Step.
// The scene's first frame is the first Step after BuildScene.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/global_gui.hpp"
#include "core/keep_across_scenes.hpp"
#include "core/load_battle.hpp"
#include "core/load_battle_prefab.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/ai_control.hpp"
#include "fighter/battle_scene.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_control.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/canvas_group.hpp"
#include "save/data_manager.hpp"

namespace fighter_testing {

/// The game's frame rate, at which the scene is stepped.
inline constexpr int kFrameRate = 30;
/// Frames from the scene's first frame to the one in which the fighters get control.
inline constexpr int kVersusOpening = 3 * kFrameRate + kFrameRate / 2;
inline constexpr int kStoryOpening = 5 * kFrameRate + kFrameRate / 2;

class FightSceneFixture : public ::testing::Test {
protected:
    using GameObject = platform::GameObject;

    void SetUp() override { MakeEngine(); }

    /// A fresh engine drawing into a `screen`-sized canvas, with the shipped tables and the default
    /// choices below; SetUp makes one at 1280x720.
    void MakeEngine(const platform::HeadlessBackendOptions& screen = {}) {
        engine.reset();
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(screen);
        options.adverts = std::make_unique<platform::TestAdverts>();
        engine = std::make_unique<platform::Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        adverts = static_cast<platform::TestAdverts*>(&engine->Adverts());
        const auto bindings = engine->Assets().LoadText("Input/bindings");
        ASSERT_TRUE(bindings.has_value());
        engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        LoadTable(aura::ConfigDataManager::configFighter, "DataTable/ConfigFighter", "ConfigFighter");
        LoadTable(aura::ConfigDataManager::configBattleMap, "DataTable/ConfigBattleMap", "ConfigBattleMap");
        LoadTable(aura::ConfigDataManager::configAI, "DataTable/ConfigAI", "ConfigAI");
        LoadTable(aura::ConfigDataManager::configGameMode, "DataTable/ConfigGameMode", "ConfigGameMode");

        // The boot scene's loading panels, kept across loads; the fight is entered behind the battle one.
        GameObject* holder = engine->CreateGameObject("GlobalGUI");
        holder->AddComponent<aura::KeepAcrossScenes>();
        globalGui = holder->AddComponent<aura::GlobalGUI>();
        globalGui->loadMainMenu = aura::CreateLoadMainMenu(*engine, holder);
        aura::LoadBattle* panel = aura::CreateLoadBattle(*engine, holder);
        globalGui->loadBattle = panel;
        panel->gameObject().SetActive(true);
        panel->canv->alpha = 1.0f;

        engine->Storage().SetInt(aura::InGameGUI::kHelpSeenKey, 0);
        aura::DataManager::I()->isMusicOn(false);
        match = aura::GameManager::I();
        match->gameMode = aura::GameMode::VERSUS;
        match->player = 0;
        match->npc = 1;
        match->map = 1;
        match->enemyAILv = 0;
    }

    /// Every AI level becomes one that never attacks (it still charges and transforms), so a flow test
    /// decides the fight itself. Call before BuildScene; survival draws then always give level 0.
    void MakeAiPassive() {
        auto table = std::make_shared<aura::ConfigAI>();
        table->primaryKeyName = "id";
        table->records.push_back(aura::ConfigAIRecord{});
        aura::ConfigDataManager::configAI.Set(std::move(table));
        match->enemyAILv = 0;
    }

    void BuildScene() {
        aura::BattleScene::Build(*engine);
        manager = aura::InGameManager::instance->Get();
        ASSERT_NE(manager, nullptr);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    /// The scene's first frame and the opening of `frames` after it: the fighters have control.
    void StepThroughOpening(int frames = kVersusOpening) { Step(frames + 1); }

    aura::PlayerControl* Player() const { return dynamic_cast<aura::PlayerControl*>(manager->playerP1.Get()); }
    aura::NpcControl* Npc() const { return dynamic_cast<aura::NpcControl*>(manager->npcP2.Get()); }
    aura::InGameGUI* Hud() const { return aura::InGameGUI::instance->Get(); }

    std::unique_ptr<platform::Engine> engine;
    platform::TestAdverts* adverts = nullptr;
    aura::GlobalGUI* globalGui = nullptr;
    aura::GameManager* match = nullptr;
    aura::InGameManager* manager = nullptr;

private:
    template <typename Table>
    void LoadTable(aura::TableSlot<Table>& slot, std::string_view path, std::string_view type) {
        const nlohmann::ordered_json* asset = engine->Assets().LoadJson(path);
        ASSERT_NE(asset, nullptr) << path;
        slot.Set(Table::template FromJson<Table>(*asset, type, path));
        ASSERT_TRUE(slot) << path;
    }
};

}  // namespace fighter_testing
