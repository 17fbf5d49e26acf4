/*
 * Runs the timed continue offer. Setup rearms the state and starts CountDown; from then on Update
 * lowers timein by the frame time and writes the seconds, while CountDown reads the same field for
 * the bar, the decline button and the lapse. Accepting, declining or lapsing clears offerOpen_,
 * which halts both. Either way of paying ends in Revive, called directly once the zeni are spent
 * or by the advert listener that is registered while the view is enabled.
 */
#include "battle/reborn.hpp"

#include <memory>
#include <string>

#include "battle/battle_screen_actions.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// Summed frame times drift from the exact seconds by a few ulps; that must not cost a whole frame,
// neither on the read-out nor on the lapse.
constexpr float kTimeEpsilon = 1e-4f;
// The read-out is written down to this far below the end.
constexpr float kReadOutMargin = 0.2f;

}  // namespace

void reborn::Setup(ViewParamsPtr) {
    if (InGameGUI* hud = InGameGUI::instance->Get()) hud->HideAll();
    InGameGUI::EndTIme = false;
    timeout = 0.0f;
    timein = kCountdownSeconds;
    setclickbtn = true;
    offerOpen_ = true;
    ShowSeconds();
    // A routine left over from an earlier showing would run beside the new one on the same fields,
    // so it is stopped first.
    StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown());
    if (GameObject* decline = Btn_nothanks.Get()) decline->SetActive(false);
}

void reborn::Update() {
    // Once the offer is taken, declined or lapsed, the read-out holds while the screen walks out.
    if (!setclickbtn || !offerOpen_) return;
    timein -= engine().Time().deltaTime;
    if (timein >= timeout - kReadOutMargin) ShowSeconds();
}

void reborn::ShowSeconds() {
    if (platform::Text* seconds = txt_sec.Get()) {
        // The cast cuts toward zero: 6.2 reads 6, 2.99995 reads 3 thanks to the epsilon, and -0.1
        // still reads 0.
        seconds->text = std::to_string(static_cast<int>(timein + kTimeEpsilon));
    }
}

Routine reborn::CountDown() {
    for (;;) {
        if (!offerOpen_) co_return;
        const float t = timein;
        if (t <= timeout + kTimeEpsilon) break;
        if (platform::Image* bar = LoadingImage.Get()) bar->fillAmount = t / kBarSeconds;
        if (timein < kDeclineShownBelow - kTimeEpsilon) {
            if (GameObject* decline = Btn_nothanks.Get()) decline->SetActive(true);
        }
        co_await NextFrame();
    }
    setclickbtn = true;
    timeout = 0.0f;
    // Update stops writing once offerOpen_ is false, so this reset never reaches the read-out.
    timein = kCountdownSeconds;
    offerOpen_ = false;
    ViewManager::BackEmptyWithView(ViewIndex::RewardView);
    // The message about missing zeni may still be open over the offer when the time runs out.
    DialogManager::Hide();
}

void reborn::OnBack() {
    PlayScreenSound(MenuSoundIndex::BACK);
    // Makes CountDown return at its next step instead of opening the reward screen again at zero.
    offerOpen_ = false;
    ViewManager::BackEmptyWithView(ViewIndex::RewardView);
}

void reborn::OnRebornDiamond() {
    PlayScreenSound(MenuSoundIndex::CLICK);
    // Checked before the price is taken, because Revive returns early on a closed offer and the
    // zeni would already be gone.
    if (!offerOpen_) return;
    DataManager* data = DataManager::I();
    if (data->zeni() < kRebornPrice) {
        auto params = std::make_shared<MessageDialogParams>();
        params->msg = std::string(kNotEnoughZeni);
        DialogManager::Show(DialogIndex::MessageDialog, params);
        return;
    }
    data->SpendZeni(kRebornPrice);
    Revive();
}

void reborn::OnReborn() {
    PlayScreenSound(MenuSoundIndex::CLICK);
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

void reborn::Revive() {
    if (!offerOpen_) return;
    offerOpen_ = false;
    ViewManager::SwitchView(ViewIndex::EmptyView);
    if (InGameManager* fight = InGameManager::instance->Get()) fight->Reborn();
    setclickbtn = false;
    engine().Storage().SetInt(kOnReplayKey, 1);
    engine().Storage().Flush();
}

void reborn::OnEnable() {
    const Ref<reborn> self(this);
    advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
        if (reborn* offer = self.Get()) offer->Revive();
    });
}

void reborn::OnDisable() { engine().Adverts().RemoveRewardedCompletedListener(advertListener_); }

}  // namespace aura
