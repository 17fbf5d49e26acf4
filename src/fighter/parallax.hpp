#pragma once
// A slow endless drift of a stage layer's art (clouds, star fields): the art's offset follows game
// time, so it freezes with the game when paused. Acts on the `StageLayer` of its own object.
#include "core/engine_names.hpp"
#include "fighter/stage_layer.hpp"

namespace aura {

class Parallax : public Component {
public:
    float speed = 0.5f;  ///< periods of the layer's art per second of game time
    Vec2 offset;         ///< written to the layer each frame; x follows game time, y is kept as set
    /// The drawn layer; none means the `StageLayer` on this object, looked up when it wakes.
    Ref<StageLayer> layer;

protected:
    void Awake() override;
    /// Each frame: offset.x = game time x speed, then the layer's art offset = offset.
    void Update() override;
};

}  // namespace aura
