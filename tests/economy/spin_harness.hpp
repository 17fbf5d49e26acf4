#pragma once
// The lucky spin in the main scene, headless: the shop harness's scene (shipped tables, save record,
// overlay, sounds, view and dialog managers, test adverts, a hand-set clock) with the lucky spin
// registered, and spins whose draws the test fixes. Taps go through the event system.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_config.hpp"
#include "economy/casino_view.hpp"
#include "economy/casino_wheel.hpp"
#include "economy/spin_screens.hpp"
#include "platform/system/manual_clock.hpp"
#include "save/daily_task_data.hpp"
#include "save/date_time_helper.hpp"
#include "shop_harness.hpp"
#include "ui/message_with_option_dialog.hpp"

namespace aura::spin_testing {

/// Frames from a spin's tap until its prize is paid or offered: the wheel's turn and the reward delay,
/// with a few frames to spare.
constexpr int kSpinFrames = static_cast<int>((CasinoWheel::kSpinSeconds + CasinoView::kRewardDelaySeconds) * 30.0f) + 4;

/// The draws of one spin, in the order the view asks for them.
struct SpinDraws {
    int r = 0;
    int jitter = 0;
    int turns = CasinoWheel::kTurnsMin;
    int curve = 0;
};

class SpinHarness : public shop_testing::ShopHarness {
public:
    explicit SpinHarness(int width = 1280) : ShopHarness(shop_testing::ShopHarnessOptions{.width = width}) {
        RegisterSpinScreens(*engine);
        clock = static_cast<platform::ManualClock*>(&engine->GetClock());
    }

    /// The lucky spin opened from the menu, its draws answered from the queue FixDraws fills; null
    /// when it did not come on screen.
    CasinoView* OpenSpin() {
        Open(ViewIndex::CasinoView);
        CasinoView* view = CurrentAs<CasinoView>();
        if (view) {
            view->drawSource = [this](int minInclusive, int maxExclusive) {
                return NextDraw(minInclusive, maxExclusive);
            };
        }
        return view;
    }
    CasinoView& Casino() const { return *CurrentAs<CasinoView>(); }

    /// Queues the draws of the next spin.
    void FixDraws(SpinDraws draws) {
        for (int value : {draws.r, draws.jitter, draws.turns, draws.curve}) queued.push_back(value);
    }
    /// The draw `r` that lands on `slot` with the view's weights: the first value of its share.
    int DrawFor(int slot) const {
        int start = 0;
        for (int i = 0; i < slot; ++i) start += Casino().ArrSpin[static_cast<std::size_t>(i)];
        return start;
    }
    void FixSlot(int slot) { FixDraws({.r = DrawFor(slot)}); }

    /// Taps `button` of the lucky spin (FreeButton, DiamondButton, AdsButton) and lets the spin run to
    /// its prize. False when the tap landed on nothing.
    bool SpinWith(const std::string& button) {
        const bool landed = Tap(button);
        Steps(kSpinFrames);
        return landed;
    }
    /// Taps the top message's button away.
    bool DismissMessage() { return TapDialog("OkButton"); }

    /// The record's last free spin `seconds` ago.
    void LastFreeSpinAgo(double seconds) {
        Record().lastFreeCasino = DateTimeHelper::GetTimeNow().AddSeconds(-seconds);
    }
    /// The cooldown over, seen by the screen's countdown (which looks once a second).
    void FreeSpinReady() {
        clock->AdvanceSeconds(static_cast<double>(GameConfig::CASINO_TIME_COOLDOWN));
        Steps(32);
    }
    /// Moves the clock and the game on together by whole seconds.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->AdvanceSeconds(1.0);
            Steps(30);
        }
    }

    int DailySpins() { return Data().GetDailyMission(static_cast<int>(DailyTaskType::VIDEO_ADS)).number; }
    int Storage(std::string_view key) const { return engine->Storage().GetInt(key, 0); }
    bool Interactable(const Ref<platform::Button>& button) const { return button && button->interactable; }
    MessageWithOptionDialog* Offer() const { return TopDialogAs<MessageWithOptionDialog>(); }

    platform::ManualClock* clock = nullptr;
    std::deque<int> queued;

private:
    int NextDraw(int minInclusive, int maxExclusive) {
        if (queued.empty()) {
            ADD_FAILURE() << "an unplanned draw in [" << minInclusive << ", " << maxExclusive << ")";
            return minInclusive;
        }
        const int value = queued.front();
        queued.pop_front();
        EXPECT_GE(value, minInclusive);
        EXPECT_LT(value, maxExclusive);
        return value;
    }
};

}  // namespace aura::spin_testing
