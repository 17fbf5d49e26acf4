#pragma once
// A small fight for the fighter tests: a stage with its bounds, the HUD and fight-controller stand-ins,
// an opponent body that records what it hears, and the player's fighter built from its template and the
// shipped combat data, stepped frame by frame with scripted virtual controls.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/character_info.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_layer.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/map_info.hpp"
#include "fighter/player_body_prefab.hpp"
#include "fighter/player_control.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/resource/resources.hpp"
#include "platform/storage/key_value_store.hpp"
#include "support/test_engine.hpp"

namespace fighter_testing {

using aura::Vec3;

/// The other fighter: a body and a hurt box on the enemy layers, and a record of the calls it receives.
class DummyOpponent : public aura::BaseCharacter {
public:
    void AlertAI(aura::StateID stateID) override { alerts.push_back(stateID); }
    void OnWin() override { ++wins; }

    std::vector<aura::StateID> alerts;
    int wins = 0;
};

class FightFixture : public ::testing::Test {
protected:
    static constexpr Vec3 kPlayerStart{-100.0f, 0.0f, 0.0f};
    static constexpr Vec3 kOpponentStart{100.0f, 0.0f, 0.0f};

    void SetUp() override {
        engine.reset();
        engine = testing_support::MakeHeadlessEngine();
    }

    /// Builds the stage, the HUD stand-ins, the opponent and the player's fighter on `levelNames`; the
    /// fight is not started. Stored booster flags must be set before this.
    void BuildFight(const std::vector<std::string>& levelNames = {"Ardan_1", "Ardan_2", "Ardan_3"},
                    aura::FightEntry entry = {}) {
        std::vector<aura::CharacterInfo> levels;
        for (const std::string& name : levelNames) {
            auto level = aura::CharacterInfo::Load(engine->Assets(), name);
            ASSERT_TRUE(level.has_value()) << name;
            levels.push_back(std::move(*level));
        }
        BuildFightWith(std::move(levels), entry);
    }

    void BuildFightWith(std::vector<aura::CharacterInfo> levels, aura::FightEntry entry = {}) {
        const auto text = engine->Assets().LoadText("Input/bindings");
        ASSERT_TRUE(text.has_value());
        engine->Input().SetBindings(platform::InputBindings::Parse(*text, "Input/bindings"));
        engine->SetScriptedInput(&script);

        GameObject* stage = engine->CreateGameObject("Stage");
        stage->SetTag(std::string(aura::MapInfo::kTag));
        map = stage->AddComponent<aura::MapInfo>();

        GameObject* hud = engine->CreateGameObject("HUD");
        gui = hud->AddComponent<aura::InGameGUI>();
        gui->p1Hub = engine->CreateGameObject("P1Hub", hud)->AddComponent<aura::Hub>();
        manager = engine->CreateGameObject("Fight")->AddComponent<aura::InGameManager>();

        opponent = BuildOpponent();

        aura::PlayerBodyPrefab::Register(*engine);
        GameObject* body = engine->Assets().Instantiate(aura::PlayerBodyPrefab::kPath);
        ASSERT_NE(body, nullptr);
        body->transform().SetPosition(kPlayerStart);
        player = body->GetComponent<aura::PlayerControl>();
        ASSERT_NE(player, nullptr);
        player->fightEntry = entry;
        player->InitFighter(std::move(levels));
        player->_oppenent = opponent;
        opponent->_oppenent = player;
    }

    void StartFight() {
        player->StartFight();
        opponent->alerts.clear();
    }

    /// The index of the frame the next Step runs (the engine counts the frame up as it begins); scripted
    /// steps name frames this way.
    std::int64_t Frame() const { return engine->Time().frameCount + 1; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    aura::FighterMoveController2D& Mover() { return *player->moveHandler.Get(); }
    void SetBooster(std::string_view key) { engine->Storage().SetInt(key, 1); }

    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedInput script;
    aura::MapInfo* map = nullptr;
    aura::InGameGUI* gui = nullptr;
    aura::InGameManager* manager = nullptr;
    DummyOpponent* opponent = nullptr;
    aura::PlayerControl* player = nullptr;

protected:
    using GameObject = platform::GameObject;

private:

    DummyOpponent* BuildOpponent() {
        GameObject* root = engine->CreateGameObject("Opponent");
        root->transform().SetPosition(kOpponentStart);
        GameObject* body = engine->CreateGameObject("BODY", root);
        body->SetLayer(static_cast<int>(aura::FighterLayer::EnemyBody));
        body->AddComponent<platform::BoxCollider2D>(engine->Physics())->size = {30.0f, 60.0f};
        GameObject* hurt = engine->CreateGameObject("HITBOX", body);
        hurt->SetLayer(static_cast<int>(aura::FighterLayer::EnemyHurt));
        hurt->AddComponent<platform::BoxCollider2D>(engine->Physics())->size = {28.0f, 58.0f};
        auto* dummy = root->AddComponent<DummyOpponent>();
        dummy->bodyTrans = &body->transform();
        return dummy;
    }
};

}  // namespace fighter_testing
