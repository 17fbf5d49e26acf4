#pragma once
// Short feedback pulses and longer vibrations, played as gamepad rumble on desktop.
#include <cstdint>

namespace platform {

class Backend;

/// Short pulses, named after what the game means by them rather than after a motor setting.
enum class HapticType : std::uint8_t {
    Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact
};

/// What the last request was, for tests: game code asks for haptics on headless runs too, where no
/// gamepad exists, so the request is recorded whether or not it reached one.
struct HapticCommand {
    enum class Request : std::uint8_t { None, Pulse, Vibrate, Cancel };

    Request request = Request::None;
    HapticType pulse = HapticType::Selection;  ///< meaningful for Request::Pulse
    float lowFrequency = 0.0f;                 ///< rumble strengths 0..1 sent (or that would have been)
    float highFrequency = 0.0f;
    int milliseconds = 0;
    bool delivered = false;                    ///< a gamepad was there and haptics were enabled
};

/// Owned by the Engine; `backend` is the Engine's too and outlives this (null in some tests: then
/// nothing is ever delivered). Each request replaces whatever rumble is playing.
class Haptics {
public:
    explicit Haptics(Backend* backend) : backend_(backend) {}

    void Pulse(HapticType type);
    /// A rumble of `milliseconds` (<= 0 asks for nothing) at strength amplitude/255; amplitude is
    /// clamped to 1..255.
    void Vibrate(int milliseconds, int amplitude = 255);
    /// Stops any rumble, even while disabled.
    void Cancel();

    /// The player's setting. Disabling also stops a vibration under way.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    const HapticCommand& LastCommand() const { return last_; }

private:
    void Send(HapticCommand command, bool evenWhenDisabled);

    Backend* backend_ = nullptr;
    bool enabled_ = true;
    HapticCommand last_;
};

}  // namespace platform
