/*
 * Computes a tween's values from its accumulated time. Advance() adds a step, waits out the delay,
 * then has Locate() turn the time into a loop number and a progress, which Evaluate() turns into
 * channel values. The position is worked out afresh from the total elapsed time on each step, so
 * settings edited mid-way apply to the whole timeline, not just to what is left.
 */
#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Float frame steps summed in double drift by well under this; a boundary this close counts as reached.
constexpr double kTimeEpsilon = 1e-5;

double NonNegative(double seconds) { return seconds > 0.0 ? seconds : 0.0; }

}  // namespace

Tween::Tween(TweenSettings settings) : settings_(std::move(settings)) {
    settings_.channels = std::clamp<std::size_t>(settings_.channels, 1, kMaxTweenChannels);
    // Durations may come from data files; NaN or negative ones would freeze or reverse the timeline.
    settings_.duration = NonNegative(settings_.duration);
    settings_.delay = NonNegative(settings_.delay);
    values_ = settings_.from;
}

TweenPhase Tween::Advance(double seconds) {
    elapsed_ += NonNegative(seconds);
    if (!started_) {
        if (elapsed_ + kTimeEpsilon < settings_.delay) return TweenPhase::Delayed;
        Begin();
    }
    // Time beyond the delay counts towards the first loop: a 0.6 s step over a 0.5 s delay starts
    // 0.1 s in.
    const LoopPosition position = Locate(NonNegative(elapsed_ - settings_.delay));
    Evaluate(position);
    return position.finished ? TweenPhase::Finished : TweenPhase::Running;
}

void Tween::JumpToEnd() {
    if (!started_) Begin();
    LoopPosition position = Locate(NonNegative(elapsed_ - settings_.delay));
    // The full length of all loops lands in the last one; for a Yoyo of 2 loops that is loop 1,
    // played backwards, so the end is `from`.
    if (!position.finished && settings_.loops >= 0) position = Locate(settings_.duration * settings_.loops);
    position.progress = 1.0;
    Evaluate(position);
}

void Tween::Begin() {
    started_ = true;
    if (settings_.fromGetter) settings_.from = settings_.fromGetter();
}

Tween::LoopPosition Tween::Locate(double time) const {
    const bool infinite = settings_.loops < 0;
    const std::int64_t count = std::max(1, settings_.loops);
    const double duration = settings_.duration;
    // Also avoids dividing by zero below; an endless tween with no duration finishes at once.
    if (duration <= 0.0) return {infinite ? 0 : count - 1, 1.0, true};
    if (!infinite && time + kTimeEpsilon >= duration * static_cast<double>(count)) return {count - 1, 1.0, true};

    const double loops = time / duration;
    const double nearest = std::round(loops);
    if (nearest >= 1.0 && std::abs(time - nearest * duration) <= kTimeEpsilon) {
        // At 1.0 s with 0.5 s loops, nearest is 2, giving loop 1 at progress 1 instead of loop 2
        // at 0.
        return {static_cast<std::int64_t>(nearest) - 1, 1.0, false};
    }
    const double whole = std::floor(loops);
    return {static_cast<std::int64_t>(whole), loops - whole, false};
}

void Tween::Evaluate(const LoopPosition& position) {
    const bool backwards = settings_.loopType == LoopType::Yoyo && position.loop % 2 == 1;
    const float progress = static_cast<float>(position.progress);
    const float eased = backwards ? Curve(1.0f - progress) : Curve(progress);
    // Shifts both ends by whole loops: 0 to 10 in loop 2 runs from 20 to 30.
    const float steps = settings_.loopType == LoopType::Incremental ? static_cast<float>(position.loop) : 0.0f;
    for (std::size_t c = 0; c < settings_.channels; ++c) {
        const float delta = settings_.to[c] - settings_.from[c];
        const float from = settings_.from[c] + delta * steps;
        const float to = settings_.to[c] + delta * steps;
        // The two-product form gives `from` and `to` bit for bit at eased 0 and 1, where a + (b - a) * t may not.
        values_[c] = from * (1.0f - eased) + to * eased;
    }
}

float Tween::Curve(float progress) const {
    return settings_.curve ? settings_.curve(progress) : EaseValue(settings_.ease, progress);
}

}  // namespace platform
