#pragma once
// What a canvas hands each graphic it draws.
#include "platform/math/affine.hpp"
#include "platform/math/rect.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

struct UiDrawContext {
    Renderer& renderer;
    Affine2D toScreen;  ///< the graphic's own space (pivot at the origin, y up) -> screen space
    Rect rect;          ///< the graphic's rectangle in its own space
    float alpha = 1.0f; ///< product of the CanvasGroup alphas above it
};

}  // namespace platform
