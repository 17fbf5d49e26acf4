#pragma once
// An orthographic camera looking down -z at the world. The active camera with the lowest `depth`
// is the main camera; without one, the world is not drawn.
#include "platform/math/color.hpp"
#include "platform/object/component.hpp"
#include "platform/render/render_context.hpp"

namespace platform {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  ///< half the visible height in world units
    float depth = 0.0f;
    Color background = Color::Black();

    /// World-to-canvas mapping for a canvas of `canvasSize` (y flips: world y up, canvas y down).
    Affine2D WorldToCanvas(Vec2 canvasSize) const;
    Vec2 WorldToCanvasPoint(Vec2 world, Vec2 canvasSize) const { return WorldToCanvas(canvasSize).Apply(world); }
    Vec2 CanvasToWorldPoint(Vec2 canvas, Vec2 canvasSize) const {
        return WorldToCanvas(canvasSize).Inverse().Apply(canvas);
    }
    float PixelsPerUnit(Vec2 canvasSize) const { return canvasSize.y * 0.5f / orthographicSize; }
    /// Visible half-width in world units.
    float HalfWidth(Vec2 canvasSize) const { return orthographicSize * canvasSize.x / canvasSize.y; }
};

}  // namespace platform
