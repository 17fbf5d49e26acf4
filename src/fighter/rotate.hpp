#pragma once
// Turns its object about the vertical axis at 100 degrees per second of game time (a spinning
// emblem, a tumbling rock). Side-on, a turn about the vertical axis shows as the object narrowing to
// an edge and coming back mirrored, so the y angle is applied as the cosine of the x scale.
#include "core/engine_names.hpp"

namespace aura {

class Rotate : public Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    /// The object's angles in degrees (about x, y and z); taken from the object when it starts.
    Vec3 angle;

protected:
    /// Remembers the object's angles and its x and y scale at rest.
    void Start() override;
    /// Each frame: angle.y += frame time x 100, then the angles are applied to the object.
    void Update() override;

private:
    Vec2 restScale_{1.0f, 1.0f};
};

}  // namespace aura
