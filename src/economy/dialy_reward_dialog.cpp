#include "economy/dialy_reward_dialog.hpp"

#include <algorithm>
#include <string>

#include "data/config_data_manager.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/menu_view.hpp"
#include "battle/fight_figure.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_counters.hpp"

namespace aura {
namespace {

// The day-7 prizes, in the order a player wins them; the last one stays the prize.
constexpr int kFirstPrize = 21;
constexpr int kSecondPrize = 22;
constexpr int kLastPrize = 32;

// The fighter-unlock task counter stops at its goal like every other task: a prize that pushed a
// finished, unclaimed task past it would mark it claimed and the player would never be paid for it.
constexpr int kUnlockTaskGoal = MenuView::kQuestComplete;

std::string RewardKey(int n) { return std::string(MenuView::kRewardKeyPrefix) + std::to_string(n); }

void SetShown(const Ref<GameObject>& marker, bool shown) {
    if (GameObject* object = marker.Get()) object->SetActive(shown);
}

/// The record of fighter `index`, or null (logged) when the roster has none.
const ConfigFighterRecord* Fighter(int index) {
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    if (table && index >= 0 && index < static_cast<int>(table->records.size())) {
        return &table->records[static_cast<std::size_t>(index)];
    }
    platform::Log::Error("[DialyRewardDialog] No fighter " + std::to_string(index) + " in the fighter table");
    return nullptr;
}

}  // namespace

int DialyRewardDialog::NextRewardCharacter(int rewardCharacter) {
    switch (rewardCharacter) {
        case kFirstPrize:
            return kSecondPrize;
        case kSecondPrize:
        case kLastPrize:
            return kLastPrize;
        default:
            return kFirstPrize;
    }
}

void DialyRewardDialog::OnEnable() { SetClaimOpen(false); }

void DialyRewardDialog::Setup(DialogParamsPtr /*dialogParams*/) {
    const platform::KeyValueStore& storage = engine().Storage();
    // The index comes from storage a player can edit: a wild value must not stall the dialog.
    indexList = std::clamp(storage.GetInt(MenuView::kIndexDailyRewardKey, 0), -1, MenuView::kLongestRewardRun);
    indexRewardNow = -1;
    for (int n = 0; n < kRewardCount; ++n) {
        SetShown(GetGiftDAY[static_cast<std::size_t>(n)], false);
        SetShown(GetV[static_cast<std::size_t>(n)], false);
    }
    for (int n = 0; n <= indexList; ++n) {
        const bool claimed = storage.GetInt(RewardKey(n), 0) != 0;
        if (n < kRewardCount) {
            SetShown(GetGiftDAY[static_cast<std::size_t>(n)], true);
            SetShown(GetV[static_cast<std::size_t>(n)], claimed);
        }
        if (!claimed) {
            SetClaimOpen(true);
            indexRewardNow = n;
        }
    }
    CharacterReward = NextRewardCharacter(storage.GetInt(kRewardCharacterKey, 0));
    ShowRewardCharacter();
}

void DialyRewardDialog::GetRewardCoin() {
    PlayClickSound();
    platform::KeyValueStore& storage = engine().Storage();
    DataManager* data = DataManager::dataManager->Get();
    if (!data || !data->saveData) {
        platform::Log::Error("[DialyRewardDialog] The player data is not loaded; nothing is claimed");
        return;
    }
    if (indexRewardNow < 0 || storage.GetInt(RewardKey(indexRewardNow), 0) != 0) {
        platform::Log::Warning("[DialyRewardDialog] Nothing is open to claim");
        return;
    }

    const int marked = indexRewardNow;
    if (marked < kRewardCount) SetShown(GetV[static_cast<std::size_t>(marked)], true);
    storage.SetInt(RewardKey(marked), kClaimed);
    SetClaimOpen(false);
    for (int n = 0; n <= indexRewardNow; ++n) {
        if (storage.GetInt(RewardKey(n), 0) == 0) {
            SetClaimOpen(true);
            indexRewardNow = n;
            break;
        }
    }

    // Paid by the reward now aimed at: normally the one just marked, since the earlier ones of the run
    // were claimed on their own days.
    if (indexRewardNow < kFighterReward) {
        data->AddZeni(kZeniRewards[static_cast<std::size_t>(indexRewardNow)]);
        if (MenuView* menu = MenuView::menuView->Get()) menu->updatecointxt();
    } else if (indexRewardNow == kFighterReward) {
        PayFighter();
    }
    storage.Flush();
}

void DialyRewardDialog::PayFighter() {
    platform::KeyValueStore& storage = engine().Storage();
    storage.SetInt(kRewardCharacterKey, CharacterReward);
    if (const ConfigFighterRecord* fighter = Fighter(CharacterReward)) {
        DataManager::dataManager->Get()->UnlockNewCharacter(CurrencyType::ZENIE, 0, fighter->name);
    }
    if (ViewCounters::getQUESTS_4() < kUnlockTaskGoal) ViewCounters::SetQUESTS_4();
    ResetReward();
    storage.SetInt(MenuView::kIndexDailyRewardKey, -1);
    // The run is over: nothing of it may be claimed again, whatever the re-aim above found.
    SetClaimOpen(false);
    indexRewardNow = -1;
}

void DialyRewardDialog::ResetReward() {
    platform::KeyValueStore& storage = engine().Storage();
    for (int n = 0; n <= indexRewardNow; ++n) storage.SetInt(RewardKey(n), 0);
}

void DialyRewardDialog::OnClose() {
    PlayClickSound();
    DialogManager::Hide();
    if (MenuView* menu = MenuView::menuView->Get()) menu->CheckDailyReward();
}

void DialyRewardDialog::ShowRewardCharacter() {
    const ConfigFighterRecord* fighter = Fighter(CharacterReward);
    if (platform::Text* name = rewardName.Get()) name->text = fighter ? fighter->name : "";
    if (!fighter) return;
    if (FightFigure* figure = P1Image.Get()) {
        figure->Wear(FighterAvatar::BodyOf(engine(), *fighter), fighter->skin_name);
    }
}

void DialyRewardDialog::SetClaimOpen(bool open) {
    if (platform::Button* button = BtnClaim.Get()) button->interactable = open;
}

}  // namespace aura
