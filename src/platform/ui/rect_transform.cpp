/*
 * Works out where an interface element lies on the canvas from its anchors, pivot, size and
 * transform. The queries go through PlacementOf, which walks up to the canvas and then applies
 * PlaceIn once per level on the way down, each result being the parent space of the next. No
 * placement is stored, so a change anywhere above an element counts at the next query, and each
 * query pays for the whole walk. The layout helpers only write the fields that PlaceIn reads.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition.xy(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Writes through the reference and leaves z as it was.
    Vec3& p = transform().localPosition;
    p.x = position.x;
    p.y = position.y;
}

platform::Rect RectTransform::Rect() const {
    const RectPlacement p = Placement();
    return TransformedBounds(p.localToCanvas, p.rect);
}

platform::Rect RectTransform::ScreenRect() const {
    const platform::Rect r = Rect();
    const float canvasHeight = Canvas::SizeOf(engine()).y;
    // The flip turns the top edge into the origin: on a canvas 720 high, a rect at y 20 and 100
    // high gets screen y 600.
    return {r.x, canvasHeight - (r.y + r.h), r.w, r.h};
}

platform::Rect RectTransform::LocalRect() const { return Placement().rect; }

RectPlacement RectTransform::Placement() const { return PlacementOf(gameObject()); }

Vec2 RectTransform::CanvasToLocal(Vec2 layoutPoint) const {
    return Placement().localToCanvas.Inverse().Apply(layoutPoint);
}

void RectTransform::StretchToParent(UiMargins margins) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {-(margins.left + margins.right), -(margins.top + margins.bottom)};
    // The pivot must shift by its share of each margin. With left 10, right 30 and a centred pivot
    // in a parent 200 wide, the width is 160 and the offset -10, so the element spans 10 to 170.
    SetAnchoredPosition({margins.left * (1.0f - pivot.x) - margins.right * pivot.x,
                         margins.bottom * (1.0f - pivot.y) - margins.top * pivot.y});
}

void RectTransform::AnchorAt(Alignment where, Vec2 offset, Vec2 size) {
    const Vec2 point = AlignmentPoint(where);
    anchorMin = point;
    anchorMax = point;
    pivot = point;
    sizeDelta = size;
    SetAnchoredPosition(offset);
}

void RectTransform::DockToEdge(Edge edge, float thickness, UiMargins margins) {
    const bool horizontalBar = edge == Edge::Top || edge == Edge::Bottom;
    if (horizontalBar) {
        const float y = edge == Edge::Top ? 1.0f : 0.0f;
        anchorMin = {0.0f, y};
        anchorMax = {1.0f, y};
        pivot = {0.5f, y};
        sizeDelta = {-(margins.left + margins.right), thickness};
        const float inwards = edge == Edge::Top ? -margins.top : margins.bottom;
        // The pivot is centred along the bar, so unequal margins move it by half their difference.
        // The margin on the edge opposite the docked one has no effect.
        SetAnchoredPosition({(margins.left - margins.right) * 0.5f, inwards});
    } else {
        const float x = edge == Edge::Right ? 1.0f : 0.0f;
        anchorMin = {x, 0.0f};
        anchorMax = {x, 1.0f};
        pivot = {x, 0.5f};
        sizeDelta = {thickness, -(margins.top + margins.bottom)};
        const float inwards = edge == Edge::Right ? -margins.right : margins.left;
        SetAnchoredPosition({inwards, (margins.bottom - margins.top) * 0.5f});
    }
}

RectPlacement RectTransform::PlaceIn(const RectTransform* layout, const Transform& transform,
                                     const platform::Rect& parentRect, const Affine2D& parentToCanvas) {
    const Vec2 aMin = layout ? layout->anchorMin : Vec2{0.0f, 0.0f};
    const Vec2 aMax = layout ? layout->anchorMax : Vec2{1.0f, 1.0f};
    const Vec2 pivot = layout ? layout->pivot : Vec2{0.5f, 0.5f};
    const Vec2 delta = layout ? layout->sizeDelta : Vec2{0.0f, 0.0f};

    const Vec2 lo{parentRect.x + aMin.x * parentRect.w, parentRect.y + aMin.y * parentRect.h};
    const Vec2 hi{parentRect.x + aMax.x * parentRect.w, parentRect.y + aMax.y * parentRect.h};
    // Insets larger than the parent give a size of zero, never a negative one: 100 wide with a
    // delta of -120 becomes 0.
    const Vec2 size{std::max(0.0f, hi.x - lo.x + delta.x), std::max(0.0f, hi.y - lo.y + delta.y)};
    const Vec2 reference{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    const Vec2 pivotAt = reference + transform.localPosition.xy();

    RectPlacement out;
    // The origin is the pivot, so a width of 100 with pivot 0.5 starts at -50, and scale and
    // rotation turn about that point.
    out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    out.parentToCanvas = parentToCanvas;
    out.localToCanvas =
        parentToCanvas * Affine2D::TRS(pivotAt, transform.localRotation, transform.localScale.xy());
    return out;
}

// The chain runs from the object up to its nearest canvas, which is included, and is then read
// from the back so that parents are placed first. For the canvas object itself the loop has no
// turns and the full canvas rect is returned. Outside a canvas the topmost object is placed too,
// with the canvas size as its parent.
RectPlacement RectTransform::PlacementOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    bool rootedInCanvas = false;
    for (const GameObject* o = &object;;) {
        chain.push_back(o);
        if (o->GetComponent<Canvas>()) {
            rootedInCanvas = true;
            break;
        }
        const Transform* parent = o->transform().Parent();
        if (!parent) break;
        o = &parent->gameObject();
    }
    const Vec2 canvas = Canvas::SizeOf(object.engine());
    RectPlacement placement;
    placement.rect = {0.0f, 0.0f, canvas.x, canvas.y};
    // The canvas object itself is the whole canvas; everything below is placed in its parent.
    size_t remaining = rootedInCanvas ? chain.size() - 1 : chain.size();
    while (remaining-- > 0) {
        const GameObject& o = *chain[remaining];
        placement = PlaceIn(o.GetComponent<RectTransform>(), o.transform(), placement.rect, placement.localToCanvas);
    }
    return placement;
}

platform::Rect TransformedBounds(const Affine2D& transform, const platform::Rect& rect) {
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped: a
    // 100x100 square turned by 45 degrees gives bounds about 141 wide.
    const std::array<Vec2, 4> corners{transform.Apply({rect.x, rect.y}), transform.Apply({rect.x + rect.w, rect.y}),
                                      transform.Apply({rect.x, rect.y + rect.h}),
                                      transform.Apply({rect.x + rect.w, rect.y + rect.h})};
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace platform
