#pragma once
// Exact ray and box queries against one box: the geometry under PhysicsWorld, usable on its own.
//
// Boxes are closed: a ray or a moving box that only grazes an edge or a corner touches it and is reported.
// Overlap is stricter: two boxes overlap only when one reaches into the other (no move, however small, parts
// them), so boxes resting against each other (a fighter standing on the floor) do not overlap, and a cast that
// starts resting against a box and moves away or along it does not report that box. A box of zero size is a
// point: it overlaps a box it lies strictly inside.
#include <optional>

#include "platform/math/vec.hpp"
#include "platform/physics/box_frame.hpp"

namespace platform {

/// Where a ray or a moving box first touches a target box.
struct ShapeHit {
    Vec2 point;             ///< on the target's surface (see each query for the start-overlapping case)
    Vec2 normal;            ///< unit, out of the target's surface toward the caster
    float distance = 0.0f;  ///< travelled along the normalized direction before contact
};

/// The first point where the ray from `origin` along `direction` (any length; zero never hits) enters
/// `target`, within `maxDistance` (inclusive; may be infinite). A ray whose origin is inside the box, or on its
/// surface heading out of it or along it, does not hit that box; one on its surface heading in hits it at
/// distance 0. Where the ray meets a corner exactly, the normal is the bisector of the two faces.
std::optional<ShapeHit> RaycastBox(Vec2 origin, Vec2 direction, float maxDistance, const BoxFrame& target);

/// True when one box reaches into the other (separating-axis test on the four axes). Touching is not
/// overlapping.
bool BoxesOverlap(const BoxFrame& a, const BoxFrame& b);

/// Sweeps `probe` from where it stands along `direction` (any length) for `distance` (inclusive; may be
/// infinite) and reports its first contact with `target`: the distance travelled, the contact point on the
/// target's surface (the middle of the shared segment when faces meet flat) and the target's face normal; where
/// corners meet exactly, the normal is the bisector of the two faces.
///
/// A probe that already overlaps the target reports distance 0, the centroid of the overlapping area as its
/// point (for a zero-size probe, the probe itself), and as its normal the axis of least penetration pointing
/// from the target toward the probe (against the motion when the centres line up on that axis). A zero
/// `distance` or a zero `direction` asks only that overlap question.
std::optional<ShapeHit> CastBox(const BoxFrame& probe, Vec2 direction, float distance, const BoxFrame& target);

}  // namespace platform
