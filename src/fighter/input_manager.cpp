/*
 * Overwrites the whole control snapshot on each call, so a press that is not read before the next
 * call is lost.
 */
#include "fighter/input_manager.hpp"

#include "platform/math/vec.hpp"

namespace aura {

namespace {

constexpr float kVanishingLength = 0.00001f;

}  // namespace

void InputManager::UpdateInput(const platform::InputSystem& input) {
    const platform::Vec2 stick{input.GetAxis(kHorizontal), input.GetAxis(kVertical)};
    const float length = stick.Length();
    // Tilt strength is dropped: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). The threshold
    // also prevents dividing by zero.
    const platform::Vec2 direction = length <= kVanishingLength ? platform::Vec2{} : stick / length;
    moveX = direction.x;
    moveY = direction.y;
    attack = input.GetButtonDown(kAtk);
    ki = input.GetButtonDown(kKi);
    surgebeam = input.GetButtonDown(kSurgebeam);
    dask = input.GetButtonDown(kDask);
    punch = input.GetButtonDown(kPunch);
    teleport = input.GetButtonDown(kTeleport);
    blockPress = input.GetButtonDown(kBlock);
    // Same button as blockPress, but stays true while held.
    blockHold = input.GetButton(kBlock);
    charge = input.GetButton(kCharge);
    screenTab = input.GetButtonDown(kScreenTab);
}

}  // namespace aura
