#pragma once
// Outlines for the procedural panels: rounded rectangles and their clipping by fills. Everything is
// in a graphic's own space (y up); outlines run counter-clockwise and are convex.
#include <span>
#include <vector>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// Arc segments per corner that keep a corner of `radius` pixels looking round; 0 for a sharp corner.
int CornerSegments(float radius);

/// `rect` with corners rounded by `radius` (clamped to half the shorter side), `segments` arc pieces
/// per corner; `segments` 0 gives the four corners. Otherwise always (segments + 1) * 4 points, starting
/// at the bottom-left corner's arc, so two outlines with the same `segments` pair up point by point (a
/// border ring, a shadow's soft edge) even where one of them has lost its rounding.
std::vector<Vec2> RoundedRectOutline(const Rect& rect, float radius, int segments);

/// The part of a convex polygon where Dot(p - origin, normal) >= 0.
std::vector<Vec2> ClipToHalfPlane(std::span<const Vec2> polygon, Vec2 origin, Vec2 normal);

/// The part of a convex polygon inside the wedge around `centre` from `fromDegrees` counter-clockwise
/// to `toDegrees` (at most 180 degrees wide).
std::vector<Vec2> ClipToWedge(std::span<const Vec2> polygon, Vec2 centre, float fromDegrees, float toDegrees);

/// `rect` grown by `amount` on every side (shrunk when negative, never below zero size).
Rect Inflate(const Rect& rect, float amount);

}  // namespace platform
