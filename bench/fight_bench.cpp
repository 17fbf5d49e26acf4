// What one fight frame costs the simulation: a shipped stage, the player's fighter on shipped data
// moving and attacking, the computer's fighter deciding for itself, and KI blasts and a charged beam in
// flight between them. Headless, so drawing is left out; the frame budget is 33 ms at 30 frames a second.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/character_info.hpp"
#include "data/config_ai.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/hub.hpp"
#include "fighter/in_game_gui.hpp"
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

namespace {

using aura::Vec3;

constexpr Vec3 kPlayerStart{-120.0f, 0.0f, 0.0f};
constexpr Vec3 kNpcStart{120.0f, 0.0f, 0.0f};
constexpr int kBlastsInFlight = 4;
/// The player's control script repeats every this many frames: walk in, a combo, walk back, a blast.
constexpr int kScriptPeriod = 90;

std::vector<aura::CharacterInfo> Levels(platform::Engine& engine, const std::vector<std::string>& names) {
    std::vector<aura::CharacterInfo> levels;
    for (const std::string& name : names) {
        if (auto level = aura::CharacterInfo::Load(engine.Assets(), name)) levels.push_back(std::move(*level));
    }
    return levels;
}

/// The fight fixture: everything the fight controller would build, with the fighters started.
class BenchFight {
public:
    BenchFight() {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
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
        platform::GameObject* hud = e.CreateGameObject("HUD");
        auto* gui = hud->AddComponent<aura::InGameGUI>();
        gui->p1Hub = e.CreateGameObject("P1Hub", hud)->AddComponent<aura::Hub>();
        gui->p2Hub = e.CreateGameObject("P2Hub", hud)->AddComponent<aura::Hub>();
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
        for (aura::BaseCharacter* fighter : std::array<aura::BaseCharacter*, 2>{player, npc}) {
            if (fighter->HP() < fighter->maxHP / 2) fighter->SetHP(fighter->maxHP);
            if (fighter->KI() < fighter->maxKI / 2) fighter->SetKI(fighter->maxKI);
        }
        platform::SpawnPool& pool = aura::FightEffectPool(*engine);
        for (int i = pool.SpawnedCount(aura::FightEffect::KI_BLAST); i < kBlastsInFlight; ++i) {
            // High over the fighters' heads half the time, so some blasts fly their whole life.
            const bool fromPlayer = (blastsLaunched++ % 2) == 0;
            const float height = (blastsLaunched % 4 < 2) ? 10.0f : 160.0f;
            aura::BaseCharacter& owner = fromPlayer ? static_cast<aura::BaseCharacter&>(*player) : *npc;
            const Vec3 from = owner.transform().Position() + Vec3{0.0f, height, 0.0f};
            platform::GameObject* blast = pool.Spawn(aura::FightEffect::KI_BLAST, from, fromPlayer ? 0.0f : 180.0f);
            if (auto* skill = blast ? blast->GetComponent<aura::KiBlast>() : nullptr) skill->StartSkill(owner);
        }
        aura::Surgebeam* live = beam.Get();
        if (!live || live->isEndSkill || live->currentDistance > 600.0f) {
            if (live) pool.Despawn(&live->gameObject());
            platform::GameObject* object =
                pool.Spawn(aura::FightEffect::BEAM, player->transform().Position() + Vec3{20.0f, 30.0f, 0.0f});
            beam = object ? object->GetComponent<aura::Surgebeam>() : nullptr;
            if (aura::Surgebeam* fresh = beam.Get()) {
                fresh->moveSpeed = 700.0f;
                fresh->StartSkill(*player);
                ++beamsFired;
            }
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

void BM_FightFrame(benchmark::State& state) {
    BenchFight fight;
    // Past the opening, so pools, caches and every state's first run are behind.
    for (int i = 0; i < 2 * kScriptPeriod; ++i) {
        fight.Upkeep();
        fight.engine->Step();
    }
    const int blastsBefore = fight.blastsLaunched;
    const int beamsBefore = fight.beamsFired;
    const int playerBefore = fight.playerChanges;
    const int npcBefore = fight.npcChanges;
    for (auto _ : state) {
        fight.Upkeep();
        fight.engine->Step();
    }
    benchmark::DoNotOptimize(fight.player->HP());
    const auto perThousandFrames = [&state](int count) {
        return benchmark::Counter(1000.0 * count / static_cast<double>(state.iterations()));
    };
    state.counters["blasts/kf"] = perThousandFrames(fight.blastsLaunched - blastsBefore);
    state.counters["beams/kf"] = perThousandFrames(fight.beamsFired - beamsBefore);
    state.counters["playerStates/kf"] = perThousandFrames(fight.playerChanges - playerBefore);
    state.counters["npcStates/kf"] = perThousandFrames(fight.npcChanges - npcBefore);
    state.SetLabel("player vs computer, " + std::to_string(kBlastsInFlight) + " blasts and a beam in flight");
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
