/*
 * Resolves an OrientedBox into a centre, non-negative half extents and two unit axes, so that
 * projections, corners and bounds need only dot products and sums.
 */
#include "platform/physics/box_frame.hpp"

#include <cmath>

namespace platform {

BoxFrame::BoxFrame(const OrientedBox& box)
    : center(box.center), halfExtents(std::fabs(box.halfExtents.x), std::fabs(box.halfExtents.y)) {
    const std::array<Vec2, 2> axes = box.Axes();
    axisX = axes[0];
    axisY = axes[1];
}

float BoxFrame::Reach(Vec2 axis) const {
    return halfExtents.x * std::fabs(Dot(axis, axisX)) + halfExtents.y * std::fabs(Dot(axis, axisY));
}

std::array<Vec2, 4> BoxFrame::Corners() const {
    const Vec2 x = axisX * halfExtents.x;
    const Vec2 y = axisY * halfExtents.y;
    return {center - x - y, center + x - y, center + x + y, center - x + y};
}

Rect BoxFrame::Bounds() const {
    // Half extents (2, 1) turned 90° reach 1 along world x and 2 along y, giving a 2 by 4
    // rectangle.
    const float rx = Reach({1.0f, 0.0f});
    const float ry = Reach({0.0f, 1.0f});
    return {center.x - rx, center.y - ry, 2.0f * rx, 2.0f * ry};
}

}  // namespace platform
