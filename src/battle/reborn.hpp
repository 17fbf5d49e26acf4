#pragma once
// The continue offer after the player's first defeat in a fight scene: for 6.2 seconds the player may
// revive the fighter for 15 zeni or for a rewarded advert; the decline button shows in the last 3
// seconds. Declining, or the countdown running out, opens the reward screen.
#include <string_view>

#include "platform/system/advert_service.hpp"
#include "ui/view.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace aura {

/// Opened by the HUD's end sequence (view index Reborn). The fight controller and the HUD are reached
/// through their instance slots; outside a fight scene their calls are skipped.
class reborn : public View {
public:
    /// What a revive costs.
    static constexpr int kRebornPrice = 15;
    /// The countdown's length, set at each showing.
    static constexpr float kCountdownSeconds = 6.2f;
    /// Seconds of countdown a full bar stands for (more shows a full bar).
    static constexpr float kBarSeconds = 6.0f;
    /// The decline button shows once fewer seconds than this are left.
    static constexpr float kDeclineShownBelow = 3.0f;
    static constexpr std::string_view kNotEnoughZeni = "Don't have enought Zeni!!";

    /// The countdown bar (fill amount = seconds left / 6).
    Ref<platform::Image> LoadingImage;
    /// Whole seconds left.
    Ref<platform::Text> txt_sec;
    /// Seconds left; 6.2 at set-up.
    float timein = kCountdownSeconds;
    /// Where the countdown ends; always 0.
    float timeout = 0.0f;
    /// The decline button.
    Ref<GameObject> Btn_nothanks;
    /// The countdown runs; cleared when a revive is taken.
    bool setclickbtn = true;

    /// Hides the HUD's banners, stops the time-out drain (InGameGUI::EndTIme), restarts the countdown
    /// and the bar routine, hides the decline button.
    void Setup(ViewParamsPtr viewParams) override;
    /// Revive for an advert: click sound; shows a rewarded advert when one is ready, else nothing. The
    /// revive follows its completion.
    void OnReborn();
    /// Revive for zeni: click sound; with fewer than 15 zeni the message dialog says so and the
    /// countdown goes on; otherwise 15 zeni are spent and the fighter revives.
    void OnRebornDiamond();
    /// Decline: back sound; the reward screen.
    void OnBack();

protected:
    /// Counts the seconds down while the countdown runs and the offer is open, and writes them.
    void Update() override;
    /// Listens for completed rewarded adverts while the view is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Each frame while the offer is open: the bar, the decline button from 3 s left, and at 0 the
    /// reward screen.
    Routine CountDown();
    /// The empty view, the fight controller's Reborn, "ONREPLAY" = 1. Once per showing: a second tap or
    /// a late advert after a revive, a decline or a lapse changes nothing.
    void Revive();
    void ShowSeconds();

    RoutineHandle countDown_;
    platform::AdvertService::ListenerId advertListener_ = 0;
    /// The offer can still be taken in this showing.
    bool offerOpen_ = false;
};

}  // namespace aura
