/*
 * Scrolls a content rectangle under a view by dragging, coasting, springing back and following
 * scroll bars. Drags, jumps and frame updates first measure view and content in the view's own
 * space, work out a target there, and let MoveContent turn the difference into a new anchored
 * position. Drag events move the content directly, while LateUpdate estimates the drag's speed
 * and, once the pointer lets go, spends it by coasting. LateUpdate then syncs the bars, remembers
 * where the content stands for the next speed estimate, and raises the change signal, in that
 * order.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"

namespace platform {
namespace {

constexpr int kAxes = 2;
// Offsets below this are "inside": the spring back approaches the edge without ever reaching it.
constexpr float kEdgeSlack = 0.001f;
// Coasting below this speed (pixels per second) stops.
constexpr float kRestSpeed = 1.0f;

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Lo(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }

/// How far past an edge the content shows when the pointer has pulled it `overStretch` past it.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows ever more slowly and stays below viewSize: in a view of 100, a pull of 100 gives (1 -
    // 1 / 1.55) * 100, about 35.5.
    const float magnitude = (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch > 0.0f ? magnitude : -magnitude;
}

/// A critically damped spring towards `target` that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; it then lands there and
    // drops its speed, so it cannot swing back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

bool ScrollRect::Measure(Bounds& out) const {
    const RectTransform* c = content.Get();
    if (!c) return false;
    const GameObject& viewObject = viewport ? viewport->gameObject() : gameObject();
    const RectPlacement view = RectTransform::PlacementOf(viewObject);
    const RectPlacement placed = c->Placement();
    out.view = view.rect;
    out.rawContent = TransformedBounds(view.localToCanvas.Inverse() * placed.localToCanvas, placed.rect);
    out.content = out.rawContent;
    // Content smaller than the view counts as view-sized, so it rests where its pivot puts it.
    if (out.content.w < out.view.w) {
        // With view width 100, content 60 wide at x 20 and pivot 0.5, x becomes 20 - 40 * 0.5 = 0
        // and the width 100, so EdgeOffset finds no gap.
        out.content.x -= (out.view.w - out.content.w) * c->pivot.x;
        out.content.w = out.view.w;
    }
    if (out.content.h < out.view.h) {
        out.content.y -= (out.view.h - out.content.h) * c->pivot.y;
        out.content.h = out.view.h;
    }
    out.viewToContentParent = placed.parentToCanvas.Inverse() * view.localToCanvas;
    return true;
}

Vec2 ScrollRect::ViewPoint(Vec2 layoutPoint) const {
    const GameObject& viewObject = viewport ? viewport->gameObject() : gameObject();
    return RectTransform::PlacementOf(viewObject).localToCanvas.Inverse().Apply(layoutPoint);
}

Vec2 ScrollRect::EdgeOffset(const Bounds& bounds, Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const bool axes[kAxes] = {horizontal, vertical};
    for (int axis = 0; axis < kAxes; ++axis) {
        if (!axes[axis]) continue;
        const float lo = Lo(bounds.content, axis) + Get(delta, axis);
        const float hi = lo + Extent(bounds.content, axis);
        const float fromLo = Lo(bounds.view, axis) - lo;
        const float fromHi = Lo(bounds.view, axis) + Extent(bounds.view, axis) - hi;
        // The measured content is never smaller than the view, so at most one side can show a gap.
        // With the view at 0 and the content's low edge at 20, the offset is -20, the move that
        // closes it.
        if (fromLo < -kEdgeSlack) {
            At(offset, axis) = fromLo;
        } else if (fromHi > kEdgeSlack) {
            At(offset, axis) = fromHi;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(const Bounds& bounds, Vec2 viewDelta) {
    RectTransform* c = content.Get();
    // Skips moves too small to matter, so content at rest does not have its position rewritten.
    if (!c || viewDelta.SqrLength() < 1e-12f) return;
    c->SetAnchoredPosition(c->anchoredPosition() + bounds.viewToContentParent.ApplyVector(viewDelta));
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!Measure(b)) return {};
    Vec2 out;
    for (int axis = 0; axis < kAxes; ++axis) {
        const float hidden = Extent(b.content, axis) - Extent(b.view, axis);
        const float gap = Lo(b.view, axis) - Lo(b.content, axis);
        // A view of 100 over content of 300 whose low edge is 50 before the view's gives 50 / 200
        // = 0.25. Content that fits has nothing to divide by, so it reads 1 when pushed towards
        // the low side and 0 otherwise.
        At(out, axis) = hidden <= kEdgeSlack ? (gap > kEdgeSlack ? 1.0f : 0.0f) : gap / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(const Bounds& bounds, int axis, float value) {
    const float hidden = Extent(bounds.content, axis) - Extent(bounds.view, axis);
    if (hidden <= kEdgeSlack) return;
    Vec2 delta;
    // The inverse of normalizedPosition: it finds where the low edge must be for `value` and
    // subtracts where it is now. The value is not clamped here.
    At(delta, axis) = Lo(bounds.view, axis) - value * hidden - Lo(bounds.content, axis);
    MoveContent(bounds, delta);
    At(velocity_, axis) = 0.0f;
    // A jump is not a fling: the drag speed estimate must not see it.
    At(previousContent_, axis) += Get(delta, axis);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    Bounds b;
    if (!Measure(b)) return;
    // The axes move independently, so both read the same measurement.
    SetNormalizedAxis(b, 0, position.x);
    SetNormalizedAxis(b, 1, position.y);
    // SetNormalizedAxis returns early for an axis whose content fits, leaving its speed, so both
    // are cleared here.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    Bounds b;
    if (IsDragging() || !Measure(b)) return;
    dragPointer_ = data.pointerId;
    // Measured from the press, not from where the drag was recognised, so the travel in between
    // counts towards the pull.
    pointerStart_ = ViewPoint(data.pressPosition);
    contentStart_ = {b.rawContent.x, b.rawContent.y};
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    Bounds b;
    if (data.pointerId != dragPointer_ || !Measure(b)) return;
    Vec2 pull = ViewPoint(data.position) - pointerStart_;
    if (!horizontal) pull.x = 0.0f;
    if (!vertical) pull.y = 0.0f;
    const Vec2 current{b.rawContent.x, b.rawContent.y};
    // The target comes from the drag's start rather than the last event, so rounding and edge
    // corrections do not build up over many moves.
    Vec2 target = contentStart_ + pull;
    const Vec2 offset = EdgeOffset(b, target - current);
    target += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < kAxes; ++axis) {
            // The target now sits exactly on the edge, and the offset points back inside, so
            // subtracting its damped size lets the content show past the edge: an offset of -100
            // in a view of 100 leaves it about 35.5 out.
            if (Get(offset, axis) != 0.0f) At(target, axis) -= RubberDelta(Get(offset, axis), Extent(b.view, axis));
        }
    }
    MoveContent(b, target - current);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    // The velocity is kept, as Coast starts from it on the next LateUpdate. Other pointers'
    // releases do not end the drag.
    if (data.pointerId == dragPointer_) dragPointer_ = kNoPointer;
}

void ScrollRect::OnDisable() {
    dragPointer_ = kNoPointer;
    velocity_ = {};
    // The content may be elsewhere when the view is enabled again, and that gap must not count as
    // drag speed.
    havePrevious_ = false;
}

void ScrollRect::Coast(const Bounds& bounds, float dt) {
    const Vec2 offset = EdgeOffset(bounds, {});
    if (offset == Vec2{} && velocity_ == Vec2{}) return;
    const Vec2 current{bounds.rawContent.x, bounds.rawContent.y};
    Vec2 target = current;
    const bool axes[kAxes] = {horizontal, vertical};
    for (int axis = 0; axis < kAxes; ++axis) {
        float& speed = At(velocity_, axis);
        if (!axes[axis]) {
            speed = 0.0f;
        } else if (movementType == MovementType::Elastic && Get(offset, axis) != 0.0f) {
            const float from = Get(current, axis);
            // The spring takes over the speed the content already had, so a fling past the edge
            // slows and returns without a jolt. This branch runs even with inertia off.
            At(target, axis) = SmoothDamp(from, from + Get(offset, axis), speed, elasticity, dt);
            if (std::fabs(speed) < kRestSpeed) speed = 0.0f;
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
            // speed of 1000 falls to 135 after one second, however many frames that took.
            speed *= std::pow(decelerationRate, dt);
            if (std::fabs(speed) < kRestSpeed) speed = 0.0f;
            At(target, axis) += speed * dt;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) {
        // Checks the position after the move, so a fast fling stops on the edge within the same
        // frame. It also pulls back content left outside by a change of size.
        const Vec2 clamp = EdgeOffset(bounds, target - current);
        target += clamp;
        if (clamp.x != 0.0f) velocity_.x = 0.0f;
        if (clamp.y != 0.0f) velocity_.y = 0.0f;
    }
    MoveContent(bounds, target - current);
}

void ScrollRect::SyncScrollbar(ScrollBar* bar, int axis, float& lastValue) {
    Bounds b;
    if (!bar || !Measure(b)) return;
    // A value differing from the one recorded last frame was not set by this view. The recorded
    // value starts at -1, so on the first sync the view sets the bar instead.
    if (lastValue >= 0.0f && bar->value() != lastValue) {
        // The player moved the bar since the last frame: the view follows it.
        SetNormalizedAxis(b, axis, bar->value());
    } else {
        const float contentSize = Extent(b.rawContent, axis);
        bar->SetSize(contentSize > 0.0f ? Clamp01(Extent(b.view, axis) / contentSize) : 1.0f);
        // Set without notifying, so the bar's listeners do not hear the view's own scrolling as a
        // change of the bar.
        bar->SetValueWithoutNotify(Clamp01(Get(normalizedPosition(), axis)));
    }
    // Recorded after either branch and read back from the bar, so the next frame compares with
    // what the bar really holds.
    lastValue = bar->value();
}

void ScrollRect::LateUpdate() {
    Bounds b;
    if (!Measure(b)) return;
    const float dt = engine().Time().unscaledDeltaTime;
    // The speed estimate divides by dt, so a frame without elapsed time skips it.
    if (dt > 0.0f) {
        if (!IsDragging()) {
            Coast(b, dt);
        } else if (inertia && havePrevious_) {
            const Vec2 now{b.rawContent.x, b.rawContent.y};
            // Blends in part of the newest speed, 0.2 of it at dt 0.02, so one uneven frame does
            // not decide the fling.
            velocity_ = Lerp(velocity_, (now - previousContent_) / dt, std::min(1.0f, dt * 10.0f));
        }
    }
    SyncScrollbar(horizontalScrollbar.Get(), 0, lastBarValue_[0]);
    SyncScrollbar(verticalScrollbar.Get(), 1, lastBarValue_[1]);
    // Measured again because coasting or a bar may have moved the content since the first
    // measurement.
    if (Measure(b)) {
        previousContent_ = {b.rawContent.x, b.rawContent.y};
        havePrevious_ = true;
    }
    const Vec2 position = normalizedPosition();
    // The first frame only records a position. A listener that scrolls the view is heard next
    // frame, since the position stored below is the one taken before the call.
    if (reported_ && (position - reportedPosition_).SqrLength() > 1e-10f) onValueChanged.Invoke(position);
    reportedPosition_ = position;
    reported_ = true;
}

}  // namespace platform
