/*
 * Stages one fight between an autopiloted player and a computer fighter and reports how it went.
 * MakeEngine supplies a headless engine, Build loads the tables, draws the line-up and builds the
 * scene, Step or Play advances it, and Result reads the score from the referee. The tables go into
 * ConfigDataManager's shared slots. The fighters and the referee live in the engine's scene and
 * are reached through handles checked before use, so the engine must outlive the fight.
 */
#include "app/demo_fight.hpp"

#include <algorithm>
#include <vector>

#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/map_info.hpp"
#include "fighter/npc_body_prefab.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_body_prefab.hpp"
#include "fighter/player_control.hpp"
#include "fighter/stage_prefab.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"

namespace aura {
namespace {

/// Frames played past the time limit before the run is cut off undecided: the time-out drain kills
/// any fighter well within this.
constexpr int kTimeOutGraceFrames = 20 * DemoFight::kFrameRate;

// Success is judged by the slot and not by this load: if the asset is not found, the slot keeps
// what it held, and a table from an earlier build still counts.
template <typename Table>
bool LoadTable(Engine& engine, TableSlot<Table>& slot, std::string_view path, std::string_view type, std::string& error) {
    if (const nlohmann::ordered_json* asset = engine.Assets().LoadJson(path)) {
        slot.Set(Table::template FromJson<Table>(*asset, type, path));
    }
    if (!slot) error = "the data table " + std::string(path) + " could not be loaded";
    return static_cast<bool>(slot);
}

// All or nothing: one level that fails to load discards the list, so no fighter enters with a gap.
// The order of GetLevelData is kept, and Enter takes the rig's name from the first level.
std::optional<std::vector<CharacterInfo>> LoadLevels(Engine& engine, const ConfigFighterRecord& record, std::string& error) {
    std::vector<CharacterInfo> levels;
    for (const std::string& name : record.GetLevelData()) {
        std::optional<CharacterInfo> level = CharacterInfo::Load(engine.Assets(), name);
        if (!level) {
            error = "the combat data " + name + " of " + record.name + " could not be loaded";
            return std::nullopt;
        }
        levels.push_back(std::move(*level));
    }
    return levels;
}

/// A fighter from its template (`create`, given the rig its first level names), placed at `spawn`, set
/// up on `levels`.
template <typename Fighter>
Fighter* Enter(Engine& engine, GameObject* (*create)(Engine&, std::string_view), const Ref<GameObject>& spawn,
               Vec3 fallback, FightEntry entry, std::vector<CharacterInfo> levels) {
    // The rig name is read while the levels are still here, since they are moved into the fighter
    // below. The list must hold at least one level.
    GameObject* body = create(engine, levels.front().body);
    Fighter* fighter = body ? body->GetComponent<Fighter>() : nullptr;
    if (!fighter) return nullptr;
    fighter->fightEntry = std::move(entry);
    fighter->InitFighter(std::move(levels));
    body->transform().SetPosition(MapInfo::SpawnPosition(spawn, fallback));
    InstallSkillHooks(*fighter);
    return fighter;
}

// A fighter that is gone scores 0 of 0 health, while its name and hits still come from the corner.
// Health of -5 is reported as 0.
DemoScore ScoreOf(const DemoCorner& corner) {
    const BaseCharacter* fighter = corner.fighter.Get();
    return {.name = corner.name,
            .hp = fighter ? std::max(0, fighter->HP()) : 0,  // the last blow may overshoot
            .maxHp = fighter ? fighter->maxHP : 0,
            .hitsDealt = corner.hitsDealt};
}

}  // namespace

std::unique_ptr<Engine> DemoFight::MakeEngine(std::uint64_t seed) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    options.seed = seed;
    auto engine = std::make_unique<Engine>(std::move(options));
    // Play turns the time limit into frames with this same rate, so the two must stay equal.
    engine->SetTargetFrameRate(kFrameRate);
    // The bindings are optional here: without the document the engine keeps those it already has.
    if (const auto bindings = engine->Assets().LoadText("Input/bindings")) {
        engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
    }
    return engine;
}

// The steps depend on each other: the draw dereferences all three tables, and the scene needs the
// drawn line-up. The first step to fail ends the build with null and its reason in error. The draw
// uses the engine's random numbers, so it follows from the seed and from whatever was drawn
// before.
std::unique_ptr<DemoFight> DemoFight::Build(Engine& engine, const DemoSetup& setup, DemoReferee::Announce announce,
                                            std::string& error) {
    if (!LoadTable(engine, ConfigDataManager::configFighter, "DataTable/ConfigFighter", "ConfigFighter", error) ||
        !LoadTable(engine, ConfigDataManager::configBattleMap, "DataTable/ConfigBattleMap", "ConfigBattleMap", error) ||
        !LoadTable(engine, ConfigDataManager::configAI, "DataTable/ConfigAI", "ConfigAI", error)) {
        return nullptr;
    }
    std::optional<DemoLineup> lineup =
        DemoLineup::Draw(engine.Random(), *ConfigDataManager::configFighter, *ConfigDataManager::configBattleMap,
                         *ConfigDataManager::configAI, setup.difficulty, error);
    if (!lineup) return nullptr;
    std::unique_ptr<DemoFight> fight(new DemoFight(engine, setup, std::move(*lineup)));
    if (!fight->BuildScene(std::move(announce), error)) return nullptr;
    return fight;
}

bool DemoFight::BuildScene(DemoReferee::Announce announce, std::string& error) {
    const ConfigFighter& roster = *ConfigDataManager::configFighter;
    // Both fighters' data is loaded before the first scene object is made, so bad data leaves the
    // scene untouched. If both fail, error names the computer's side, which is loaded last.
    auto playerLevels = LoadLevels(engine_, roster.records[static_cast<std::size_t>(lineup_.player)], error);
    auto npcLevels = LoadLevels(engine_, roster.records[static_cast<std::size_t>(lineup_.npc)], error);
    if (!playerLevels || !npcLevels) return false;

    // The order of the fight controller: stage, skills on the effect templates, HUD, camera, fighters.
    GameObject* stage = StagePrefab::Build(engine_, "Map/" + lineup_.stageAsset);
    // The fighters below take their spawn points and ground height from this component, so a stage
    // without it cannot be used.
    const MapInfo* map = stage ? stage->GetComponent<MapInfo>() : nullptr;
    if (!map) {
        error = "the stage " + lineup_.stageAsset + " could not be built";
        return false;
    }
    RegisterFightSkills(engine_);
    // The HUD is put together by hand from two hubs and a button that starts inactive, all
    // children of one object.
    GameObject* hud = engine_.CreateGameObject("InGameGUI");
    InGameGUI* gui = hud->AddComponent<InGameGUI>();
    gui->p1Hub = engine_.CreateGameObject("P1Hub", hud)->AddComponent<Hub>();
    gui->p2Hub = engine_.CreateGameObject("P2Hub", hud)->AddComponent<Hub>();
    GameObject* pushButton = engine_.CreateGameObject("PushButton", hud);
    pushButton->SetActive(false);
    gui->pushBtn = pushButton;
    engine_.CreateGameObject("InGameManager")->AddComponent<InGameManager>();
    CameraFxHandle* camera = CameraFxHandle::CreateRig(engine_);

    // Enter takes the entry by value, so each fighter gets its own copy with the same mode and AI
    // level.
    FightEntry entry;
    entry.gameMode = GameMode::VERSUS;
    entry.enemyAILevel = lineup_.aiLevel;
    // The fallback positions put the two sides at x -90 and 90 on the stage's ground, the player
    // on the left.
    PlayerControl* player = Enter<PlayerControl>(engine_, &PlayerBodyPrefab::Create, map->p1SpawmPoint,
                                                 {-90.0f, map->ground, 0.0f}, entry, std::move(*playerLevels));
    NpcControl* computer = Enter<NpcControl>(engine_, &NpcBodyPrefab::Create, map->p2SpawmPoint,
                                             {90.0f, map->ground, 0.0f}, entry, std::move(*npcLevels));
    if (!player || !computer) {
        error = "a fighter template could not be built";
        return false;
    }
    // The opponent links and the camera's two targets need both fighters, so they are set only
    // after both were built.
    player->_oppenent = computer;
    computer->_oppenent = player;
    camera->SetP(player->transform(), computer->transform());
    player_ = player;
    computer_ = computer;

    // Only the player's side gets an autopilot; the other side is an NpcControl, which fights at
    // the drawn AI level.
    engine_.CreateGameObject("Autopilot")->AddComponent<Autopilot>()->Drive(*player, setup_.skill);
    DemoReferee* referee = engine_.CreateGameObject("DemoReferee")->AddComponent<DemoReferee>();
    referee->Watch(*player, lineup_.playerName, *computer, lineup_.npcName, setup_.timeLimit, std::move(announce));
    referee_ = referee;
    return true;
}

// Starting the fighters waits for the first call, so a fight that has been built stands still
// until it is stepped.
void DemoFight::Step() {
    if (!started_) {
        started_ = true;
        // The player first, as the fight controller does: its alert reaches the computer before its first frame.
        if (PlayerControl* player = player_.Get()) player->StartFight();
        if (NpcControl* computer = computer_.Get()) computer->StartFight();
    }
    engine_.Step();
    const DemoReferee* referee = referee_.Get();
    // Read after the engine's step, so the frame that decides the fight already counts as the
    // first of the aftermath.
    if (referee && referee->Decided()) ++aftermath_;
}

bool DemoFight::Over() const { return aftermath_ >= kAftermathFrames; }

DemoResult DemoFight::Play() {
    // The cap ends the loop even if the referee never decides. With a time limit of 60 it is 60 +
    // 20 = 80 times kFrameRate frames.
    const auto cap = static_cast<long long>(setup_.timeLimit * kFrameRate) + kTimeOutGraceFrames;
    for (long long frame = 0; frame < cap && !Over(); ++frame) Step();
    return Result();
}

// May be called at any moment and gives the standing so far; without a referee the result keeps
// its default values.
DemoResult DemoFight::Result() const {
    DemoResult result;
    const DemoReferee* referee = referee_.Get();
    if (!referee) return result;
    result.decided = referee->Decided();
    result.playerWon = referee->PlayerWon();
    result.timeCalled = referee->TimeCalled();
    result.fightTime = referee->FightTime();
    result.player = ScoreOf(referee->PlayerCorner());
    result.computer = ScoreOf(referee->ComputerCorner());
    return result;
}

}  // namespace aura
