/*
 * Polls the online gift's countdown and writes its state into the menu button and the pop-up.
 * Update runs Refresh, which only reads the manager; Claim is the path that restarts the countdown
 * and adds zeni, then calls Refresh itself. Both look the manager up anew on each call and keep no
 * pointer to it. The widgets are held as Refs, and the small helpers skip one that is empty.
 */
#include "economy/gift_online_controller.hpp"

#include <cstdio>

#include "economy/gift_online_icon.hpp"
#include "economy/gift_online_manager.hpp"
#include "menus/menu_screens.hpp"
#include "menus/menu_view.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"

namespace aura {
namespace {

// Refresh calls this every frame, so SetActive is reached only when the state really changes.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) {
        if (live->activeSelf() != shown) live->SetActive(shown);
    }
}

void EnableText(const Ref<platform::Text>& text, bool enabled) {
    if (platform::Text* live = text.Get()) live->SetEnabled(enabled);
}

void SetText(const Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* live = text.Get()) live->text = value;
}

}  // namespace

std::string GiftOnlineController::FormatTime(int minutes, int seconds) {
    // Two 32-bit ints with signs, the colon and the terminator need 24 bytes at most, so nothing
    // is cut off. 12 and 5 give "12:05".
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void GiftOnlineController::OnEnable() { SetShown(GiftOnline, false); }

void GiftOnlineController::Update() { Refresh(); }

void GiftOnlineController::Refresh() {
    const GiftOnlineManager* manager = GiftOnlineManager::instance->Get();
    SetShown(giftButton, manager != nullptr);
    if (!manager) {
        SetShown(GiftOnline, false);
        if (!reportedNoManager_) {
            platform::Log::Error("[GiftOnlineController] There is no GiftOnlineManager; the online gift is hidden");
            reportedNoManager_ = true;
        }
        return;
    }

    const bool ready = manager->IsReady();
    EnableText(txtTime, !ready);
    EnableText(txtReady, ready);
    if (platform::Button* claim = claimGiftOnline.Get()) claim->interactable = ready;
    SetShown(warningGift, ready);
    if (GiftOnlineIcon* icon = imggift.Get()) {
        icon->Play(ready ? GiftOnlineIcon::kReadyAnimation : GiftOnlineIcon::kWaitingAnimation);
    }
    if (ready) {
        SetText(txtStatus, "Your gift is ready!");
        // The ready path ends here, so minutes and seconds keep the values of the last waiting
        // frame.
        return;
    }
    // Not ready means totalTime is at least 0, so neither part can be negative. The cast drops the
    // fraction: 899.98 shows as 14:59, and the last 0.4 seconds show as 00:00 until the countdown
    // falls below 0.
    const int left = static_cast<int>(manager->totalTime);
    minutes = left / 60;
    seconds = left % 60;
    const std::string time = FormatTime(minutes, seconds);
    SetText(txtTime, time);
    SetText(txtStatus, "Next gift in " + time);
}

void GiftOnlineController::Claim() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    GiftOnlineManager* manager = GiftOnlineManager::instance->Get();
    // Readiness is asked of the manager again, because the button's interactable flag only
    // reflects the last Refresh.
    if (!manager || !manager->IsReady()) {
        platform::Log::Warning("[GiftOnlineController] No online gift waits; nothing is paid");
        return;
    }
    DataManager* data = DataManager::dataManager->Get();
    if (!data || !data->saveData) {
        platform::Log::Error("[GiftOnlineController] The player data is not loaded; the gift stays for later");
        return;
    }
    // The new period is written before the payment, whose save flushes the store: no crash can leave
    // the zeni paid and the same gift still waiting.
    manager->StartNewPeriod();
    data->AddZeni(GiftOnlineManager::kGiftZeni);
    ShowBalance();
    if (MenuView* menu = MenuView::menuView->Get()) menu->updatecointxt();
    Refresh();
}

void GiftOnlineController::OpenPopUpGiftOnline() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    ShowBalance();
    SetShown(GiftOnline, true);
}

void GiftOnlineController::ClosePopUpGiftOnline() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    SetShown(GiftOnline, false);
}

void GiftOnlineController::ShowBalance() {
    const DataManager* data = DataManager::dataManager->Get();
    SetText(txtcoin, std::to_string(data ? data->zeni() : 0));
}

}  // namespace aura
