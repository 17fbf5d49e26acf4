#pragma once
// Adverts driven entirely by a test: it says when they are ready and when they finish.
#include "platform/system/advert_service.hpp"

namespace platform {

/// Nothing shows and no time passes on its own: Show* counts the call and, when ready, starts a
/// "showing" state that lasts until the test calls FinishRewarded() or FinishInterstitial().
class TestAdverts final : public AdvertService {
public:
    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }

    bool IsRewardedReady() const override { return rewardedReady_; }
    /// Counts every call, accepted or not.
    bool ShowRewarded() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    /// Counts every call, accepted or not.
    bool ShowInterstitial() override;
    bool IsShowing() const override { return showing_ != Showing::None; }
    void Update(double) override {}

    /// Ends a showing rewarded advert as watched: closes it, then calls the completed listeners. Does
    /// nothing when no rewarded advert is showing.
    void FinishRewarded();
    /// Closes a showing interstitial; does nothing otherwise.
    void FinishInterstitial();

    int RewardedShowCount() const { return rewardedShows_; }
    int InterstitialShowCount() const { return interstitialShows_; }

private:
    enum class Showing { None, Rewarded, Interstitial };

    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    Showing showing_ = Showing::None;
    int rewardedShows_ = 0;
    int interstitialShows_ = 0;
};

}  // namespace platform
