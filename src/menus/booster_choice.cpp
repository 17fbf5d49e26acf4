/*
 * Moves boosters between the stored stock and the coming fight, and keeps the screen's widgets in
 * step. A tap is turned into an action number by ActionFor and carried out by Apply, which checks
 * it, changes stock, taken count and active flag together, then redraws and saves. HandBack undoes
 * whatever is still taken, while SwitchOff and ClearTaken reset flags and counts without touching
 * the stock. Stock and flags live in key/value storage but the taken counts live in the save
 * record, so both must change together. StartFight is separate: it launches the match and paces
 * the adverts.
 */
#include "menus/booster_choice.hpp"

#include <string>

#include "fighter/in_game_manager.hpp"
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

// One chance in three: a draw from {0, 1, 2} must give this.
constexpr int kAdvertDrawSides = 3;
constexpr int kAdvertDrawHit = 1;

// Distance between taking a slot and giving it back: actions 0, 1, 2 take power, HP, KI, and 3, 4,
// 5 return them.
constexpr int kReturnOffset = BoosterChoice::kSlotCount;

/// The save record, or null before the player data is loaded (then nothing is counted or saved).
GameSaveData* Record() {
    std::optional<GameSaveData>& record = DataManager::I()->saveData;
    return record ? &*record : nullptr;
}

BoosterSlot Slot(int slot) { return static_cast<BoosterSlot>(slot); }

int Taken(GameSaveData* record, int slot) { return record ? BoosterChoice::TakenCount(*record, Slot(slot)) : 0; }

void SetText(const Ref<platform::Text>& text, std::string_view value) {
    if (platform::Text* label = text.Get()) label->text = std::string(value);
}

}  // namespace

BoosterChoice::BoosterChoice(Engine& engine, const Slots<platform::Button>& use, const Slots<platform::Button>& icons,
                             const Slots<platform::Text>& stocks, const Slots<platform::Text>& labels,
                             std::string_view who)
    : engine_(engine), use_(use), icons_(icons), stocks_(stocks), labels_(labels), who_(who) {}

// Returns a reference into the record, so callers change the count in place. KI leaves the switch
// and takes the final return, which also gives a result for a value outside the enum.
int& BoosterChoice::TakenCount(GameSaveData& record, BoosterSlot slot) {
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

void BoosterChoice::ClearTaken() {
    if (GameSaveData* record = Record()) {
        for (int slot = 0; slot < kSlotCount; ++slot) TakenCount(*record, Slot(slot)) = 0;
    }
}

// Stocks and taken counts stay as they are; a caller that wants the boosters returned needs
// HandBack instead.
void BoosterChoice::SwitchOff() {
    platform::KeyValueStore& storage = engine_.Storage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        LightIcon(slot, false);
        storage.SetInt(kActiveKeys[static_cast<std::size_t>(slot)], 0);
    }
}

void BoosterChoice::UpdateUI() {
    CheckNumBooter();
    ShowStocks();
    StatusUseBooter();
}

// Apply does not call this, so a button whose last booster was just taken stays usable: stock 1
// drops to 0, and a second tap can still give it back.
void BoosterChoice::CheckNumBooter() {
    const platform::KeyValueStore& storage = engine_.Storage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (platform::Button* button = use_[at].Get()) button->interactable = storage.GetInt(kStockKeys[at], 0) > 0;
    }
}

void BoosterChoice::ShowStocks() {
    const platform::KeyValueStore& storage = engine_.Storage();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        SetText(stocks_[at], std::to_string(storage.GetInt(kStockKeys[at], 0)));
    }
}

void BoosterChoice::StatusUseBooter() {
    // Without a record the count reads as 0 and the label falls back to kUseLabel.
    GameSaveData* record = Record();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SetText(labels_[static_cast<std::size_t>(slot)], Taken(record, slot) > 0 ? kUsedLabel : kUseLabel);
    }
}

int BoosterChoice::ActionFor(BoosterSlot slot) {
    const int index = static_cast<int>(slot);
    // With HP (index 1) already taken this gives 1 + 3 = 4; otherwise it gives 1. With no record
    // it is a take, which Apply then refuses.
    return Taken(Record(), index) > 0 ? index + kReturnOffset : index;
}

void BoosterChoice::Apply(int action) {
    // Checked first because the slot derived from the action indexes the fixed arrays, and a
    // negative action would give a negative remainder.
    if (action < 0 || action >= 2 * kSlotCount) {
        platform::Log::Error(std::string(who_) + "No booster action " + std::to_string(action));
        return;
    }
    GameSaveData* record = Record();
    if (!record) {
        platform::Log::Error(std::string(who_) + "The player data is not loaded; no booster is used");
        return;
    }
    // Action 4, for example, is not below 3, so it gives back, and 4 % 3 selects slot 1, HP.
    const bool take = action < kReturnOffset;
    const int slot = action % kSlotCount;
    const auto at = static_cast<std::size_t>(slot);
    platform::KeyValueStore& storage = engine_.Storage();
    const int stock = storage.GetInt(kStockKeys[at], 0);
    int& taken = TakenCount(*record, Slot(slot));
    // Both refusals come before the first write, so a rejected tap leaves storage, record and
    // widgets untouched.
    if (take && (stock <= 0 || taken > 0)) {
        platform::Log::Warning(std::string(who_) + "Booster " + std::to_string(slot) + " cannot be used (stock " +
                               std::to_string(stock) + ", in use " + std::to_string(taken) + ")");
        return;
    }
    if (!take && taken <= 0) {
        platform::Log::Warning(std::string(who_) + "Booster " + std::to_string(slot) + " is not in use");
        return;
    }
    // Stock and count move by opposite amounts, so their sum stays the same: taking turns stock 3,
    // taken 0 into 2 and 1, and giving back turns it into 3 and 0 again.
    const int step = take ? 1 : -1;
    storage.SetInt(kStockKeys[at], stock - step);
    taken += step;
    storage.SetInt(kActiveKeys[at], take ? 1 : 0);
    LightIcon(slot, take);
    ShowStocks();
    StatusUseBooter();
    // Saved last, once the record holds the new count; the stock and flag are already in key/value
    // storage.
    DataManager::I()->SaveGameData();
}

// The stock is written here but the record is not saved, so a true result tells the caller there
// is a changed count to save. Stock texts and labels are not redrawn either; UpdateUI does that.
bool BoosterChoice::HandBack() {
    GameSaveData* record = Record();
    if (!record) return false;
    platform::KeyValueStore& storage = engine_.Storage();
    bool handedBack = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        int& taken = TakenCount(*record, Slot(slot));
        if (taken <= 0) continue;
        // One is the whole amount, since Apply refuses to take a second booster in the same slot.
        storage.SetInt(kStockKeys[at], storage.GetInt(kStockKeys[at], 0) + 1);
        // A booster handed back must not stay active: a fight started without a booster screen (training)
        // would otherwise still apply it.
        taken = 0;
        storage.SetInt(kActiveKeys[at], 0);
        LightIcon(slot, false);
        handedBack = true;
    }
    return handedBack;
}

// Leaves the active flags in storage and the taken counts alone, so the fight can still read what
// was chosen.
void BoosterChoice::StartFight(Engine& engine, int& numbershowAds) {
    AudioManager::I()->PlaySound(MenuSoundIndex::GO);
    GameManager* game = GameManager::I();
    game->BoostPower = false;
    game->BoostHp = false;
    game->BoostKi = false;
    game->OnPlay();
    DialogManager::Hide();

    platform::KeyValueStore& storage = engine.Storage();
    // Stores the count before it grows. Starting from 0, successive fights store 1, 3 and 5, so
    // the third is the first above the threshold of 3 and may draw for an advert.
    storage.SetInt(InGameManager::kNumberAdsKey, numbershowAds + 1);
    numbershowAds += 2;
    if (storage.GetInt(InGameManager::kNumberAdsKey, 0) <= kAdvertThreshold) return;
    if (engine.Random().Range(0, kAdvertDrawSides) != kAdvertDrawHit) return;
    platform::AdvertService& adverts = engine.Adverts();
    if (!adverts.IsInterstitialReady()) return;
    adverts.ShowInterstitial();
    // Reset only after an advert was shown; a missed draw or an advert that is not ready lets the
    // count keep growing, so the next start draws again.
    numbershowAds = 0;
}

void BoosterChoice::LightIcon(int slot, bool taken) {
    if (platform::Button* icon = icons_[static_cast<std::size_t>(slot)].Get()) icon->interactable = taken;
}

}  // namespace aura
