/*
 * Turns presses on a widget into one held virtual button and a tint. The set of pointer ids
 * decides when: only the first pointer in and the last one out reach Show, so a second finger
 * neither presses again nor lets go early.
 */
#include "platform/ui/virtual_button.hpp"

#include "platform/input/input_system.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

void VirtualButton::OnPointerDown(const PointerEventData& data) {
    const bool first = pointers_.empty();
    pointers_.insert(data.pointerId);
    if (!first) return;
    controls_ = data.controls;
    Show(true);
}

void VirtualButton::OnPointerUp(const PointerEventData& data) {
    // A pointer already forgotten by OnDisable erases nothing, so its late release is ignored.
    if (pointers_.erase(data.pointerId) == 0 || !pointers_.empty()) return;
    Show(false);
}

void VirtualButton::OnDisable() {
    if (pointers_.empty()) return;
    pointers_.clear();
    Show(false);
}

void VirtualButton::Show(bool held) {
    if (controls_ && !buttonName.empty()) controls_->SetVirtualButton(buttonName, held);
    if (Graphic* g = GetComponent<Graphic>()) g->SetTint(held ? heldColor : Color::White());
}

}  // namespace platform
