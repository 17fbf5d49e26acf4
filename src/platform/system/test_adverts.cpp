/*
 * Moves a showing state between none, rewarded and interstitial on a test's calls, refusing a new
 * advert while one shows.
 */
#include "platform/system/test_adverts.hpp"

namespace platform {

bool TestAdverts::ShowRewarded() {
    ++rewardedShows_;
    if (!rewardedReady_ || IsShowing()) return false;
    showing_ = Showing::Rewarded;
    return true;
}

bool TestAdverts::ShowInterstitial() {
    ++interstitialShows_;
    if (!interstitialReady_ || IsShowing()) return false;
    showing_ = Showing::Interstitial;
    return true;
}

void TestAdverts::FinishRewarded() {
    if (showing_ != Showing::Rewarded) return;
    // Cleared first, so a listener can call ShowRewarded() again and have it accepted if ready.
    showing_ = Showing::None;
    NotifyRewardedCompleted();
}

void TestAdverts::FinishInterstitial() {
    if (showing_ == Showing::Interstitial) showing_ = Showing::None;
}

}  // namespace platform
