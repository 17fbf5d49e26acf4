#include "match/game_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "data/config_data_manager.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr int kStoryReward = 10;
constexpr int kVersusBaseReward = 15;
constexpr int kVersusRewardPerDifficulty = 10;
// Mode records are keyed mode + 4 x difficulty.
constexpr int kModesPerDifficulty = 4;
constexpr int kSurvivalRewardFactor = 10;

// Table rewards are data: a huge one must not overflow into a negative payout.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// `beaten` opponents fell before the fight that just ended: the first fight pays nothing, the second
// half the base (rounded down), and from the third on the pay grows by twice the base per opponent.
int SurvivalReward(int beaten, int reward) {
    if (beaten <= 0) return 0;
    if (beaten == 1) return kSurvivalRewardFactor * (reward / 2);
    return ClampToInt(std::int64_t{kSurvivalRewardFactor} * reward * (2 * std::int64_t{beaten} - 2));
}

}  // namespace

void GameManager::Awake() {
    // The boot chain may make this manager through I() on a bare holder, and it must live for the run.
    engine().DontDestroyOnLoad(&gameObject());
    sceneLoadedToken_ = engine().Scenes().sceneLoaded.Add([this](int index) { OnSceneLoaded(index); });
}

void GameManager::OnDestroy() { engine().Scenes().sceneLoaded.Remove(sceneLoadedToken_); }

void GameManager::Init(Callback callback) {
    defaultViewIndex = ViewIndex::MenuView;
    if (callback) callback();
}

void GameManager::OnSceneLoaded(int buildIndex) {
    // Replaced by a newer manager of the same name: the successor answers this load, not both.
    if (gameObject().IsDestroyRequested()) return;
    if (buildIndex != SceneIndex::MainScene) return;
    ViewManager::SwitchView(defaultViewIndex, [] {
        if (LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get()) panel->HideBackground();
    });
}

void GameManager::OnPlay() {
    switch (gameMode) {
        case GameMode::ARCADE:
            StoryEnemyAI();
            break;
        case GameMode::SURVIVAL:
            RandomNewEnemy();
            break;
        case GameMode::VERSUS:
            RandomEnemyAI();
            break;
        case GameMode::TRANING:
            // The computer fighter does not act in training, so its AI level does not matter.
            break;
    }
    ViewManager::SwitchView(ViewIndex::PrepareFightView);
}

bool GameManager::CheckEndSurvivalMode() const {
    return static_cast<int>(arcadeLastEnemy.size()) == kSurvivalOpponents - 1;
}

void GameManager::NextEnemy() {
    arcadeLastEnemy.push_back(npc);
    RandomNewEnemy();
    // The stage of the next fight scene; the running fight keeps its own.
    RandomMap();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ResetNewMatch() {
    if (gameMode != GameMode::ARCADE) {
        currentHP = 0;
        arcadeLastEnemy.clear();
        RandomNewEnemy();
        RandomMap();
    } else {
        platform::KeyValueStore& storage = engine().Storage();
        storage.SetInt(kReplayArcadeKey, 1);
        storage.Flush();
        currentHP = 0;
        arcadeLastEnemy.clear();
        StoryEnemyAI();
    }
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ResetVernusMatch() {
    currentHP = 0;
    arcadeLastEnemy.clear();
    defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu() {
    currentHP = 0;
    arcadeLastEnemy.clear();
    defaultViewIndex = ViewIndex::SelectModeView;
}

int GameManager::GetZenieReward() {
    if (ViewManager::getTRYCHARACTER() != 0 || ViewManager::getTRYCHARACTER1() != 0) return 0;

    const int difficulty = static_cast<int>(gameDifficult);
    const int modeKey = static_cast<int>(gameMode) + kModesPerDifficulty * difficulty;
    // Only training and survival pay from the table, so only they need its record.
    const auto modeRecord = [modeKey]() -> const ConfigGameModeRecord* {
        const ConfigGameMode* modes = ConfigDataManager::configGameMode.get();
        const ConfigGameModeRecord* rec = modes ? modes->GetRecord(std::int64_t{modeKey}) : nullptr;
        if (!rec) {
            platform::Log::Error("[GameManager] No game-mode record " + std::to_string(modeKey) +
                                 "; the fight pays 0");
        }
        return rec;
    };

    switch (gameMode) {
        case GameMode::ARCADE: {
            platform::KeyValueStore& storage = engine().Storage();
            const int level = storage.GetInt(kStoryLevelKey, 0);
            if (level < kLastStoryLevel && level == storage.GetInt(kStoryNowKey, 0)) {
                // Progress: kept even if the game is killed before the reward screen saves.
                storage.SetInt(kStoryLevelKey, level + 1);
                storage.Flush();
            }
            return kStoryReward;
        }
        case GameMode::VERSUS:
            return kVersusBaseReward + kVersusRewardPerDifficulty * difficulty;
        case GameMode::TRANING: {
            const ConfigGameModeRecord* rec = modeRecord();
            return rec ? rec->reward : 0;
        }
        case GameMode::SURVIVAL: {
            const ConfigGameModeRecord* rec = modeRecord();
            return rec ? SurvivalReward(static_cast<int>(arcadeLastEnemy.size()), rec->reward) : 0;
        }
    }
    return 0;
}

void GameManager::StoryEnemyAI() { enemyAILv = engine().Storage().GetInt(kIdAiEnemyKey, 0); }

void GameManager::RandomEnemyAI() {
    const ConfigAI* table = ConfigDataManager::configAI.get();
    const std::vector<ConfigAIRecord> levels =
        table ? table->GetAiLevel(static_cast<int>(gameDifficult)) : std::vector<ConfigAIRecord>();
    if (levels.empty()) {
        platform::Log::Error("[GameManager] No AI level for difficulty " +
                             std::to_string(static_cast<int>(gameDifficult)) + "; the AI level stays " +
                             std::to_string(enemyAILv));
        return;
    }
    const int r = engine().Random().Range(0, static_cast<int>(levels.size()));
    enemyAILv = levels[static_cast<size_t>(r)].id;
}

void GameManager::RandomNewEnemy() {
    std::vector<int> candidates;
    if (const ConfigFighter* roster = ConfigDataManager::configFighter.get()) {
        for (int i = 0; i < static_cast<int>(roster->records.size()); ++i) {
            if (roster->records[static_cast<size_t>(i)].price_type == CurrencyType::COMMING_SOON) continue;
            if (i == player) continue;
            if (std::ranges::find(arcadeLastEnemy, i) != arcadeLastEnemy.end()) continue;
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        platform::Log::Error("[GameManager] No fighter left to draw as the opponent; it stays " +
                             std::to_string(npc));
    } else {
        const int r = engine().Random().Range(0, static_cast<int>(candidates.size()));
        npc = candidates[static_cast<size_t>(r)];
    }
    RandomEnemyAI();
}

void GameManager::RandomMap() {
    const ConfigBattleMap* stages = ConfigDataManager::configBattleMap.get();
    const int count = stages ? static_cast<int>(stages->records.size()) : 0;
    if (count == 0) {
        platform::Log::Error("[GameManager] No stage to draw; the stage stays " + std::to_string(map));
        return;
    }
    map = engine().Random().Range(0, count);
}

FightEntry GameManager::MakeFightEntry() {
    FightEntry entry;
    entry.gameMode = gameMode;
    entry.currentHP = currentHP;
    entry.BoostHp = BoostHp;
    entry.enemyAILevel = enemyAILv;
    // The fighters live in the fight scene only, but a handle keeps them safe if this manager goes first.
    const Ref<GameManager> self(this);
    entry.CheckEndSurvivalMode = [self] {
        const GameManager* manager = self.Get();
        return !manager || manager->CheckEndSurvivalMode();
    };
    entry.setPlayerWin = [self](bool won) {
        if (GameManager* manager = self.Get()) manager->isWin = won;
    };
    entry.setCurrentHP = [self](int hp) {
        if (GameManager* manager = self.Get()) manager->currentHP = hp;
    };
    return entry;
}

}  // namespace aura
