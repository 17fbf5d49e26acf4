#pragma once
// A scrolling view: `content` (a RectTransform, normally a child of the viewport) moves under
// `viewport`, which should carry a RectMask to clip it and a raycast-target graphic (a transparent
// Image will do) so drags on empty space reach the view. Dragging moves the content with the
// pointer; on release it coasts (inertia) and, past an edge, springs back (elastic) — all in
// unscaled time, so a paused game still scrolls its menus.
//
// Buttons inside the content keep working: a press that turns into a drag scrolls instead of
// clicking (see PointerDragHandler).
//
// Positions are measured in the viewport's own space, from the content's bounds there; the content
// is moved through its anchored position. Rotated content is not supported.
#include <cstdint>
#include <limits>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/object/ref.hpp"
#include "platform/ui/pointer_drag_handler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/signal.hpp"

namespace platform {

enum class MovementType : std::uint8_t {
    Unrestricted,  ///< the content may leave the view for good
    Elastic,       ///< it may be pulled past an edge and springs back
    Clamped,       ///< it stops at the edges
};

class ScrollRect : public Component, public PointerDragHandler {
public:
    Ref<RectTransform> content;
    /// None: this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         ///< seconds the spring back roughly takes
    bool inertia = true;
    float decelerationRate = 0.135f; ///< fraction of the speed kept after one second of coasting
    /// Bars this view drives (size and value) and follows when they are dragged; none for no bar.
    Ref<ScrollBar> horizontalScrollbar;
    Ref<ScrollBar> verticalScrollbar;
    /// Raised in LateUpdate with the new normalizedPosition whenever it has changed.
    Signal<Vec2> onValueChanged;

    /// 0..1 per axis: x 0 shows the content's left end, 1 its right end; y 0 its bottom, 1 its top.
    /// Outside 0..1 while pulled past an edge. An axis whose content fits the view reads 0 at rest.
    Vec2 normalizedPosition() const;
    /// Moves the content at once (no animation) and stops any coasting; an axis whose content fits
    /// the view does not move.
    void SetNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragPointer_ != kNoPointer; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    /// Coasting, springing back, scroll bars and onValueChanged.
    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr std::int64_t kNoPointer = std::numeric_limits<std::int64_t>::min();

    /// Where things stand now, in the viewport's own space.
    struct Bounds {
        Rect view;
        Rect content;       ///< grown to the view's size where it is smaller, about its pivot
        Rect rawContent;    ///< as laid out
        Affine2D viewToContentParent;  ///< for vectors: viewport space -> the content's parent space
    };

    bool Measure(Bounds& out) const;
    Vec2 ViewPoint(Vec2 layoutPoint) const;
    /// How far the content must move, after moving by `delta`, to be back inside the view.
    Vec2 EdgeOffset(const Bounds& bounds, Vec2 delta) const;
    void MoveContent(const Bounds& bounds, Vec2 viewDelta);
    void SetNormalizedAxis(const Bounds& bounds, int axis, float value);
    void Coast(const Bounds& bounds, float dt);
    void SyncScrollbar(ScrollBar* bar, int axis, float& lastValue);

    Vec2 velocity_;
    std::int64_t dragPointer_ = kNoPointer;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousContent_;
    bool havePrevious_ = false;
    Vec2 reportedPosition_;
    bool reported_ = false;
    float lastBarValue_[2] = {-1.0f, -1.0f};
};

}  // namespace platform
