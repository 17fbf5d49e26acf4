#pragma once
// Scrolls a stage layer's art sideways with game time (drifting embers, passing smoke). Acts on the
// `StageLayer` of its own object; does nothing without one.
#include "core/engine_names.hpp"

namespace aura {

class ScrollTexture : public Component {
public:
    float scrollSpeed = 0.5f;  ///< periods of the layer's art per second of game time

protected:
    /// Each frame: the layer's art offset = (game time x scrollSpeed, 0).
    void Update() override;
};

}  // namespace aura
