#pragma once
// One tween's description and its timeline: which values move, how, and when. TweenManager owns every Tween
// and does the calling; a Tween only computes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/tween/ease.hpp"

namespace platform {

/// A tween moves up to this many float channels together (a scalar, a Vec3, a Color).
constexpr std::size_t kMaxTweenChannels = 4;
using TweenValues = std::array<float, kMaxTweenChannels>;

/// What happens when a loop ends and another begins.
enum class LoopType {
    Restart,      ///< jump back to the start values
    Yoyo,         ///< play backwards, then forwards again, and so on
    Incremental,  ///< carry on from where the last loop ended, adding (end - start) each loop
};

/// Everything about one tween. TweenManager::Start takes it; TweenHandle's builder calls edit it afterwards.
/// Callbacks are called by TweenManager only, on the thread that calls its Update / Kill / Complete.
struct TweenSettings {
    /// Channels in use, 1..kMaxTweenChannels; the rest of `from` / `to` are ignored.
    std::size_t channels = 1;
    TweenValues from{};
    TweenValues to{};
    /// When set, `from` is read from it at the moment the tween starts (after its delay), not when it is made:
    /// "tween from wherever the value is by then".
    std::function<TweenValues()> fromGetter;
    /// Receives the channel values every update the tween runs, and the exact final values at the end.
    std::function<void(const TweenValues&)> setter;

    /// The caller's key for what is animated (the engine passes the object's handle); see KillTarget.
    std::uint64_t targetId = 0;
    /// When set and it returns false, the tween is dropped without another call of any callback here: the
    /// callbacks may capture the dead target.
    std::function<bool()> alive;

    double duration = 0.0;  ///< seconds per loop; 0 jumps to the end on the first update
    double delay = 0.0;     ///< seconds before the tween starts, counted once, not per loop
    /// The UI default of most tween tools; a text reveal uses Linear.
    Ease ease = Ease::OutQuad;
    /// When set, replaces `ease`. It owns its end points: the final values are from + (to - from) * curve(1).
    std::function<float(float)> curve;
    int loops = 1;  ///< loop count; -1 (any negative) loops until killed; 0 counts as 1
    LoopType loopType = LoopType::Restart;
    /// Advance with unscaled time, so menus keep moving while the game is paused.
    bool independentUpdate = false;

    std::function<void()> onUpdate;    ///< after each setter call
    std::function<void()> onComplete;  ///< once, after the setter got the final values
    std::function<void()> onKill;      ///< once, when the tween leaves the manager (after onComplete if any)
};

/// Where a tween is after an Advance.
enum class TweenPhase { Delayed, Running, Finished };

/// The timeline of one tween. Time is kept in double seconds and boundaries are met within a few microseconds,
/// so float frame steps land on them exactly (a 0.3 s tween ends in the 9th update of 1/30 s). When time lands
/// on a loop boundary, that frame shows the end of the loop just played.
class Tween {
public:
    explicit Tween(TweenSettings settings);

    TweenSettings& Settings() { return settings_; }
    const TweenSettings& Settings() const { return settings_; }

    /// Moves the clock on by `seconds` (negative or NaN counts as 0). Reads the from getter when the delay
    /// runs out. After Running or Finished, Values() holds the values for this moment. Call no more once
    /// Finished.
    TweenPhase Advance(double seconds);
    /// Puts the timeline at its final values (reading the from getter first if the tween had not started).
    /// Infinite loops stop at the end of the current loop.
    void JumpToEnd();

    bool Started() const { return started_; }
    const TweenValues& Values() const { return values_; }

private:
    struct LoopPosition {
        std::int64_t loop = 0;
        double progress = 0.0;
        bool finished = false;
    };

    void Begin();
    LoopPosition Locate(double time) const;
    void Evaluate(const LoopPosition& position);
    float Curve(float progress) const;

    TweenSettings settings_;
    double elapsed_ = 0.0;  ///< since creation, delay included
    bool started_ = false;
    TweenValues values_{};
};

}  // namespace platform
