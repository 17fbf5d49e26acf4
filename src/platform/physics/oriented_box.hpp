#pragma once
// The one shape the physics queries know: a rectangle turned about its centre.
#include <array>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// A box in world space. `halfExtents` run along the box's own axes, which are the world axes turned
/// counter-clockwise by `angleDegrees`. A negative half extent covers the same ground as its absolute value, so a
/// mirrored box needs no special care from callers.
struct OrientedBox {
    Vec2 center;
    Vec2 halfExtents;
    float angleDegrees = 0.0f;

    /// The box's local x and y axes as unit world vectors, x first. Whole quarter turns give exact axes (no
    /// 1e-8 residue from the sine), so axis-aligned and quarter-turned boxes answer queries exactly.
    std::array<Vec2, 2> Axes() const;
    /// Corners counter-clockwise, starting at the local (-x, -y) corner.
    std::array<Vec2, 4> Corners() const;
    /// The smallest world-aligned rectangle that holds the box.
    Rect Bounds() const;
};

}  // namespace platform
