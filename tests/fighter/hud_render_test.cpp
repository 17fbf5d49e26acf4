// The HUD over a story fight, rendered through the headless backend at the moments a player sees each
// part of it: the goals panel, the ready and fight banners, the fight with damaged bars, a beam clash,
// the round's last seconds, the knock-out and the win. Set AURA_HUD_SHOTS to a folder to keep the
// pictures for a look; otherwise they go to a temporary folder and are removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/config_data_manager.hpp"
#include "fighter/battle_scene.hpp"
#include "fighter/hub.hpp"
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
#include "save/data_manager.hpp"
#include "support/temp_dir.hpp"

namespace hud_testing {
namespace {

namespace fs = std::filesystem;

constexpr int kFrameRate = 30;
constexpr int kStoryLevel = 3;

template <typename Table>
void LoadTable(platform::Engine& engine, aura::TableSlot<Table>& slot, std::string_view path, std::string_view type) {
    const nlohmann::ordered_json* asset = engine.Assets().LoadJson(path);
    ASSERT_NE(asset, nullptr) << path;
    slot.Set(Table::template FromJson<Table>(*asset, type, path));
}

/// A story fight on the shipped data with a computer that only stands and charges, built as the game
/// builds the fight scene.
std::unique_ptr<platform::Engine> StoryFight(int width) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{.width = width});
    options.adverts = std::make_unique<platform::TestAdverts>();
    auto engine = std::make_unique<platform::Engine>(std::move(options));
    engine->SetTargetFrameRate(kFrameRate);
    if (const auto bindings = engine->Assets().LoadText("Input/bindings")) {
        engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
    }
    LoadTable(*engine, aura::ConfigDataManager::configFighter, "DataTable/ConfigFighter", "ConfigFighter");
    LoadTable(*engine, aura::ConfigDataManager::configBattleMap, "DataTable/ConfigBattleMap", "ConfigBattleMap");
    LoadTable(*engine, aura::ConfigDataManager::configGameMode, "DataTable/ConfigGameMode", "ConfigGameMode");
    auto passive = std::make_shared<aura::ConfigAI>();
    passive->primaryKeyName = "id";
    passive->records.push_back(aura::ConfigAIRecord{});
    aura::ConfigDataManager::configAI.Set(std::move(passive));

    platform::KeyValueStore& storage = engine->Storage();
    storage.SetInt(aura::InGameGUI::kHelpSeenKey, 0);
    storage.SetInt(aura::GameManager::kStoryNowKey, kStoryLevel);
    storage.SetInt(std::string(aura::InGameGUI::kBoosterGoalKeyPrefix) + std::to_string(kStoryLevel), 0);
    storage.SetInt(std::string(aura::Hub::kHpGoalKeyPrefix) + std::to_string(kStoryLevel), 0);
    aura::DataManager::I()->isMusicOn(false);
    aura::GameManager* match = aura::GameManager::I();
    match->gameMode = aura::GameMode::ARCADE;
    match->player = 0;
    match->npc = 1;
    match->map = 1;
    match->enemyAILv = 0;
    aura::BattleScene::Build(*engine);
    return engine;
}

TEST(HudRender, TheHudThroughAStoryFightAtTheReferenceAndAWidePhoneCanvas) {
    testing_support::TempDir temp;
    const char* keep = std::getenv("AURA_HUD_SHOTS");
    const fs::path out = keep && *keep ? fs::path(keep) : temp.Path();
    fs::create_directories(out);

    for (const int width : {1280, 1560}) {
        SCOPED_TRACE(width);
        std::unique_ptr<platform::Engine> engine = StoryFight(width);
        const auto shoot = [&](std::string_view moment) {
            const fs::path file = out / ("hud_" + std::string(moment) + "_" + std::to_string(width) + ".png");
            engine->RequestScreenshot(file.string());
            engine->Step();
            EXPECT_TRUE(engine->LastScreenshotSucceeded()) << file;
            EXPECT_TRUE(fs::exists(file)) << file;
        };
        const auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) engine->Step();
        };
        // The opening: goals from 1.5 s, ready from 3.5 s, fight from 4.7 s; control at 5.5 s.
        step(75);
        shoot("goals");
        step(50);
        shoot("ready");
        step(33);
        shoot("fight");
        step(30);

        aura::InGameManager* fight = aura::InGameManager::instance->Get();
        ASSERT_NE(fight, nullptr);
        aura::BaseCharacter* player = fight->playerP1.Get();
        aura::BaseCharacter* npc = fight->npcP2.Get();
        ASSERT_TRUE(player && npc);
        player->SetHP(player->maxHP * 3 / 4);
        player->SetKI(player->maxKI * 0.6f);
        npc->SetHP(npc->maxHP / 2);
        step(40);
        npc->SetHP(npc->maxHP * 3 / 10);  // the trailing bar shows the fresh damage
        npc->SetKI(npc->maxKI);
        step(4);
        shoot("battle");

        aura::InGameGUI* gui = aura::InGameGUI::instance->Get();
        ASSERT_NE(gui, nullptr);
        gui->pushBtn.Get()->SetActive(true);
        step(8);
        shoot("clash");
        gui->pushBtn.Get()->SetActive(false);

        // The last seconds of the round: the clock restarted near its end stands in for four minutes of play.
        gui->StopAllCoroutines();
        gui->StartCoroutine(gui->TimeIngame(8.6));
        step(6);
        shoot("hurry");

        npc->SetHP(0);
        step(45);
        shoot("ko");
        step(60);
        shoot("win");
    }
}

}  // namespace
}  // namespace hud_testing
