/*
 * Keeps a 0..1 scroll value in step with a handle laid out by anchors. A press captures one
 * pointer, whose moves become a fraction along the bar and then a value, until its release frees
 * the bar for another. Each change goes through Set, which clamps, moves the handle and only then
 * notifies.
 */
#include "platform/ui/scroll_bar.hpp"

#include <cmath>

#include "platform/object/game_object.hpp"

namespace platform {

void ScrollBar::SetValue(float value) { Set(value, true); }

void ScrollBar::SetValueWithoutNotify(float value) { Set(value, false); }

void ScrollBar::SetSize(float size) {
    size_ = Clamp01(size);
    UpdateHandle();
}

void ScrollBar::Set(float value, bool notify) {
    const float clamped = Clamp01(std::isfinite(value) ? value : 0.0f);
    // An unchanged value stops here, so listeners do not hear repeats, such as drags beyond the
    // end.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateHandle();
    if (notify) onValueChanged.Invoke(value_);
}

bool ScrollBar::IsHorizontal() const {
    return direction == ScrollDirection::LeftToRight || direction == ScrollDirection::RightToLeft;
}

bool ScrollBar::IsReversed() const {
    return direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom;
}

float ScrollBar::Along(Vec2 layoutPoint) const {
    const RectPlacement placement = RectTransform::PlacementOf(gameObject());
    const Vec2 local = placement.localToCanvas.Inverse().Apply(layoutPoint);
    const Rect& r = placement.rect;
    const float t = IsHorizontal() ? (r.w > 0.0f ? (local.x - r.x) / r.w : 0.0f)
                                   : (r.h > 0.0f ? (local.y - r.y) / r.h : 0.0f);
    return IsReversed() ? 1.0f - t : t;
}

float ScrollBar::ValueFor(float along) const {
    const float travel = 1.0f - size_;
    // A handle that fills the bar has no room to move, so the value stays and the division by zero
    // is avoided.
    if (travel <= 0.0f) return value_;
    return (along - grabOffset_ - size_ * 0.5f) / travel;
}

void ScrollBar::OnPointerDown(const PointerEventData& data) {
    if (!interactable || IsHeld()) return;
    heldBy_ = data.pointerId;
    const float along = Along(data.position);
    const float handleStart = value_ * (1.0f - size_);
    const bool onHandle = along >= handleStart && along <= handleStart + size_;
    // Keeps the handle from jumping when grabbed off centre: with size 0.2 and value 0.5 its
    // centre is 0.5, so a grab at 0.45 stores -0.05 and ValueFor still gives 0.5. Elsewhere the
    // handle centres on the pointer.
    grabOffset_ = onHandle ? along - (handleStart + size_ * 0.5f) : 0.0f;
    if (!onHandle) SetValue(ValueFor(along));
}

void ScrollBar::OnPointerMove(const PointerEventData& data) {
    if (data.pointerId != heldBy_ || !interactable) return;
    SetValue(ValueFor(Along(data.position)));
}

void ScrollBar::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId == heldBy_) heldBy_ = kNoPointer;
}

void ScrollBar::UpdateHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    float start = value_ * (1.0f - size_);
    // Mirrors the handle: a start of 0.2 with size 0.2 becomes 0.6.
    if (IsReversed()) start = 1.0f - start - size_;
    if (IsHorizontal()) {
        handle->anchorMin = {start, 0.0f};
        handle->anchorMax = {start + size_, 1.0f};
    } else {
        handle->anchorMin = {0.0f, start};
        handle->anchorMax = {1.0f, start + size_};
    }
    handle->sizeDelta = {0.0f, 0.0f};
    handle->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace platform
