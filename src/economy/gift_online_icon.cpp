/*
 * Animates the gift icon by computing its rotation and scale afresh each frame from the time since
 * Play last switched animation. Nothing accumulates, so a slow frame causes no drift.
 */
#include "economy/gift_online_icon.hpp"

#include <cmath>
#include <numbers>

#include "platform/system/log.hpp"

namespace aura {
namespace {

// The breath: a small swell and back, slowly.
constexpr double kBreathPeriod = 1.6;
constexpr float kBreathSwell = 0.05f;
// The wobble: a few quick shakes, a pause, again; a little larger throughout.
constexpr double kWobblePeriod = 1.2;
constexpr double kShakeSeconds = 0.5;
constexpr double kShakesPerWobble = 3.0;
constexpr float kShakeDegrees = 14.0f;
constexpr float kReadyScale = 1.1f;

constexpr double kTau = 2.0 * std::numbers::pi;

}  // namespace

void GiftOnlineIcon::Play(std::string_view animation) {
    // The controller calls this every frame; without this return startedAt_ would be reset each
    // time and the icon would stay frozen at its first pose.
    if (animation == current_) return;
    if (animation != kWaitingAnimation && animation != kReadyAnimation) {
        platform::Log::Error("[GiftOnlineIcon] No animation named \"" + std::string(animation) + "\"");
        return;
    }
    current_ = std::string(animation);
    startedAt_ = engine().Time().unscaledTime;
}

void GiftOnlineIcon::LateUpdate() {
    const double t = engine().Time().unscaledTime - startedAt_;
    Transform& art = transform();
    if (current_ == kReadyAnimation) {
        const double phase = std::fmod(t, kWobblePeriod);
        // Three whole sine turns fit into 0.5 seconds, so the angle is back at 0 when the 0.7
        // second pause begins.
        const double shake = phase < kShakeSeconds ? std::sin(kTau * kShakesPerWobble * phase / kShakeSeconds) : 0.0;
        art.localRotation = kShakeDegrees * static_cast<float>(shake);
        art.localScale = {kReadyScale, kReadyScale, 1.0f};
        return;
    }
    // Scale 1.0 at the start, 1.05 at 0.8 seconds, 1.0 again at 1.6.
    const float swell = 1.0f + kBreathSwell * static_cast<float>(0.5 - 0.5 * std::cos(kTau * t / kBreathPeriod));
    art.localRotation = 0.0f;
    art.localScale = {swell, swell, 1.0f};
}

}  // namespace aura
