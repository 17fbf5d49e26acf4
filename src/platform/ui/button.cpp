/*
 * Tracks which held pointers went down on the button and which of those are over it, and turns
 * that into a tint and a scale. The pointer callbacks edit the two id sets and then call Refresh.
 * LateUpdate calls it too, so a change to the flag or to a group above shows without any pointer
 * event.
 */
#include "platform/ui/button.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {
namespace {

bool Over(const PointerEventData& data, const Component& owner) {
    const GameObject* hovered = data.hovered.Get();
    return hovered && hovered->transform().IsChildOf(owner.transform());
}

}  // namespace

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

void Button::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    pressingPointers_.insert(data.pointerId);
    hoveringPointers_.insert(data.pointerId);
    Refresh();
}

void Button::OnPointerMove(const PointerEventData& data) {
    // Ignoring pointers that did not press here keeps the hovering set a subset of the pressing
    // set.
    if (!pressingPointers_.count(data.pointerId)) return;
    if (Over(data, *this)) {
        hoveringPointers_.insert(data.pointerId);
    } else {
        hoveringPointers_.erase(data.pointerId);
    }
    Refresh();
}

void Button::OnPointerUp(const PointerEventData& data) {
    pressingPointers_.erase(data.pointerId);
    hoveringPointers_.erase(data.pointerId);
    Refresh();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Asked again because a press handler or game code may have switched the button off since the
    // down.
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnEnable() { Refresh(); }

void Button::LateUpdate() { Refresh(); }

void Button::OnDisable() {
    pressingPointers_.clear();
    hoveringPointers_.clear();
    ShowPressed(false);
    ApplyTint(Color::White());
}

void Button::Refresh() {
    const bool usable = IsInteractable();
    if (!usable) {
        // Forgets held fingers: one still down when the button becomes usable again does not show
        // as pressed until its next down.
        pressingPointers_.clear();
        hoveringPointers_.clear();
    }
    ShowPressed(usable && IsPressed());
    ApplyTint(!usable ? disabledColor : (IsPressed() ? pressedColor : normalColor));
}

void Button::ApplyTint(Color tint) {
    // Set on each call and ahead of the early return, since targetGraphic can be swapped or lie
    // outside this subtree.
    if (Graphic* g = Target()) g->SetTint(tint);
    // Refreshed every frame: the walk below runs only when the state changes.
    if (appliedTint_ == tint) return;
    appliedTint_ = tint;
    // A label left bright on a greyed face reads as a button that still works.
    for (Graphic* g : gameObject().GetComponentsInChildren<Graphic>(true)) {
        if (g->gameObject().GetComponentInParent<Button>() == this) g->SetTint(tint);
    }
}

void Button::ShowPressed(bool pressed) {
    // Without this guard the per-frame Refresh would shrink a held button again and again (0.94,
    // then 0.8836) and overwrite the saved rest scale.
    if (pressed == showingPress_) return;
    showingPress_ = pressed;
    Vec3& scale = transform().localScale;
    if (pressed) {
        restScale_ = scale.xy();
        scale.x *= pressedScale;
        scale.y *= pressedScale;
    } else {
        scale.x = restScale_.x;
        scale.y = restScale_.y;
    }
}

}  // namespace platform
