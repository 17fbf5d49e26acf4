#pragma once
// The geometry and motion of the lucky-spin wheel: where each slot sits, the angle a spin stops at,
// which slot the pointer shows at any angle, and the curves a spin may slow down along.
//
// Angles are degrees counter-clockwise, as Transform::localRotation turns. The pointer stands above
// the wheel's centre; slot i's artwork sits 45 * i degrees clockwise from it when the wheel is at 0,
// so turning the wheel to 45 * i brings slot i under the pointer. Stateless; callable from anywhere.
#include <array>

#include "platform/tween/ease.hpp"

namespace aura {

class CasinoWheel {
public:
    static constexpr float kSlotDegrees = 45.0f;
    static constexpr float kSpinSeconds = 5.5f;
    /// Where in its slot the wheel stops: an offset drawn from [kJitterMin, kJitterEnd) degrees, well
    /// inside the slot's half width of 22.5.
    static constexpr int kJitterMin = -10;
    static constexpr int kJitterEnd = 10;
    /// Whole turns a spin makes, drawn from [kTurnsMin, kTurnsEnd).
    static constexpr int kTurnsMin = 12;
    static constexpr int kTurnsEnd = 18;
    /// The decelerating curves a spin is drawn from (the draw is an index into this list).
    static constexpr std::array<platform::Ease, 7> kEases{
        platform::Ease::OutSine,  platform::Ease::OutQuad, platform::Ease::OutCubic, platform::Ease::OutQuart,
        platform::Ease::OutQuint, platform::Ease::OutExpo, platform::Ease::OutCirc,
    };

    /// The angle a spin to `slot` ends at: 45 * slot - jitter - 360 * turns (the wheel turns clockwise).
    static float StopAngle(int slot, int jitter, int turns);
    /// The slot under the pointer with the wheel at `rotation` (any number of turns, either sign).
    static int SlotUnderPointer(float rotation);
    /// The same angle brought into [0, 360): the wheel looks the same, and a spin started from there
    /// always makes its full turns.
    static float AtRest(float rotation);
    /// Direction of slot `slot`'s centre from the wheel's centre, in the wheel's own space.
    static float SlotDirection(int slot);
};

}  // namespace aura
