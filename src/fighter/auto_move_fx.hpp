#pragma once
// Drifts its object in a straight line: `moveDirection` * `speed` world units per second of scaled
// game time, so a paused fight holds it still.
#include "core/engine_names.hpp"

namespace aura {

class AutoMoveFX final : public Component {
public:
    Vec3 moveDirection{1.0f, 0.0f, 0.0f};
    float speed = 0.0f;

protected:
    void Update() override;
};

}  // namespace aura
