#pragma once
// A small fight between the two real fighters: the player's fighter from "Characters/PLAYER" against the
// computer's from "Characters/AI", both on shipped combat data, on a stage with its bounds and the HUD
// and fight-controller stand-ins. The player is driven by scripted virtual controls; the computer by its
// own decision-maker, whose chance rolls and record a test may script.
//
// Use: BuildFight() (levels and fight entry optional), optionally set `ai->aiParam` or ScriptRolls(),
// StartFight(), then Step() frame by frame; StartPassiveFight() does all three for the shipped fight
// with a computer that chooses nothing by itself. Neither fighter is started by BuildFight.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/character_info.hpp"
#include "data/config_ai.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/ai_control.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/map_info.hpp"
#include "fighter/npc_body_prefab.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_body_prefab.hpp"
#include "fighter/player_control.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/resource/resources.hpp"
#include "support/test_engine.hpp"

namespace fighter_testing {

class NpcFightFixture : public ::testing::Test {
protected:
    using GameObject = platform::GameObject;
    using Vec3 = platform::Vec3;

    static constexpr Vec3 kPlayerStart{-100.0f, 0.0f, 0.0f};
    static constexpr Vec3 kNpcStart{100.0f, 0.0f, 0.0f};
    static inline const std::vector<std::string> kArdan{"Ardan_1", "Ardan_2", "Ardan_3"};
    /// A roll draw of 9999 rolls 99: every chance below 100 % fails.
    static constexpr int kFailingDraw = 9999;

    void SetUp() override {
        engine.reset();
        engine = testing_support::MakeHeadlessEngine();
    }

    /// The shipped levels of those names, lowest first (a missing one fails the test).
    std::vector<aura::CharacterInfo> Levels(const std::vector<std::string>& names) {
        std::vector<aura::CharacterInfo> levels;
        for (const std::string& name : names) {
            auto level = aura::CharacterInfo::Load(engine->Assets(), name);
            EXPECT_TRUE(level.has_value()) << name;
            if (level) levels.push_back(std::move(*level));
        }
        return levels;
    }

    void BuildFight(const std::vector<std::string>& playerLevels = kArdan,
                    const std::vector<std::string>& npcLevels = kArdan, aura::FightEntry entry = {}) {
        BuildFightWith(Levels(playerLevels), Levels(npcLevels), std::move(entry));
    }

    /// Builds the stage, the shipped AI table, the HUD stand-ins with both HUD blocks and both fighters,
    /// each given `entry` and its levels, and sets them as each other's opponent.
    void BuildFightWith(std::vector<aura::CharacterInfo> playerLevels, std::vector<aura::CharacterInfo> npcLevels,
                        aura::FightEntry entry = {}) {
        const auto bindings = engine->Assets().LoadText("Input/bindings");
        ASSERT_TRUE(bindings.has_value());
        engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        engine->SetScriptedInput(&script);
        const nlohmann::ordered_json* table = engine->Assets().LoadJson("DataTable/ConfigAI");
        ASSERT_NE(table, nullptr);
        aura::ConfigDataManager::configAI.Set(
            aura::ConfigAI::FromJson<aura::ConfigAI>(*table, "ConfigAI", "DataTable/ConfigAI"));

        GameObject* stage = engine->CreateGameObject("Stage");
        stage->SetTag(std::string(aura::MapInfo::kTag));
        map = stage->AddComponent<aura::MapInfo>();
        GameObject* hud = engine->CreateGameObject("HUD");
        gui = hud->AddComponent<aura::InGameGUI>();
        gui->p1Hub = engine->CreateGameObject("P1Hub", hud)->AddComponent<aura::Hub>();
        gui->p2Hub = engine->CreateGameObject("P2Hub", hud)->AddComponent<aura::Hub>();
        manager = engine->CreateGameObject("Fight")->AddComponent<aura::InGameManager>();

        aura::PlayerBodyPrefab::Register(*engine);
        aura::NpcBodyPrefab::Register(*engine);
        player = Spawn<aura::PlayerControl>(aura::PlayerBodyPrefab::kPath, kPlayerStart);
        npc = Spawn<aura::NpcControl>(aura::NpcBodyPrefab::kPath, kNpcStart);
        ASSERT_TRUE(player && npc);
        player->fightEntry = entry;
        npc->fightEntry = std::move(entry);
        player->InitFighter(std::move(playerLevels));
        npc->InitFighter(std::move(npcLevels));
        ai = npc->aiControl.Get();
        ASSERT_NE(ai, nullptr);
        player->_oppenent = npc;
        npc->_oppenent = player;
    }

    /// Both fighters enter Idle, the player first (its alert reaches the computer before its first frame).
    void StartFight() {
        player->StartFight();
        npc->StartFight();
    }

    /// The computer's chance rolls take these draws (each in [0, 9999]; the roll is draw mod 100) in
    /// order, then kFailingDraw for every later roll.
    void ScriptRolls(std::vector<int> draws) {
        auto queue = std::make_shared<std::deque<int>>(draws.begin(), draws.end());
        ai->rollSource = [queue] {
            if (queue->empty()) return kFailingDraw;
            const int draw = queue->front();
            queue->pop_front();
            return draw;
        };
    }

    /// A record under which the computer never chooses anything by itself: every range and rate 0.
    void MakeAiPassive() {
        ai->aiParam = aura::ConfigAIRecord{};
        ai->currentTask = aura::TaskIndex::None;
    }

    /// The shipped fight, started, with a computer that acts only when a test tells it to.
    void StartPassiveFight() {
        BuildFight();
        StartFight();
        MakeAiPassive();
    }

    /// The index of the frame the next Step runs; scripted input names frames this way.
    std::int64_t Frame() const { return engine->Time().frameCount + 1; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedInput script;
    aura::MapInfo* map = nullptr;
    aura::InGameGUI* gui = nullptr;
    aura::InGameManager* manager = nullptr;
    aura::PlayerControl* player = nullptr;
    aura::NpcControl* npc = nullptr;
    aura::AIControl* ai = nullptr;

private:
    template <typename Fighter>
    Fighter* Spawn(std::string_view path, Vec3 position) {
        GameObject* body = engine->Assets().Instantiate(path);
        if (!body) return nullptr;
        body->transform().SetPosition(position);
        return body->GetComponent<Fighter>();
    }
};

}  // namespace fighter_testing
