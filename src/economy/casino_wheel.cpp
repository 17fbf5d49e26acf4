#include "economy/casino_wheel.hpp"

#include <cmath>

#include "economy/casino_reward_table.hpp"

namespace aura {
namespace {

constexpr float kTurn = 360.0f;
constexpr float kPointerDirection = 90.0f;

}  // namespace

float CasinoWheel::StopAngle(int slot, int jitter, int turns) {
    return kSlotDegrees * static_cast<float>(slot) - static_cast<float>(jitter) - kTurn * static_cast<float>(turns);
}

int CasinoWheel::SlotUnderPointer(float rotation) {
    const int nearest = static_cast<int>(std::lround(AtRest(rotation) / kSlotDegrees));
    return nearest % CasinoRewardTable::kSlotCount;
}

float CasinoWheel::AtRest(float rotation) {
    const float rest = std::fmod(rotation, kTurn);
    // fmod keeps the sign; a tiny negative remainder can round up to a full turn.
    if (rest < 0.0f) return rest + kTurn >= kTurn ? 0.0f : rest + kTurn;
    return rest;
}

float CasinoWheel::SlotDirection(int slot) { return kPointerDirection - kSlotDegrees * static_cast<float>(slot); }

}  // namespace aura
