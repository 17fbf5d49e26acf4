/*
 * Decides which of three states the seasonal gift pop-up shows and hands out the fighter. Setup
 * asks NoelGiftManager whether the fighter is owned and how long the wait still is, then starts
 * the Cooldown coroutine if time is left; the coroutine turns the waiting state into the open one
 * when it ends. ShowWaiting switches buttons, plates and message together, so those two states
 * don't mix. OnClaim checks ownership and time again before it unlocks the fighter through
 * DataManager.
 */
#include "economy/noel_gift_dialog.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "data/config_data_manager.hpp"
#include "economy/noel_gift_manager.hpp"
#include "menus/fighter_avatar.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr float kTickSeconds = 1.0f;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

const ConfigFighterRecord* SeasonalFighter() {
    if (!ConfigDataManager::configFighter) return nullptr;
    for (const ConfigFighterRecord& record : ConfigDataManager::configFighter->records) {
        if (record.name == NoelGiftManager::sNoelGiftFighter) return &record;
    }
    return nullptr;
}

}  // namespace

std::string NoelGiftDialog::TimeToString(int time) {
    char text[32];
    // For example 3661 gives 3661 / 3600 = 1, 61 / 60 = 1 and 61 % 60 = 1, so "01:01:01".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time / 3600, time % 3600 / 60, time % 60);
    return text;
}

int NoelGiftDialog::RemainingSeconds() {
    // A claim day edited far into the future must not overflow the whole seconds.
    const double left = NoelGiftManager::I().GetRemainTime();
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    // The cast drops the fraction, so with 0.9 s left this answers 0 and the claim counts as open;
    // Setup, Cooldown and OnClaim use this number and so agree on the moment.
    return static_cast<int>(std::clamp(left, kLow, kHigh));
}

void NoelGiftDialog::Setup(DialogParamsPtr /*dialogParams*/) {
    // The pooled dialog can be set up again while an earlier countdown runs; left alive, that
    // routine would later overwrite the state chosen below.
    StopCoroutine(cooldown_);
    if (const ConfigFighterRecord* fighter = SeasonalFighter(); fighter && Figure) {
        Figure->Wear(FighterAvatar::BodyOf(engine(), *fighter), fighter->skin_name);
    }
    if (NoelGiftManager::I().IsClaimedGift()) {
        ShowWaiting(true);
        // The owned state borrows the waiting one for its OK button, so the plate and message that
        // ShowWaiting has just set are replaced afterwards; the other order would undo this.
        SetShown(CooldownPlate, false);
        SetShown(ReadyPlate, false);
        SetMessage(kOwnedText);
        return;
    }
    if (RemainingSeconds() > 0) {
        ShowWaiting(true);
        cooldown_ = StartCoroutine(Cooldown());
        return;
    }
    ShowWaiting(false);
}

Routine NoelGiftDialog::Cooldown() {
    // The time is read anew on each pass rather than counted down, so late ticks don't add up to
    // an error.
    for (int left = RemainingSeconds(); left >= 1; left = RemainingSeconds()) {
        if (platform::Text* text = CooldownText.Get()) text->text = "Cooldown: " + TimeToString(left);
        co_await WaitForSeconds(kTickSeconds);
    }
    ShowWaiting(false);
}

void NoelGiftDialog::ShowWaiting(bool waiting) {
    SetShown(OKButton, waiting);
    SetShown(ClaimButton, !waiting);
    SetShown(CooldownPlate, waiting);
    SetShown(ReadyPlate, !waiting);
    if (platform::Text* text = CooldownText.Get()) text->gameObject().SetActive(waiting);
    SetMessage(waiting ? kWaitingText : kOpenText);
}

void NoelGiftDialog::SetMessage(std::string_view text) {
    if (platform::Text* message = Message.Get()) message->text = std::string(text);
}

void NoelGiftDialog::OnOK() {
    PlayClickSound();
    DialogManager::Hide();
}

void NoelGiftDialog::OnClaim() {
    PlayClickSound();
    NoelGiftManager& gift = NoelGiftManager::I();
    DataManager* data = DataManager::dataManager->Get();
    if (!data || !data->saveData) {
        // Returning without hiding leaves the dialog up, so the claim can be tried again.
        platform::Log::Error("[NoelGiftDialog] The player data is not loaded; the seasonal gift stays for later");
        return;
    }
    // The button is hidden in both cases; a stray call must neither hand the fighter out early nor put
    // its name in the unlock list twice.
    if (gift.IsClaimedGift()) {
        platform::Log::Warning("[NoelGiftDialog] The seasonal fighter is already in the roster");
        return;
    }
    if (RemainingSeconds() > 0) {
        platform::Log::Warning("[NoelGiftDialog] The seasonal gift cannot be claimed yet");
        return;
    }
    data->UnlockNewCharacter(CurrencyType::ADS, 0, std::string(NoelGiftManager::sNoelGiftFighter));
    ViewManager::RefreshView();
    DialogManager::Hide();
}

}  // namespace aura
