#pragma once
// What a drawing component receives in the render step.
#include "platform/math/affine.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

struct RenderContext {
    Renderer& renderer;
    Affine2D worldToCanvas;  ///< the main camera's mapping (identity for screen drawables)
    Vec2 canvasSize;
    float pixelsPerUnit = 1.0f;  ///< canvas pixels per world unit at the main camera
};

}  // namespace platform
