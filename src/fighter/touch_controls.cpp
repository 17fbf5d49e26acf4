/*
 * Works out afresh each frame which of the stick, action, push and lamp objects are visible,
 * remembering nothing between frames but the `wanted` latch.
 */
#include "fighter/touch_controls.hpp"

#include <algorithm>

#include "platform/input/input_system.hpp"
#include "platform/ui/virtual_button.hpp"

namespace aura {
namespace {

bool Shown(const Ref<GameObject>& element, bool whenNone) {
    const GameObject* object = element.Get();
    return object ? object->activeInHierarchy() : whenNone;
}

/// Only on a change: activating an object wakes its widgets, deactivating makes them let go.
void Show(const Ref<GameObject>& group, bool shown) {
    GameObject* object = group.Get();
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void TouchControls::LateUpdate() {
    // Only ever raised here, so lifting the finger does not hide the controls again.
    if (!*wanted && FingerWentDown()) wanted = true;
    const bool inControl = *wanted && Shown(controlShown, true);
    // A clash counts only while in control, so the two layouts never show together: with both HUD
    // objects active, push shows and the other two groups hide.
    const bool clash = inControl && Shown(clashShown, false);
    Show(stick, inControl && !clash);
    Show(actions, inControl && !clash);
    Show(push, clash);
    for (const Lamp& lamp : lamps) {
        // A button that is gone reads as null, which turns its lamp off.
        const platform::VirtualButton* button = lamp.button.Get();
        Show(lamp.lit, button && button->IsHeld());
    }
}

bool TouchControls::FingerWentDown() const {
    const std::vector<platform::InputEvent>& events = engine().Input().PointerEvents();
    return std::any_of(events.begin(), events.end(), [](const platform::InputEvent& e) {
        return e.type == platform::InputEventType::PointerDown && e.pointerId > 0;
    });
}

}  // namespace aura
