#pragma once
// The online gift's button on the main menu and its pop-up. The button wears a red marker and shakes
// its gift while a gift waits, and shows the time to the next one otherwise ("15:00" for a full period;
// minutes are not held to 59); the pop-up shows the gift, the balance and the claim button, which only
// works while a gift waits.
//
// Lives on the menu's gift slot (BuildGiftOnlineButton); the engine calls Update, the slot's buttons the
// handlers. It reads GiftOnlineManager::instance every frame; without a manager (a scene built without
// BuildGiftOnline) the button is hidden and nothing is paid. Every handler plays the click first.
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace aura {

class GiftOnlineIcon;

class GiftOnlineController : public Component {
public:
    // Set by the prefab; each lives as long as the menu screen holding the slot.
    /// The pop-up, hidden whenever the menu is shown.
    Ref<GameObject> GiftOnline;
    /// The time to the next gift, under the gift icon; disabled while a gift waits.
    Ref<platform::Text> txtTime;
    /// The pop-up's claim button; interactable only while a gift waits.
    Ref<platform::Button> claimGiftOnline;
    /// The red marker on the gift button, shown while a gift waits.
    Ref<GameObject> warningGift;
    /// The gift icon on the button.
    Ref<GiftOnlineIcon> imggift;
    /// The zeni balance in the pop-up, written when it opens and after a claim.
    Ref<platform::Text> txtcoin;
    /// The whole gift button on the menu, hidden without a manager.
    Ref<GameObject> giftButton;
    /// The word under the gift icon while a gift waits, in txtTime's place.
    Ref<platform::Text> txtReady;
    /// The pop-up's line about the next gift.
    Ref<platform::Text> txtStatus;

    /// The remaining time last shown, in whole seconds split into minutes and seconds.
    int minutes = 0;
    int seconds = 0;

    /// Claim button: pays GiftOnlineManager::kGiftZeni and starts a new period. Pays nothing (logged)
    /// while no gift waits, without a manager, or before the player data is loaded.
    void Claim();
    /// Gift button: shows the pop-up with the current balance.
    void OpenPopUpGiftOnline();
    /// Pop-up close button: hides the pop-up.
    void ClosePopUpGiftOnline();

    /// "mm:ss" with at least two digits each; minutes may run past 59.
    static std::string FormatTime(int minutes, int seconds);

protected:
    /// Every showing of the menu starts with the pop-up closed.
    void OnEnable() override;
    /// Brings the button in line with the manager (see Refresh).
    void Update() override;

private:
    /// Ready: txtTime disabled, claim interactable, marker shown, icon wobbling. Waiting: the reverse,
    /// with the icon breathing and txtTime showing the whole seconds left.
    void Refresh();
    void ShowBalance();

    /// The missing manager is reported once per menu, not every frame.
    bool reportedNoManager_ = false;
};

}  // namespace aura
