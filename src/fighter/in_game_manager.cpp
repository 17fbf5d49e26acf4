#include "fighter/in_game_manager.hpp"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_config.hpp"
#include "core/global_gui.hpp"
#include "core/load_battle.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/npc_body_prefab.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_body_prefab.hpp"
#include "fighter/player_control.hpp"
#include "fighter/stage_prefab.hpp"
#include "match/game_manager.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/haptics.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"

namespace aura {
namespace {

constexpr MusicIndex kBattleMusic[] = {MusicIndex::BATTLE_0, MusicIndex::BATTLE_1, MusicIndex::BATTLE_2};
constexpr int kBattleMusicCount = static_cast<int>(std::size(kBattleMusic));

/// The pose both fighters hold while the banners play.
constexpr std::string_view kPoseAnimation = "Tranform_2_2";

// The opening sequence's beats, seconds of scaled game time.
constexpr double kPoseSeconds = 0.5;
constexpr double kPanelSeconds = 1.0;
constexpr double kGoalsSeconds = 2.0;
constexpr double kReadySeconds = 1.2;
constexpr double kFightBannerSeconds = 0.8;
// The next survival opponent poses this long before fighting, and the fallen one lies as long again.
constexpr double kNewEnemyPoseSeconds = 3.0;
constexpr double kFallenBodySeconds = 3.0;

// Advert pacing: from the fourth fight start on, one start in three may show an interstitial.
constexpr int kFreeFightStarts = 3;
constexpr int kAdvertOdds = 3;
constexpr int kAdvertDraw = 1;

/// The combat data of every power level the record names, lowest first. A level that cannot be loaded
/// is logged by the loader and left out.
std::vector<CharacterInfo> LoadLevels(Engine& engine, const ConfigFighterRecord& rec) {
    std::vector<CharacterInfo> levels;
    for (const std::string& name : rec.GetLevelData()) {
        if (std::optional<CharacterInfo> level = CharacterInfo::Load(engine.Assets(), name)) {
            levels.push_back(std::move(*level));
        }
    }
    return levels;
}

const ConfigFighterRecord* FighterRecord(int k) {
    const ConfigFighter* roster = ConfigDataManager::configFighter.get();
    if (!roster || k < 0 || k >= static_cast<int>(roster->records.size())) return nullptr;
    return &roster->records[static_cast<std::size_t>(k)];
}

InGameGUI* Hud() { return InGameGUI::instance->Get(); }

/// What differs between making the player's fighter and the computer's.
struct FighterSide {
    const char* who;
    GameObject* (*createBody)(Engine&, std::string_view);
    Ref<Hub> InGameGUI::*panel;
    Ref<GameObject> MapInfo::*spawnPoint;
    float fallbackX;  ///< where it stands on a stage without its spawn point
};

const FighterSide kPlayerSide{"player's", &PlayerBodyPrefab::Create, &InGameGUI::p1Hub, &MapInfo::p1SpawmPoint, -90.0f};
const FighterSide kComputerSide{"computer's", &NpcBodyPrefab::Create, &InGameGUI::p2Hub, &MapInfo::p2SpawmPoint, 90.0f};

/// Fighter `k` of the fighter table on `side`: its body built for the rig its lowest level names, its
/// portrait and name on its HUD panel, set up on a fresh fight entry of `match` and its combat data,
/// its skills hooked up, and placed at its spawn point. None (logged) when the record, every level or
/// the template is missing.
template <typename Fighter>
Fighter* CreateFighter(Engine& engine, GameManager& match, const MapInfo* map, int k, const FighterSide& side) {
    const ConfigFighterRecord* rec = FighterRecord(k);
    if (!rec) {
        platform::Log::Error("[InGameManager] No fighter record " + std::to_string(k) + " for the " + side.who +
                             " fighter; it is not made");
        return nullptr;
    }
    std::vector<CharacterInfo> levels = LoadLevels(engine, *rec);
    if (levels.empty()) {
        platform::Log::Error("[InGameManager] No combat data of '" + rec->name + "' could be loaded; the " +
                             side.who + " fighter is not made");
        return nullptr;
    }
    GameObject* body = side.createBody(engine, levels.front().body);
    Fighter* fighter = body ? body->GetComponent<Fighter>() : nullptr;
    if (!fighter) {
        platform::Log::Error(std::string("[InGameManager] The ") + side.who + " fighter's template could not be built");
        return nullptr;
    }
    if (InGameGUI* gui = Hud()) {
        if (Hub* panel = (gui->*side.panel).Get()) panel->SetAvatar(rec->image, k);
    }
    fighter->fightEntry = match.MakeFightEntry();
    fighter->InitFighter(std::move(levels));
    InstallSkillHooks(*fighter);
    const Vec3 fallback{side.fallbackX, map ? map->ground : 0.0f, 0.0f};
    body->transform().SetPosition(MapInfo::SpawnPosition(map ? map->*side.spawnPoint : Ref<GameObject>(), fallback));
    return fighter;
}

}  // namespace

bool InGameManager::IsMuted() {
    const InGameManager* manager = instance->Get();
    return manager && manager->isMute;
}

void InGameManager::Awake() {
    if (!instance->Get()) instance = Ref<InGameManager>(this);
    // The effect code finds the pool by its registered name, whatever its object is called.
    platform::SpawnPool& pool = FightEffectPool(engine());
    GameObject& holder = pool.gameObject();
    holder.SetName(std::string(kEffectPoolObject));
    holder.transform().localPosition = Vec3{};
    holder.transform().localScale = Vec3{1.0f, 1.0f, 1.0f};
    isMute = !DataManager::I()->isSoundOn();
}

void InGameManager::OnEnable() { SerNewEnemy = true; }

void InGameManager::Start() {
    // A fight built by hand (tests, the demo) has no match flow and brings its own fighters.
    match_ = engine().FindObjectOfType<GameManager>();
    if (!match_) return;
    const MusicIndex music = kBattleMusic[Draw(kBattleMusicCount)];
    if (AudioManager* audio = AudioManager::I()) {
        audio->StopMusic();
        audio->PlayMusic(music);
    }
    InitBattle();
    StartCoroutine(StartFight());
    PaceAdverts();
}

int InGameManager::Draw(int n) { return drawSource ? drawSource(n) : engine().Random().Range(0, n); }

void InGameManager::PaceAdverts() {
    platform::KeyValueStore& storage = engine().Storage();
    const int starts = storage.GetInt(kNumberAdsKey, 0) + 1;
    storage.SetInt(kNumberAdsKey, starts);
    if (starts <= kFreeFightStarts || Draw(kAdvertOdds) != kAdvertDraw) return;
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsInterstitialReady()) adverts.ShowInterstitial();
}

void InGameManager::InitBattle() {
    GameManager* match = match_.Get();
    if (!match) return;
    const ConfigBattleMap* stages = ConfigDataManager::configBattleMap.get();
    const int stageCount = stages ? static_cast<int>(stages->records.size()) : 0;
    std::string stageAsset;
    if (match->map >= 0 && match->map < stageCount) {
        stageAsset = stages->records[static_cast<std::size_t>(match->map)].stage_asset;
    } else {
        platform::Log::Error("[InGameManager] No stage record " + std::to_string(match->map) +
                             "; the fight takes the plain stage");
    }
    if (GameObject* stage = StagePrefab::Build(engine(), FormatPath(GameConfig::MAP_PATH, stageAsset))) {
        stage->transform().SetPosition(Vec3{});
        currentMap = stage->GetComponent<MapInfo>();
    }

    // Some fighter parts register effect templates themselves, and a pool keeps the first registration
    // of a name: the skills must be on their templates before any fighter is made.
    RegisterFightSkills(engine());
    CreatePlayer();
    CreateNPC();
    BaseCharacter* player = playerP1.Get();
    BaseCharacter* npc = npcP2.Get();
    if (!player || !npc) return;
    player->_oppenent = npc;
    npc->_oppenent = player;
    CameraFxHandle::I()->SetP(player->transform(), npc->transform());
}

void InGameManager::CreatePlayer() {
    if (GameManager* match = match_.Get()) {
        playerP1 = CreateFighter<PlayerControl>(engine(), *match, currentMap.Get(), match->player, kPlayerSide);
    }
}

void InGameManager::CreateNPC() {
    if (GameManager* match = match_.Get()) {
        npcP2 = CreateFighter<NpcControl>(engine(), *match, currentMap.Get(), match->npc, kComputerSide);
    }
}

void InGameManager::PlayBoth(std::string_view animation) {
    if (BaseCharacter* player = playerP1.Get()) player->PlayAnimation(animation);
    if (BaseCharacter* npc = npcP2.Get()) npc->PlayAnimation(animation);
}

Routine InGameManager::StartFight() {
    PlayBoth(kPoseAnimation);
    co_await WaitForSeconds(kPoseSeconds);

    if (LoadBattle* panel = GlobalGUI::I()->loadBattle.Get()) panel->HideLoadBattle();
    const GameManager* match = match_.Get();
    const bool story = match && match->gameMode == GameMode::ARCADE;
    co_await WaitForSeconds(kPanelSeconds);

    if (story) {
        if (InGameGUI* gui = Hud()) gui->StartCoroutine(gui->StarCompile());
        co_await WaitForSeconds(kGoalsSeconds);
    }

    if (InGameGUI* gui = Hud()) gui->ExcuteReadyFX();
    PlayBoth(kPoseAnimation);
    co_await WaitForSeconds(kReadySeconds);

    if (InGameGUI* gui = Hud()) gui->StartCoroutine(gui->FightFX());
    co_await WaitForSeconds(kFightBannerSeconds);

    if (InGameGUI* gui = Hud()) {
        if (GameObject* pause = gui->menuBtn.Get()) pause->SetActive(true);
    }
    if (BaseCharacter* player = playerP1.Get()) player->StartFight();
    if (BaseCharacter* npc = npcP2.Get()) npc->StartFight();
}

void InGameManager::CreateNewNpcEnemy() {
    if (!*SerNewEnemy) return;
    // The survival slot keeps the first opponent that is still there; once that body has been cleared
    // away the slot is empty, and the opponent now fighting is the one whose fall is being answered.
    NpcControl* fallen = NpcControl::npcControl->Get();
    if (!fallen) fallen = dynamic_cast<NpcControl*>(npcP2.Get());
    GameManager* match = match_.Get();
    if (fallen && fallen->temp && match) {
        match->NextEnemy();
        StartCoroutine(SpawmNewNpc());
        fallen->temp = false;
    }
    SerNewEnemy = false;
}

Routine InGameManager::SpawmNewNpc() {
    co_await NextFrame();

    const Ref<BaseCharacter> old = npcP2;
    CreateNPC();
    const Ref<BaseCharacter> next = npcP2;
    if (BaseCharacter* fighter = next.Get()) {
        if (const BaseCharacter* fallen = old.Get()) {
            fighter->transform().SetPosition(fallen->transform().Position() + Vec3{0.0f, kNewEnemyDrop, 0.0f});
        }
        if (BaseCharacter* player = playerP1.Get()) {
            player->_oppenent = next;
            fighter->_oppenent = player;
        }
    }
    co_await NextFrame();

    if (BaseCharacter* fighter = next.Get()) {
        fighter->PlaySound(SoundIndex::TELEPORT);
        fighter->PlayAnimation(kPoseAnimation);
    }
    co_await WaitForSeconds(kNewEnemyPoseSeconds);

    if (BaseCharacter* fighter = next.Get()) {
        fighter->StartFight();
        if (BaseCharacter* player = playerP1.Get()) CameraFxHandle::I()->SetP(player->transform(), fighter->transform());
    }
    co_await WaitForSeconds(kFallenBodySeconds);

    if (BaseCharacter* fallen = old.Get()) engine().Destroy(&fallen->gameObject());
}

void InGameManager::Reborn() {
    if (BaseCharacter* player = playerP1.Get()) player->Reborn();
    CameraFxHandle::I()->ResetShow();
    StartCoroutine(StartFight());
}

void InGameManager::BattleEnd(bool isWin) {
    endedWithWin = isWin;
    InGameGUI* gui = Hud();
    if (!gui) return;
    gui->StartCoroutine(isWin ? gui->WinFX() : gui->LoseFX());
}

void InGameManager::ChangeScene() {
    if (LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get()) {
        panel->ShowBackground(SceneIndex::MainScene);
        return;
    }
    platform::Log::Error("[InGameManager] No loading panel; the main scene is loaded without it");
    engine().Scenes().LoadScene(SceneIndex::MainScene);
}

void InGameManager::OnPause() {
    if (BaseCharacter* player = playerP1.Get()) player->OnPause();
    if (BaseCharacter* npc = npcP2.Get()) npc->OnPause();
}

void InGameManager::OnResume() {
    if (BaseCharacter* player = playerP1.Get()) player->OnResume();
    if (BaseCharacter* npc = npcP2.Get()) npc->OnResume();
}

void InGameManager::OnApplicationFocus(bool focused) {
    // A vibration must not run on while the player is away; Cancel reports no failure to ignore.
    if (!focused) engine().GetHaptics().Cancel();
}

}  // namespace aura
