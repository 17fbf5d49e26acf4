#pragma once
// Rewarded and interstitial adverts as the game sees them, whatever shows them.
#include "platform/core/event.hpp"

namespace platform {

/// Owned by the Engine (one implementation per platform: SponsorAdverts on desktop, TestAdverts in
/// tests). The game asks whether an advert is ready, shows it, and learns of a finished rewarded advert
/// through the completed listeners. Only one advert shows at a time.
class AdvertService {
public:
    using Listener = Event<>::Listener;
    using ListenerId = Event<>::Token;

    virtual ~AdvertService() = default;

    virtual bool IsRewardedReady() const = 0;
    /// Starts a rewarded advert. False (and nothing shown) when none is ready or one is showing.
    virtual bool ShowRewarded() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Starts an interstitial. False (and nothing shown) when none is ready or one is showing.
    virtual bool ShowInterstitial() = 0;
    virtual bool IsShowing() const = 0;
    /// Called by the Engine once per frame with unscaled time, so a paused game still runs the advert.
    virtual void Update(double unscaledSeconds) = 0;

    /// `listener` is called, in the order added, each time a rewarded advert was watched to the end,
    /// after IsShowing() has turned false. The caller keeps the id and removes the listener before
    /// whatever it captured dies. Adding or removing inside a listener takes effect from the next completion.
    ListenerId AddRewardedCompletedListener(Listener listener) { return rewardedCompleted_.Add(std::move(listener)); }
    /// Removing an unknown id does nothing.
    void RemoveRewardedCompletedListener(ListenerId id) { rewardedCompleted_.Remove(id); }

protected:
    void NotifyRewardedCompleted() { rewardedCompleted_.Invoke(); }

private:
    Event<> rewardedCompleted_;
};

}  // namespace platform
