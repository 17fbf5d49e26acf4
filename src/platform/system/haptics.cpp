#include "platform/system/haptics.hpp"

#include <algorithm>
#include <array>

#include "platform/backend.hpp"

namespace platform {
namespace {

struct PulseShape {
    float low = 0.0f;
    float high = 0.0f;
    int milliseconds = 0;
};

// Interface pulses lean on the high-frequency motor, which reads as a click; impacts lean on the low one,
// which reads as weight. Lengths stay under a tenth of a second except for failure, which should linger.
constexpr std::array<PulseShape, 9> kPulses = {{
    {0.00f, 0.30f, 20},   // Selection
    {0.25f, 0.60f, 60},   // Success
    {0.50f, 0.50f, 80},   // Warning
    {0.80f, 0.60f, 140},  // Failure
    {0.25f, 0.15f, 30},   // LightImpact
    {0.50f, 0.30f, 45},   // MediumImpact
    {0.90f, 0.50f, 70},   // HeavyImpact
    {0.35f, 0.90f, 25},   // RigidImpact
    {0.40f, 0.10f, 90},   // SoftImpact
}};
static_assert(kPulses.size() == static_cast<std::size_t>(HapticType::SoftImpact) + 1, "one shape per HapticType");

}  // namespace

void Haptics::Pulse(HapticType type) {
    const PulseShape& shape = kPulses[static_cast<std::size_t>(type)];
    HapticCommand command;
    command.request = HapticCommand::Request::Pulse;
    command.pulse = type;
    command.lowFrequency = shape.low;
    command.highFrequency = shape.high;
    command.milliseconds = shape.milliseconds;
    Send(command, false);
}

void Haptics::Vibrate(int milliseconds, int amplitude) {
    if (milliseconds <= 0) return;
    const float strength = static_cast<float>(std::clamp(amplitude, 1, 255)) / 255.0f;
    HapticCommand command;
    command.request = HapticCommand::Request::Vibrate;
    command.lowFrequency = strength;
    command.highFrequency = strength;
    command.milliseconds = milliseconds;
    Send(command, false);
}

void Haptics::Cancel() {
    HapticCommand command;
    command.request = HapticCommand::Request::Cancel;
    Send(command, true);
}

void Haptics::SetEnabled(bool enabled) {
    if (enabled_ && !enabled) Cancel();
    enabled_ = enabled;
}

void Haptics::Send(HapticCommand command, bool evenWhenDisabled) {
    command.delivered = (enabled_ || evenWhenDisabled) && backend_ != nullptr && backend_->HasGamepad();
    if (command.delivered) backend_->Rumble(command.lowFrequency, command.highFrequency, command.milliseconds);
    last_ = command;
}

}  // namespace platform
