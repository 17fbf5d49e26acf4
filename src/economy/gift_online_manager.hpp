#pragma once
// Keeps the time left until the next online gift: 30 zeni for every 900 seconds of play, the first one
// ready from the very first start. Only unpaused play counts (scaled game time), in every scene, and the
// count goes on across runs through the key/value store.
//
// One lives on a kept object made at boot (BuildGiftOnline, gift_screens.hpp); the menu's gift button
// (GiftOnlineController) reads it through `instance` every frame and asks it to start a new period after
// a claim. A second manager made while one lives destroys its own object and never counts or writes.
//
// Stored entries it owns (integers): "KEYTIMEONLINE" (whole seconds left, written on pause, on quit and
// at each claim; 900 when absent) and "KEYGIFTONLINE" (0 until the first gift is claimed, then 1).
// A run that crashes loses the time counted since the last write.
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class GiftOnlineManager : public Component {
public:
    static constexpr std::string_view kTimeOnlineKey = "KEYTIMEONLINE";
    static constexpr std::string_view kGiftOnlineKey = "KEYGIFTONLINE";
    /// Seconds of play between two gifts.
    static constexpr int kPeriodSeconds = 900;
    /// What one gift pays.
    static constexpr int kGiftZeni = 30;

    /// The first manager made in this engine's life while it lives; empty again for every new engine.
    static inline platform::EngineStatic<Ref<GiftOnlineManager>> instance{Ref<GiftOnlineManager>()};

    /// Seconds of play left until the next gift. Below 0 the countdown has stopped and the gift waits;
    /// it stays there until a claim starts a new period.
    float totalTime = static_cast<float>(kPeriodSeconds);
    /// The first gift has not been claimed yet: it is ready whatever the time says, and no time counts.
    bool checkFirtOpen = false;

    /// checkFirtOpen <- "KEYGIFTONLINE" is 0 (or absent).
    void CheckFirstOpen();
    /// The gift can be claimed now.
    bool IsReady() const { return checkFirtOpen || totalTime < 0.0f; }
    /// A gift was claimed: marks the first gift taken ("KEYGIFTONLINE" <- 1) and starts a full period
    /// ("KEYTIMEONLINE" <- 900). The entries are written, not flushed: the claim's payment saves the
    /// player data right after, which flushes the store with them.
    void StartNewPeriod();

protected:
    /// Takes `instance` and keeps its object across scene loads; a second manager destroys its object.
    void Awake() override;
    /// Reads the stored time (held to -1 .. 900: the entry is player-editable) and the first-gift flag.
    void OnEnable() override;
    /// Counts this frame's scaled time down, unless the first gift waits or the countdown has stopped.
    /// It counts after every Update, so the gift button, reading in its Update, shows the time as it
    /// stood when the frame began: a new period reads 15:00 on the frame of its claim.
    void LateUpdate() override;
    /// On pausing only: writes the time and flushes (a phone may end a paused game without warning).
    void OnApplicationPause(bool paused) override;
    /// Writes the time and flushes.
    void OnApplicationQuit() override;

private:
    bool IsInstance() const { return instance->Get() == this; }
    /// The whole seconds of totalTime under "KEYTIMEONLINE", then a flush.
    void SaveTime();
};

}  // namespace aura
