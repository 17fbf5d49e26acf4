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
    /// Local units of the layer's object.
    std::vector<StageTriangle> triangles;
    bool additive = false;
};

class StageLayer : public platform::Drawable {
public:
    StageLayerArt art;
    /// Scroll of the art in periods of `art.repeatWidth` (x only: the art does not wrap vertically);
    /// written each frame by `Parallax` or `ScrollTexture` when the layer asks for a drift.
    Vec2 textureOffset;

    void Draw(platform::RenderContext& context) override;

private:
    void DrawGradient(platform::RenderContext& context);
    void DrawArt(platform::RenderContext& context);

    std::vector<platform::Vertex> vertices_;  ///< kept between frames to spare allocations
};

}  // namespace aura
