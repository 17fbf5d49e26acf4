/*
 * Shows the zeni balance and turns finished rewarded adverts into zeni. The listener lives from
 * OnEnable to OnDisable; pluscoin30 only asks for an advert, and the payment arrives later through
 * OnRewardedAdvert, which adds the zeni before retyping the label.
 */
#include "economy/shop_controller.hpp"

#include <string>

#include "menus/menu_screens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "save/data_manager.hpp"

namespace aura {
namespace {

void SetText(const Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->text = text;
}

}  // namespace

void ShopController::OnEnable() {
    if (!*shopController) shopController = Ref<ShopController>(this);
    SetText(zenie, std::to_string(DataManager::I()->zeni()));
    // A second listener would pay twice for one advert. The balance above is refreshed regardless.
    if (listening_) return;
    const Ref<ShopController> self(this);
    // The callback holds a Ref instead of a bare pointer, so a call after the controller is gone
    // does nothing.
    advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
        if (ShopController* controller = self.Get()) controller->OnRewardedAdvert();
    });
    listening_ = true;
}

void ShopController::OnDisable() {
    if (!listening_) return;
    engine().Adverts().RemoveRewardedCompletedListener(advertListener_);
    listening_ = false;
}

void ShopController::pluscoin30() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    temp_coin = DataManager::I()->zeni();
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void ShopController::OnRewardedAdvert() {
    DataManager::I()->AddZeni(kAdvertReward);
    updatecoin();
}

void ShopController::updatecoin() {
    platform::Text* label = zenie.Get();
    if (!label) return;
    // A second retype while one is typing must not be overtaken by the older, shorter text.
    engine().Tweens().KillTarget(label->gameObject().Handle().Key());
    platform::TweenText(engine().Tweens(), *label, std::to_string(DataManager::I()->zeni()), kRevealSeconds);
}

Routine ShopController::AnimationXCoin(int num1) {
    for (;;) {
        // Raised before the comparison: from 97 with a balance of 100 it shows 98, 99 and 100,
        // then 101 is too high and the routine ends. The balance is read again at each step, so a
        // change midway moves the goal.
        ++num1;
        const int balance = DataManager::I()->zeni();
        if (balance < num1) {
            SetText(zenie, std::to_string(balance));
            co_return;
        }
        SetText(zenie, std::to_string(num1));
        co_await WaitForSeconds(kCountUpSeconds);
    }
}

void ShopController::OnBack() { PlayMenuSound(MenuSoundIndex::BACK); }

}  // namespace aura
