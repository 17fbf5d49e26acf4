#pragma once
// Where an interface element sits, relative to its parent element or to the canvas.
//
// Coordinates. Layout happens in "layout space": canvas pixels with the origin at the bottom-left
// corner of the canvas and y up, 720 high and as wide as the window's aspect asks. Anchors and pivot
// are fractions of a rectangle in the same orientation: (0,0) is the bottom-left corner, (1,1) the
// top-right. The renderer and pointer events use "screen space" (origin top-left, y down); the
// canvas and the event system convert between the two, so game code only meets screen space when it
// hands positions to EventSystem::Tap.
//
// Placement. The anchors mark two points of the parent's rectangle; the element's size is the
// distance between them plus `sizeDelta`. The element's pivot sits at the anchors' reference point
// (the anchor box's point at `pivot`) moved by the object's `transform().localPosition` x/y — the
// "anchored position" — so the engine's move tweens animate interface elements too. `localScale`
// scales and `localRotation` (degrees, counter-clockwise) rotates the element and its children about
// the pivot; neither changes the layout of siblings.
//
// An object in a canvas without a RectTransform fills its parent (anchors stretched, centred
// pivot, no size delta); its localPosition, scale and rotation still apply. The object holding
// the Canvas always covers the whole canvas, whatever its own RectTransform says.
#include "platform/math/affine.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/ui/alignment.hpp"

namespace platform {

/// Insets from the parent's edges, in canvas pixels.
struct UiMargins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

/// An element's rectangle and how its own space maps to the canvas.
struct RectPlacement {
    Rect rect;                ///< in the element's own space, where the pivot is the origin
    Affine2D localToCanvas;   ///< own space -> layout space
    Affine2D parentToCanvas;  ///< the parent's own space -> layout space (where localPosition lives)
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The element's rectangle in layout space, computed from the hierarchy each time it is asked: the
    /// bounds of its corners, exact while nothing above it is rotated.
    platform::Rect Rect() const;
    /// The same rectangle in screen space (origin top-left, y down), as EventSystem::Tap takes points.
    platform::Rect ScreenRect() const;
    /// The rectangle in the element's own space (pivot at the origin; scale and rotation not applied).
    platform::Rect LocalRect() const;
    RectPlacement Placement() const;
    /// A layout-space point in the element's own space.
    Vec2 CanvasToLocal(Vec2 layoutPoint) const;

    // Common layouts. Each sets anchors, pivot, size and anchored position together.
    /// Fills the parent less `margins`.
    void StretchToParent(UiMargins margins = {});
    /// A fixed `size` whose pivot is the parent's point `where`, moved by `offset` (layout space, y up:
    /// a top-right badge 20 pixels in from the corner takes offset (-20, -20)).
    void AnchorAt(Alignment where, Vec2 offset, Vec2 size);
    /// A bar along one edge of the parent, `thickness` deep and stretched along the edge less the
    /// margins; the margin on the docked edge moves it inwards.
    void DockToEdge(Edge edge, float thickness, UiMargins margins = {});

    /// Placement of an object inside a parent whose own-space rectangle is `parentRect`; `layout` may be
    /// null for an object without a RectTransform.
    static RectPlacement PlaceIn(const RectTransform* layout, const Transform& transform,
                                 const platform::Rect& parentRect, const Affine2D& parentToCanvas);
    /// Placement of any object from its canvas (or, outside any canvas, from the whole screen) down.
    static RectPlacement PlacementOf(const GameObject& object);
};

/// Axis-aligned bounds of `rect`'s corners mapped through `transform`.
platform::Rect TransformedBounds(const Affine2D& transform, const platform::Rect& rect);

}  // namespace platform
