#pragma once
// Root of an interface tree. The engine draws canvases in the render step after the world, by
// ascending sortingOrder (then creation order); each canvas draws its subtree in hierarchy order —
// parents before children, siblings in order — skipping inactive objects and disabled graphics.
// Hit-testing walks the same order backwards (see EventSystem).
//
// The canvas covers the renderer's whole canvas: 720 pixels high and as wide as the window's aspect
// (1280 at 16:9, 1680 at 21:9). A Canvas below another canvas starts a tree of its own: its parent
// canvas skips it, and it draws and hit-tests at its own sortingOrder.
#include <optional>
#include <vector>

#include "platform/math/affine.hpp"
#include "platform/math/rect.hpp"
#include "platform/render/drawable.hpp"

namespace platform {

class Engine;
class Graphic;

/// One graphic of a canvas as it stands now. The pointer is valid until objects next change.
struct CanvasElement {
    Graphic* graphic = nullptr;
    Affine2D localToCanvas;       ///< the graphic's own space -> layout space
    Rect rect;                    ///< in the graphic's own space
    float alpha = 1.0f;           ///< product of the CanvasGroup alphas above
    std::optional<Rect> clip;     ///< layout space; set below a RectMask
    bool blocksRaycasts = true;   ///< false below a CanvasGroup that lets hits through
};

class Canvas : public ScreenDrawable {
public:
    int sortingOrder = 0;

    int ScreenOrder() const override { return sortingOrder; }
    /// Called by the engine in the render step.
    void DrawScreen(RenderContext& context) override;

    /// Every graphic this canvas would draw now, in draw order.
    std::vector<CanvasElement> Elements() const;

    /// The canvas size the engine's renderer reports (layout and screen space share it).
    static Vec2 SizeOf(Engine& engine);
};

}  // namespace platform
