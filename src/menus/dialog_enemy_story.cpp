#include "menus/dialog_enemy_story.hpp"

#include <string>

#include "match/game_manager.hpp"
#include "menus/story_widgets.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/advert_service.hpp"
#include "platform/system/log.hpp"
#include "platform/system/random_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {
namespace {

// One chance in three: a draw from {0, 1, 2} must give this.
constexpr int kAdvertDrawSides = 3;
constexpr int kAdvertDrawHit = 1;

constexpr int kReturnOffset = DialogEnemyStory::kSlotCount;

/// The save record, or null before the player data is loaded (then nothing is counted or saved).
GameSaveData* Record() {
    std::optional<GameSaveData>& record = DataManager::I()->saveData;
    return record ? &*record : nullptr;
}

int Index(BoosterSlot slot) { return static_cast<int>(slot); }

}  // namespace

int& DialogEnemyStory::TakenCount(GameSaveData& record, BoosterSlot slot) {
    switch (slot) {
        case BoosterSlot::Power:
            return record.boostPower;
        case BoosterSlot::Hp:
            return record.boostHp;
        case BoosterSlot::Ki:
            break;
    }
    return record.boostKi;
}

void DialogEnemyStory::OnEnable() {
    RESETBoost();
    mUsed.fill(false);
    UpdateUI();
    platform::KeyValueStore& storage = engine().Storage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ShowIcon(slot, false);
        storage.SetInt(kActiveKeys[static_cast<std::size_t>(slot)], 0);
    }
}

void DialogEnemyStory::RESETBoost() {
    if (GameSaveData* record = Record()) {
        for (int slot = 0; slot < kSlotCount; ++slot) TakenCount(*record, static_cast<BoosterSlot>(slot)) = 0;
    }
    UpdateUI();
}

void DialogEnemyStory::UpdateUI() {
    CheckNumBooter();
    ShowStocks();
    StatusUseBooter();
}

void DialogEnemyStory::CheckNumBooter() {
    platform::KeyValueStore& storage = engine().Storage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (platform::Button* button = Btn_Booter[at].Get()) button->interactable = storage.GetInt(kStockKeys[at], 0) > 0;
    }
}

void DialogEnemyStory::StatusUseBooter() {
    GameSaveData* record = Record();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const bool taken = record && TakenCount(*record, static_cast<BoosterSlot>(slot)) > 0;
        ShowText(TxTBtn[static_cast<std::size_t>(slot)], std::string(taken ? kUsedLabel : kUseLabel));
    }
}

void DialogEnemyStory::BTNpower() { TakeOrReturn(BoosterSlot::Power); }

void DialogEnemyStory::BTNHP() { TakeOrReturn(BoosterSlot::Hp); }

void DialogEnemyStory::BTNKI() { TakeOrReturn(BoosterSlot::Ki); }

void DialogEnemyStory::TakeOrReturn(BoosterSlot slot) {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    GameSaveData* record = Record();
    const bool taken = record && TakenCount(*record, slot) > 0;
    temp = Index(slot) + (taken ? kReturnOffset : 0);
    BTN_GetBooter();
}

void DialogEnemyStory::BTN_GetBooter() {
    if (temp < 0 || temp >= 2 * kSlotCount) {
        platform::Log::Error("DialogEnemyStory: no booster action " + std::to_string(temp));
        return;
    }
    GameSaveData* record = Record();
    if (!record) {
        platform::Log::Error("DialogEnemyStory: no player data to count the booster in");
        return;
    }
    const bool take = temp < kReturnOffset;
    const int slot = temp % kSlotCount;
    const auto at = static_cast<std::size_t>(slot);
    platform::KeyValueStore& storage = engine().Storage();
    const int step = take ? 1 : -1;
    storage.SetInt(kStockKeys[at], storage.GetInt(kStockKeys[at], 0) - step);
    TakenCount(*record, static_cast<BoosterSlot>(slot)) += step;
    storage.SetInt(kActiveKeys[at], take ? 1 : 0);
    ShowIcon(slot, take);
    ShowStocks();
    StatusUseBooter();
    DataManager::I()->SaveGameData();
}

void DialogEnemyStory::HandBackBoosters() {
    GameSaveData* record = Record();
    if (!record) return;
    platform::KeyValueStore& storage = engine().Storage();
    bool handedBack = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        int& taken = TakenCount(*record, static_cast<BoosterSlot>(slot));
        if (taken <= 0) continue;
        storage.SetInt(kStockKeys[at], storage.GetInt(kStockKeys[at], 0) + 1);
        // A booster handed back must not stay active: a fight started without a booster screen (training)
        // would otherwise still apply it.
        taken = 0;
        storage.SetInt(kActiveKeys[at], 0);
        ShowIcon(slot, false);
        handedBack = true;
    }
    if (!handedBack) return;
    UpdateUI();
    DataManager::I()->SaveGameData();
}

void DialogEnemyStory::OnNext() {
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    GameManager* game = GameManager::I();
    game->BoostPower = false;
    game->BoostHp = false;
    game->BoostKi = false;
    game->OnPlay();
    DialogManager::Hide();

    const int n = numbershowAds;
    numbershowAds = n + 2;
    platform::KeyValueStore& storage = engine().Storage();
    storage.SetInt(kAdvertCountKey, n + 1);
    if (storage.GetInt(kAdvertCountKey, 0) <= kAdvertThreshold) return;
    if (engine().Random().Range(0, kAdvertDrawSides) != kAdvertDrawHit) return;
    platform::AdvertService& adverts = engine().Adverts();
    if (!adverts.IsInterstitialReady()) return;
    adverts.ShowInterstitial();
    numbershowAds = 0;
}

void DialogEnemyStory::ShowStocks() {
    platform::KeyValueStore& storage = engine().Storage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        ShowText(QUANTILY[at], std::to_string(storage.GetInt(kStockKeys[at], 0)));
    }
}

void DialogEnemyStory::ShowIcon(int slot, bool taken) {
    if (platform::Button* icon = IconBooter[static_cast<std::size_t>(slot)].Get()) icon->interactable = taken;
}

}  // namespace aura
