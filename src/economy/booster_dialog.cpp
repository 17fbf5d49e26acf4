#include "economy/booster_dialog.hpp"

#include <string>
#include <string_view>

#include "fighter/in_game_manager.hpp"
#include "fighter/npc_damage.hpp"
#include "fighter/player_control.hpp"
#include "match/game_manager.hpp"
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

// The flags exactly as the fighters read them: power by the computer fighter's damage rule, HP and KI
// by the player's fighter.
constexpr std::array<std::string_view, BoosterDialog::kKindCount> kActiveFlags{
    kBoostPowerKey, PlayerControl::kBoostHpKey, PlayerControl::kBoostKiKey};
constexpr const auto& kStockKeys = DialogEnemyStory::kStockKeys;

constexpr std::string_view kUseLabel = "USE";
constexpr std::string_view kUsedLabel = "USED";

// One chance in three: a draw from {0, 1, 2} must give this.
constexpr int kAdvertDrawSides = 3;
constexpr int kAdvertDrawHit = 1;

/// The save record, or null before the player data is loaded.
GameSaveData* Record() {
    DataManager* data = DataManager::dataManager->Get();
    return data && data->saveData ? &*data->saveData : nullptr;
}

BoosterSlot Kind(int kind) { return static_cast<BoosterSlot>(kind); }

int InUse(GameSaveData* record, int kind) { return record ? DialogEnemyStory::TakenCount(*record, Kind(kind)) : 0; }

void SetText(const Ref<platform::Text>& text, std::string_view value) {
    if (platform::Text* label = text.Get()) label->text = std::string(value);
}

}  // namespace

void BoosterDialog::Start() {
    if (!boosterDialog->Get()) boosterDialog = Ref<BoosterDialog>(this);
}

void BoosterDialog::Setup(DialogParamsPtr /*dialogParams*/) {
    RESETBoost();
    mUsed.fill(false);
    UpdateUI();
    platform::KeyValueStore& storage = engine().Storage();
    for (int kind = 0; kind < kKindCount; ++kind) {
        LightIcon(kind, false);
        storage.SetInt(kActiveFlags[static_cast<std::size_t>(kind)], 0);
    }
}

void BoosterDialog::RESETBoost() {
    if (GameSaveData* record = Record()) {
        for (int kind = 0; kind < kKindCount; ++kind) DialogEnemyStory::TakenCount(*record, Kind(kind)) = 0;
    }
    UpdateUI();
}

void BoosterDialog::UpdateUI() {
    CheckNumBooter();
    ShowStocks();
    StatusUseBooter();
}

void BoosterDialog::CheckNumBooter() {
    const platform::KeyValueStore& storage = engine().Storage();
    for (int kind = 0; kind < kKindCount; ++kind) {
        const auto at = static_cast<std::size_t>(kind);
        if (platform::Button* button = Btn_Booter[at].Get()) {
            button->interactable = storage.GetInt(kStockKeys[at], 0) > 0;
        }
    }
}

void BoosterDialog::StatusUseBooter() {
    GameSaveData* record = Record();
    for (int kind = 0; kind < kKindCount; ++kind) {
        SetText(TxTBtn[static_cast<std::size_t>(kind)], InUse(record, kind) > 0 ? kUsedLabel : kUseLabel);
    }
}

void BoosterDialog::BTNpower() { UseOrReturn(BoosterSlot::Power); }

void BoosterDialog::BTNHP() { UseOrReturn(BoosterSlot::Hp); }

void BoosterDialog::BTNKI() { UseOrReturn(BoosterSlot::Ki); }

void BoosterDialog::UseOrReturn(BoosterSlot kind) {
    PlayClickSound();
    const int index = static_cast<int>(kind);
    temp = InUse(Record(), index) > 0 ? index + kKindCount : index;
    BTN_GetBooter();
}

void BoosterDialog::BTN_GetBooter() {
    if (temp < 0 || temp >= 2 * kKindCount) {
        platform::Log::Error("[BoosterDialog] No booster action " + std::to_string(temp));
        return;
    }
    GameSaveData* record = Record();
    if (!record) {
        platform::Log::Error("[BoosterDialog] The player data is not loaded; no booster is used");
        return;
    }
    const bool use = temp < kKindCount;
    const int kind = temp % kKindCount;
    const auto at = static_cast<std::size_t>(kind);
    platform::KeyValueStore& storage = engine().Storage();
    const int stock = storage.GetInt(kStockKeys[at], 0);
    int& inUse = DialogEnemyStory::TakenCount(*record, Kind(kind));
    if (use && (stock <= 0 || inUse > 0)) {
        platform::Log::Warning("[BoosterDialog] Booster " + std::to_string(kind) + " cannot be used (stock " +
                               std::to_string(stock) + ", in use " + std::to_string(inUse) + ")");
        return;
    }
    if (!use && inUse <= 0) {
        platform::Log::Warning("[BoosterDialog] Booster " + std::to_string(kind) + " is not in use");
        return;
    }
    const int step = use ? 1 : -1;
    storage.SetInt(kStockKeys[at], stock - step);
    inUse += step;
    storage.SetInt(kActiveFlags[at], use ? 1 : 0);
    LightIcon(kind, use);
    ShowStocks();
    StatusUseBooter();
    DataManager::dataManager->Get()->SaveGameData();
}

void BoosterDialog::OnNext() {
    for (const Ref<platform::Button>& use : Btn_Booter) {
        if (platform::Button* button = use.Get()) button->interactable = true;
    }
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    GameManager* game = GameManager::I();
    game->BoostPower = false;
    game->BoostHp = false;
    game->BoostKi = false;
    game->OnPlay();
    DialogManager::Hide();

    platform::KeyValueStore& storage = engine().Storage();
    storage.SetInt(InGameManager::kNumberAdsKey, numbershowAds + 1);
    numbershowAds += 2;
    if (storage.GetInt(InGameManager::kNumberAdsKey, 0) < kAdvertFrom) return;
    if (engine().Random().Range(0, kAdvertDrawSides) != kAdvertDrawHit) return;
    platform::AdvertService& adverts = engine().Adverts();
    if (!adverts.IsInterstitialReady()) return;
    adverts.ShowInterstitial();
    numbershowAds = 0;
}

void BoosterDialog::OnBack() {
    platform::KeyValueStore& storage = engine().Storage();
    GameSaveData* record = Record();
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (InUse(record, kind) <= 0) continue;
        const auto at = static_cast<std::size_t>(kind);
        storage.SetInt(kStockKeys[at], storage.GetInt(kStockKeys[at], 0) + 1);
        // A booster back in the stock must not stay active: a fight started without this dialog (training)
        // would otherwise get it for free.
        storage.SetInt(kActiveFlags[at], 0);
        LightIcon(kind, false);
    }
    RESETBoost();
    if (record) DataManager::dataManager->Get()->SaveGameData();
    PlayClickSound();
    DialogManager::Hide();
}

void BoosterDialog::ShowStocks() {
    const platform::KeyValueStore& storage = engine().Storage();
    for (int kind = 0; kind < kKindCount; ++kind) {
        const auto at = static_cast<std::size_t>(kind);
        SetText(QUANTILY[at], std::to_string(storage.GetInt(kStockKeys[at], 0)));
    }
}

void BoosterDialog::LightIcon(int kind, bool inUse) {
    if (platform::Button* icon = IconBooter[static_cast<std::size_t>(kind)].Get()) icon->interactable = inUse;
}

}  // namespace aura
