/*
 * Flattens an interface tree into a list of graphics in draw order, then paints that list.
 * Elements seeds the root with the full canvas size, and Visit walks down depth first, handing
 * each child its placement, alpha, clip and raycast state. Coordinates stay y-up until DrawScreen
 * flips them for the renderer.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
namespace {

// Passed by value down the walk, so a group or mask in one branch cannot affect its siblings. An
// empty clip means unclipped.
struct Inherited {
    RectPlacement placement;
    float alpha = 1.0f;
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
};

// Disjoint rectangles give a zero-sized one, not an empty optional, which would lift the clip.
// Spans 0..100 and 150..200 give x 150, width max(0, 100 - 150) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->w, b.x + b.w);
    const float y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(const GameObject& object, Inherited state, std::vector<CanvasElement>& out) {
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Applied before this object's graphics are listed, so a group covers them too. Nested
        // alphas of 0.5 and 0.5 give 0.25.
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        out.push_back({graphic, state.placement.localToCanvas, state.placement.rect, state.alpha, state.clip,
                       state.blocksRaycasts});
    }
    // Comes after this object's own graphics were listed: the mask clips its children, not itself.
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        state.clip = Intersect(state.clip, TransformedBounds(state.placement.localToCanvas, state.placement.rect));
    }
    for (const Transform* child : object.transform().Children()) {
        const GameObject& go = child->gameObject();
        if (!go.activeSelf() || go.IsDestroyRequested() || go.GetComponent<Canvas>()) continue;
        Inherited below = state;
        below.placement = RectTransform::PlaceIn(go.GetComponent<RectTransform>(), *child, state.placement.rect,
                                                 state.placement.localToCanvas);
        Visit(go, below, out);
    }
}

Rect ToScreen(const Rect& layout, float canvasHeight) {
    // The rectangle's top edge becomes its y. On a canvas 720 high, layout y 100 with height 50
    // becomes 720 - 150 = 570.
    return {layout.x, canvasHeight - (layout.y + layout.h), layout.w, layout.h};
}

}  // namespace

std::vector<CanvasElement> Canvas::Elements() const {
    std::vector<CanvasElement> out;
    if (!gameObject().activeInHierarchy()) return out;
    Inherited root;
    const Vec2 size = SizeOf(engine());
    root.placement.rect = {0.0f, 0.0f, size.x, size.y};
    Visit(gameObject(), root, out);
    return out;
}

void Canvas::DrawScreen(RenderContext& context) {
    const float height = context.canvasSize.y;
    // Layout space has y up; the renderer's canvas has y down.
    const Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height};
    std::optional<Rect> activeClip;
    for (const CanvasElement& e : Elements()) {
        // Neighbours under the same mask share one SetClip call.
        if (e.clip != activeClip) {
            activeClip = e.clip;
            context.renderer.SetClip(activeClip ? std::optional<Rect>(ToScreen(*activeClip, height)) : std::nullopt);
        }
        e.graphic->Draw({context.renderer, flip * e.localToCanvas, e.rect, e.alpha});
    }
    if (activeClip) context.renderer.SetClip(std::nullopt);
}

Vec2 Canvas::SizeOf(Engine& engine) { return engine.GetBackend().GetRenderer().CanvasSize(); }

}  // namespace platform
