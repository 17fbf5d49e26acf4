/*
 * Turns the position of one pointer into a knob offset and two axis values. A press claims the
 * stick and stores the input system, moves go through Follow, and both lifting the pointer and
 * disabling end in Release. All values leave through Write, which keeps value_ in step with the
 * axes.
 */
#include "platform/ui/virtual_joystick.hpp"

#include <algorithm>

#include "platform/input/input_system.hpp"
#include "platform/object/game_object.hpp"

namespace platform {

void VirtualJoystick::OnPointerDown(const PointerEventData& data) {
    if (IsHeld()) return;
    heldBy_ = data.pointerId;
    controls_ = data.controls;
    Follow(data.position);
}

void VirtualJoystick::OnPointerMove(const PointerEventData& data) {
    if (data.pointerId == heldBy_) Follow(data.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId == heldBy_) Release();
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::Release() {
    heldBy_ = kNoPointer;
    if (RectTransform* k = knob.Get()) k->SetAnchoredPosition({});
    Write({});
}

void VirtualJoystick::Follow(Vec2 layoutPoint) {
    const RectPlacement placement = RectTransform::PlacementOf(gameObject());
    const Rect& r = placement.rect;
    // Brings the pointer into the base's own space, where the rect and the reach are measured.
    const Vec2 local = placement.localToCanvas.Inverse().Apply(layoutPoint);
    const float reach = radius > 0.0f ? radius : std::min(r.w, r.h) * 0.5f;
    if (reach <= 0.0f) return;
    Vec2 offset = local - r.Center();
    if (offset.Length() > reach) offset = offset.Normalized() * reach;
    if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(offset);

    const Vec2 deflection = offset / reach;
    const float magnitude = deflection.Length();
    const float zone = Clamp(deadZone, 0.0f, 0.99f);
    // With a dead zone of 0.15, a magnitude of 0.575 gives 0.425 / 0.85 = 0.5, and full deflection
    // gives 1. The 0.99 cap keeps the divisor above zero.
    Write(magnitude <= zone ? Vec2{} : deflection.Normalized() * ((magnitude - zone) / (1.0f - zone)));
}

void VirtualJoystick::Write(Vec2 value) {
    value_ = value;
    // Before the first press there is no input system, so disabling an untouched stick only resets
    // value_.
    if (!controls_) return;
    if (!horizontalAxis.empty()) controls_->SetVirtualAxis(horizontalAxis, value.x);
    if (!verticalAxis.empty()) controls_->SetVirtualAxis(verticalAxis, value.y);
}

}  // namespace platform
