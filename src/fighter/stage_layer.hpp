#pragma once
// One layer of a stage's painted background: coloured triangles in the layer object's local space,
// drawn in world space behind the fighters. A layer follows the camera by its parallax factor, so far
// layers seem to move slowly; tiled layers repeat sideways so any view along the stage is covered.
#include <vector>

#include "core/engine_names.hpp"
#include "platform/render/drawable.hpp"

namespace aura {

/// How a layer's art is laid out in the view.
enum class StageLayerFill {
    View,   ///< a vertical gradient filling the whole view (`skyTop` to `skyBottom`)
    Tiled,  ///< `triangles` repeat every `repeatWidth` units along x
    Single, ///< `triangles` drawn once
};

struct StageTriangle {
    Vec2 points[3];
    Color colors[3];
};

/// What a stage layer draws; built from the stage asset by `StageLayerBuilder`.
struct StageLayerArt {
    StageLayerFill fill = StageLayerFill::Single;
    /// 0: the layer stays with the camera; 1: it moves with the world (the fighters' own plane).
    float parallax = 1.0f;
    /// Sideways period of tiled art, world units.
    float repeatWidth = 960.0f;
    Color skyTop = Color::Black();
    Color skyBottom = Color::Black();
    /// In the stage's frame: where the art stands when its object is at rest.
    std::vector<StageTriangle> triangles;
    /// The point of the art that a turn or scale of the layer's object acts about (a rock's centre, a
    /// lamp's foot), so a `Rotate` on the object spins the art in place.
    Vec2 pivot;
    bool additive = false;
};

class StageLayer : public platform::Drawable {
public:
    StageLayerArt art;
    /// Scroll of the art in periods of `art.repeatWidth` (x only: the art does not wrap vertically);
    /// written each frame by `Parallax` or `ScrollTexture` when the layer asks for a drift.
    Vec2 textureOffset;

    /// One draw call per frame at most: only the triangles that reach into the view are sent, so a
    /// layer costs what it shows, not what it holds.
    void Draw(platform::RenderContext& context) override;

private:
    void DrawGradient(platform::RenderContext& context);
    void DrawArt(platform::RenderContext& context);

    std::vector<platform::Vertex> vertices_;  ///< kept between frames to spare allocations
};

}  // namespace aura
