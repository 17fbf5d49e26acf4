#pragma once
// The desktop stand-in for adverts: a short in-game sponsor screen.
#include "platform/system/advert_service.hpp"

namespace platform {

class Renderer;

/// Always ready. Showing either kind puts up a full-canvas sponsor screen for kShowSeconds of
/// unscaled time (Update() counts it down); when the time is over a rewarded showing calls the completed
/// listeners, an interstitial just closes. The Engine draws it over the scene while IsShowing(), and the
/// game keeps its own input away from the screen below meanwhile.
class SponsorAdverts final : public AdvertService {
public:
    static constexpr double kShowSeconds = 3.0;

    bool IsRewardedReady() const override { return true; }
    bool ShowRewarded() override { return Start(Showing::Rewarded); }
    bool IsInterstitialReady() const override { return true; }
    bool ShowInterstitial() override { return Start(Showing::Interstitial); }
    bool IsShowing() const override { return showing_ != Showing::None; }
    /// Negative or non-finite steps are ignored.
    void Update(double unscaledSeconds) override;

    /// 0 when nothing shows.
    double RemainingSeconds() const { return IsShowing() ? remaining_ : 0.0; }
    /// Draws the screen (dark panel, title, progress bar, seconds left); draws nothing when not showing.
    void Draw(Renderer& renderer) const;

private:
    enum class Showing { None, Rewarded, Interstitial };

    bool Start(Showing kind);

    Showing showing_ = Showing::None;
    double remaining_ = 0.0;
};

}  // namespace platform
