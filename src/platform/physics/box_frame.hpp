#pragma once
// An OrientedBox with its axes worked out once. The world tests each collider against many probes, so it keeps
// colliders in this form and runs the trigonometry only when a box changes.
#include <array>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics/oriented_box.hpp"

namespace platform {

struct BoxFrame {
    Vec2 center;
    Vec2 halfExtents;  ///< never negative
    Vec2 axisX{1.0f, 0.0f};
    Vec2 axisY{0.0f, 1.0f};

    BoxFrame() = default;
    /// Implicit on purpose: every query that takes a frame takes an OrientedBox as it stands.
    BoxFrame(const OrientedBox& box);  // NOLINT(google-explicit-constructor)

    /// Half the length of the box's shadow on the unit vector `axis`.
    float Reach(Vec2 axis) const;
    /// Corners counter-clockwise, starting at the local (-x, -y) corner.
    std::array<Vec2, 4> Corners() const;
    /// The smallest world-aligned rectangle that holds the box.
    Rect Bounds() const;
};

}  // namespace platform
