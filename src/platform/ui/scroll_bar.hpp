#pragma once
// A bar with a handle that slides along it: `value` 0..1 is the handle's position, `size` 0..1 its
// length as a fraction of the bar. A press on the track jumps the handle's centre there; a press on
// the handle grabs it where it was touched; moving the pointer drags it. A ScrollRect drives its bars
// and follows them when they are dragged.
//
// The handle is `handleRect`, a child of the bar: the bar sets its anchors each frame (and whenever
// value or size change), so it fills the bar across and spans `size` along it.
#include <cstdint>
#include <limits>

#include "platform/object/component.hpp"
#include "platform/object/ref.hpp"
#include "platform/ui/pointer_drag_handler.hpp"
#include "platform/ui/pointer_press_handler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/signal.hpp"

namespace platform {

/// Which way `value` grows.
enum class ScrollDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ScrollBar : public Component, public PointerPressHandler, public PointerDragHandler {
public:
    Ref<RectTransform> handleRect;
    ScrollDirection direction = ScrollDirection::LeftToRight;
    bool interactable = true;
    /// Raised with the new value whenever SetValue or the pointer changes it.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to 0..1; raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    /// Clamped to 0..1.
    void SetSize(float size);
    bool IsHeld() const { return heldBy_ != kNoPointer; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerMove(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    // The bar claims drags so that a scroll view around it never takes its pointer; the handle
    // follows every move through OnPointerMove, with no threshold.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override {}

protected:
    void OnEnable() override { UpdateHandle(); }
    void LateUpdate() override { UpdateHandle(); }
    void OnDisable() override { heldBy_ = kNoPointer; }

private:
    static constexpr std::int64_t kNoPointer = std::numeric_limits<std::int64_t>::min();

    bool IsHorizontal() const;
    bool IsReversed() const;
    /// 0..1 along the bar in the direction value grows.
    float Along(Vec2 layoutPoint) const;
    /// The value that puts the handle's grabbed point under `along`.
    float ValueFor(float along) const;
    void Set(float value, bool notify);
    void UpdateHandle();

    float value_ = 0.0f;
    float size_ = 0.2f;
    float grabOffset_ = 0.0f;
    std::int64_t heldBy_ = kNoPointer;
};

}  // namespace platform
