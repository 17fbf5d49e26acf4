#pragma once
// The fight the benchmarks play: a shipped stage, both HUD blocks, the player's fighter on shipped data
// under a repeating control script and the computer's fighter deciding for itself. Shared so that the
// simulation and the drawing are measured on the same fight.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/character_info.hpp"
#include "data/config_ai.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/in_game_gui_prefab.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/ki_blast.hpp"
#include "fighter/npc_body_prefab.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_body_prefab.hpp"
#include "fighter/player_control.hpp"
#include "fighter/stage_prefab.hpp"
#include "fighter/surgebeam.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/resource/resources.hpp"

namespace aura::bench {


constexpr aura::Vec3 kPlayerStart{-120.0f, 0.0f, 0.0f};
constexpr aura::Vec3 kNpcStart{120.0f, 0.0f, 0.0f};
constexpr int kBlastsInFlight = 4;
/// The player's control script repeats every this many frames: walk in, a combo, walk back, a blast.
constexpr int kScriptPeriod = 90;

inline std::vector<aura::CharacterInfo> Levels(platform::Engine& engine, const std::vector<std::string>& names) {
    std::vector<aura::CharacterInfo> levels;
    for (const std::string& name : names) {
        if (auto level = aura::CharacterInfo::Load(engine.Assets(), name)) levels.push_back(std::move(*level));
    }
    return levels;
}

/// The fight fixture: everything the fight controller would build, with the fighters started.
class BenchFight {
public:
    /// Draws nothing unless `backend` can show frames; the simulation benchmarks keep the default.
    explicit BenchFight(std::unique_ptr<platform::Backend> backend = std::make_unique<platform::HeadlessBackend>()) {
        platform::EngineOptions options;
        options.backend = std::move(backend);
        engine = std::make_unique<platform::Engine>(std::move(options));
        platform::Engine& e = *engine;
        if (const auto bindings = e.Assets().LoadText("Input/bindings")) {
            e.Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        }
        e.SetScriptedInput(&script);
        if (const nlohmann::ordered_json* table = e.Assets().LoadJson("DataTable/ConfigAI")) {
            aura::ConfigDataManager::configAI.Set(
                aura::ConfigAI::FromJson<aura::ConfigAI>(*table, "ConfigAI", "DataTable/ConfigAI"));
        }
        aura::RegisterFightSkills(e);
        aura::StagePrefab::Build(e, "Map/DestroyedCity");
        aura::CreateInGameGUI(e);
        e.CreateGameObject("Fight")->AddComponent<aura::InGameManager>();

        // Each fighter wears the body its data names, as the fight controller builds them.
        std::vector<aura::CharacterInfo> playerLevels = Levels(e, {"Ardan_1", "Ardan_2", "Ardan_3"});
        std::vector<aura::CharacterInfo> npcLevels = Levels(e, {"Grumhal_1", "Grumhal_2"});
        platform::GameObject* playerBody = aura::PlayerBodyPrefab::Create(e, playerLevels.front().body);
        platform::GameObject* npcBody = aura::NpcBodyPrefab::Create(e, npcLevels.front().body);
        playerBody->transform().SetPosition(kPlayerStart);
        npcBody->transform().SetPosition(kNpcStart);
        player = playerBody->GetComponent<aura::PlayerControl>();
        npc = npcBody->GetComponent<aura::NpcControl>();
        player->InitFighter(std::move(playerLevels));
        npc->InitFighter(std::move(npcLevels));
        aura::InstallSkillHooks(*player);
        player->_oppenent = npc;
        npc->_oppenent = player;
        player->StartFight();
        npc->StartFight();
    }

    /// Keeps the fight going for ever: both fighters topped up before either can fall, blasts and the
    /// beam relaunched as they go, and the player's script repeated.
    void Upkeep() {
        const std::int64_t frame = engine->Time().frameCount + 1;
        if (frame % kScriptPeriod == 0) Script(frame);
        Count(player->stateID(), playerState, playerChanges);
        Count(npc->stateID(), npcState, npcChanges);
        TopUp();
        platform::SpawnPool& pool = aura::FightEffectPool(*engine);
        for (int i = pool.SpawnedCount(aura::FightEffect::KI_BLAST); i < kBlastsInFlight; ++i) {
            // High over the fighters' heads half the time, so some blasts fly their whole life.
            const bool fromPlayer = (blastsLaunched++ % 2) == 0;
            const float height = (blastsLaunched % 4 < 2) ? 10.0f : 160.0f;
            aura::BaseCharacter& owner = fromPlayer ? static_cast<aura::BaseCharacter&>(*player) : *npc;
            const aura::Vec3 from = owner.transform().Position() + aura::Vec3{0.0f, height, 0.0f};
            platform::GameObject* blast = pool.Spawn(aura::FightEffect::KI_BLAST, from, fromPlayer ? 0.0f : 180.0f);
            if (auto* skill = blast ? blast->GetComponent<aura::KiBlast>() : nullptr) skill->StartSkill(owner);
        }
        aura::Surgebeam* live = beam.Get();
        if (!live || live->isEndSkill || live->currentDistance > 600.0f) {
            if (live) pool.Despawn(&live->gameObject());
            platform::GameObject* object =
                pool.Spawn(aura::FightEffect::BEAM, player->transform().Position() + aura::Vec3{20.0f, 30.0f, 0.0f});
            beam = object ? object->GetComponent<aura::Surgebeam>() : nullptr;
            if (aura::Surgebeam* fresh = beam.Get()) {
                fresh->moveSpeed = 700.0f;
                fresh->StartSkill(*player);
                ++beamsFired;
            }
        }
    }

    /// Both fighters back to full before either can fall, so the fight never ends.
    void TopUp() {
        for (aura::BaseCharacter* fighter : std::array<aura::BaseCharacter*, 2>{player, npc}) {
            if (fighter->HP() < fighter->maxHP / 2) fighter->SetHP(fighter->maxHP);
            if (fighter->KI() < fighter->maxKI / 2) fighter->SetKI(fighter->maxKI);
        }
    }

    std::unique_ptr<platform::Engine> engine;
    platform::ScriptedInput script;
    aura::PlayerControl* player = nullptr;
    aura::NpcControl* npc = nullptr;
    platform::Ref<aura::Surgebeam> beam;
    int blastsLaunched = 0;
    int beamsFired = 0;
    /// State changes seen, to show that both fighters really fight during the run.
    int playerChanges = 0;
    int npcChanges = 0;

private:
    static void Count(aura::StateID now, aura::StateID& last, int& changes) {
        if (now != last) ++changes;
        last = now;
    }

    aura::StateID playerState = aura::StateID::NullStateID;
    aura::StateID npcState = aura::StateID::NullStateID;

    void Script(std::int64_t from) {
        script.AxisAt(from, "Horizontal", 1.0f);
        script.AxisAt(from + 20, "Horizontal", 0.0f);
        for (int step = 0; step < 4; ++step) script.TapAt(from + 22 + step * 8, "ATK");
        script.AxisAt(from + 60, "Horizontal", -1.0f);
        script.AxisAt(from + 80, "Horizontal", 0.0f);
        script.TapAt(from + 84, "KI");
    }
};

}  // namespace aura::bench
