/*
 * Checks the geometry under the physics queries: the corners, axes and bounds of OrientedBox, then
 * RaycastBox, BoxesOverlap and CastBox. Most of the work is done by tables of named cases whose
 * expected results are worked out by hand, with ExpectHit comparing hits or misses. The last two
 * tests use no fixed answers; they test properties that a sweep must have at many angles. The
 * tables also fix the rules for borderline cases such as touching, grazing, starting inside and
 * zero length.
 */
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/box_frame.hpp"
#include "platform/physics/box_queries.hpp"
#include "platform/physics/oriented_box.hpp"

namespace platform {
namespace {

// Coordinates and distances here stay around 10 or below, where neighbouring floats are about 1e-6
// apart, so this leaves room for a few rounding steps.
constexpr float kTolerance = 1e-5f;
// The distance from the centre of a box with half extents 1 to its corner, about 1.41421.
const float kRoot2 = std::sqrt(2.0f);
// Each component of a unit vector at 45 degrees, about 0.70711.
const float kHalfRoot2 = std::sqrt(0.5f);

// The second pair holds half extents, so this box runs from -1 to 1 on both axes and has sides of
// length 2.
const OrientedBox kUnit{{0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f};
// The same box standing on a corner: its tips lie on the axes, 1.41421 from the centre, and its
// faces are 1 away along the diagonals.
const OrientedBox kDiamond{{0.0f, 0.0f}, {1.0f, 1.0f}, 45.0f};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what << ".x";
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what << ".y";
}

void ExpectHit(const std::optional<ShapeHit>& actual, const std::optional<ShapeHit>& expected) {
    // An ASSERT in a helper leaves only the helper. That is enough to protect the dereferences
    // below from an empty hit, and the calling loop goes on with its next case.
    ASSERT_EQ(actual.has_value(), expected.has_value());
    // Both are empty at this point, which is an expected miss.
    if (!expected) return;
    EXPECT_NEAR(actual->distance, expected->distance, kTolerance) << "distance";
    ExpectNear(actual->point, expected->point, "point");
    ExpectNear(actual->normal, expected->normal, "normal");
}

ShapeHit Hit(Vec2 point, Vec2 normal, float distance) { return ShapeHit{point, normal, distance}; }

// ---------------------------------------------------------------------------------------------------------------
// OrientedBox helpers

TEST(PhysicsOrientedBox, CornersRunCounterClockwiseFromLowerLeft) {
    // The lower left corner is (10 - 2, 5 - 1) = (8, 4); the others follow counter-clockwise.
    const OrientedBox box{{10.0f, 5.0f}, {2.0f, 1.0f}, 0.0f};
    const std::array<Vec2, 4> expected{Vec2{8, 4}, Vec2{12, 4}, Vec2{12, 6}, Vec2{8, 6}};
    EXPECT_EQ(box.Corners(), expected);
}

TEST(PhysicsOrientedBox, QuarterTurnsGiveExactAxesWhateverTheWinding) {
    // 450 and -270 are both 90 after a full turn is taken off or added. The comparison is exact on
    // purpose: a float cosine of 90 degrees in radians comes out near -4e-8 and not 0, which would
    // leave such boxes slightly tilted.
    for (float angle : {90.0f, 450.0f, -270.0f}) {
        const std::array<Vec2, 2> axes = OrientedBox{{}, {1, 1}, angle}.Axes();
        EXPECT_EQ(axes[0], (Vec2{0.0f, 1.0f})) << angle;
        EXPECT_EQ(axes[1], (Vec2{-1.0f, 0.0f})) << angle;
    }
    EXPECT_EQ(OrientedBox({{}, {1, 1}, -180.0f}).Axes()[0], (Vec2{-1.0f, 0.0f}));
    for (float angle : {360.0f, -720.0f}) {
        EXPECT_EQ(OrientedBox({{}, {1, 1}, angle}).Axes()[0], (Vec2{1.0f, 0.0f})) << angle;
    }
}

TEST(PhysicsOrientedBox, BoundsHoldTheTurnedBoxAndIgnoreMirroring) {
    const Rect diamond = kDiamond.Bounds();
    EXPECT_NEAR(diamond.x, -kRoot2, kTolerance);
    EXPECT_NEAR(diamond.y, -kRoot2, kTolerance);
    EXPECT_NEAR(diamond.w, 2.0f * kRoot2, kTolerance);
    EXPECT_NEAR(diamond.h, 2.0f * kRoot2, kTolerance);
    // A half extent of -2 has to count as 2: x starts at 3 - 2 = 1 and the width is 4. Without
    // that the rectangle would come out with a negative width.
    const OrientedBox mirrored{{3.0f, 1.0f}, {-2.0f, 1.0f}, 0.0f};
    EXPECT_EQ(mirrored.Bounds(), (Rect{1.0f, 0.0f, 4.0f, 2.0f}));
}

// ---------------------------------------------------------------------------------------------------------------
// Ray against one box

struct RayCase {
    std::string name;
    OrientedBox box;
    Vec2 origin;
    // Need not have length 1. Distances are in world units all the same: {0, -10} from y = 3
    // reaches the top face at y = 1 after 2, not 0.2.
    Vec2 direction;
    float maxDistance = 0.0f;
    // Empty when the ray must miss.
    std::optional<ShapeHit> expected;
};

// Infinity serves as "no limit", so the distance check must work with it.
const float kFar = std::numeric_limits<float>::infinity();

std::vector<RayCase> RayCases() {
    // Turned by a quarter it covers x from -0.5 to 0.5 and y from -2 to 2.
    const OrientedBox tall{{0.0f, 0.0f}, {2.0f, 0.5f}, 90.0f};
    const OrientedBox tilted{{0.0f, 0.0f}, {2.0f, 1.0f}, 30.0f};
    // The bottom face is 1 from the centre measured along its normal, but a vertical line through
    // the centre meets it at 1 / cos 30 = 1.1547. A ray from y = -5 thus travels 3.8453.
    const float tiltedEntry = 1.0f / std::cos(30.0f * kDegToRad);  // the bottom face crosses x = 0 there
    // Some entries settle borderline rules. A ray on the surface hits at distance 0 only when it
    // heads inward; sliding along or leaving is a miss, and so is starting inside. A ray at
    // exactly y = 1 still hits and reports the side it reaches first, not the top. From (-3, -3)
    // along the diagonal it enters through two faces at once, at the corner (-1, -1), and the
    // normal is halfway between theirs. From (-3, -1) it only touches the corner (-1, 1), and
    // there the left face gives the normal.
    return {
        {"head on from the left", kUnit, {-5, 0.5f}, {1, 0}, kFar, Hit({-1, 0.5f}, {-1, 0}, 4)},
        {"down onto the top face, long direction", kUnit, {0.25f, 3}, {0, -10}, kFar, Hit({0.25f, 1}, {0, 1}, 2)},
        {"off-centre box from the right", {{10, 5}, {2, 1}, 0}, {20, 5.5f}, {-1, 0}, kFar,
         Hit({12, 5.5f}, {1, 0}, 8)},
        {"parallel above the box misses", kUnit, {-5, 1.5f}, {1, 0}, kFar, std::nullopt},
        {"grazing the top face hits its corner", kUnit, {-5, 1}, {1, 0}, kFar, Hit({-1, 1}, {-1, 0}, 4)},
        {"pointing away misses", kUnit, {-5, 0}, {-1, 0}, kFar, std::nullopt},
        {"stops just short", kUnit, {-5, 0}, {1, 0}, 3.999f, std::nullopt},
        {"reaches it exactly at max distance", kUnit, {-5, 0}, {1, 0}, 4, Hit({-1, 0}, {-1, 0}, 4)},
        {"origin inside misses", kUnit, {0.2f, -0.3f}, {1, 0}, kFar, std::nullopt},
        {"origin on the surface heading in", kUnit, {-1, 0}, {1, 0}, kFar, Hit({-1, 0}, {-1, 0}, 0)},
        {"origin on the surface heading out", kUnit, {-1, 0}, {-1, 0}, kFar, std::nullopt},
        {"origin on the surface sliding along it", kUnit, {-1, 0}, {0, 1}, kFar, std::nullopt},
        {"45 degrees into a corner gets the bisector", kUnit, {-3, -3}, {1, 1}, kFar,
         Hit({-1, -1}, {-kHalfRoot2, -kHalfRoot2}, 2 * kRoot2)},
        {"45 degrees onto a face", kUnit, {-3, -2}, {1, 1}, kFar, Hit({-1, 0}, {-1, 0}, 2 * kRoot2)},
        {"45 degrees just touching a corner", kUnit, {-3, -1}, {1, 1}, kFar, Hit({-1, 1}, {-1, 0}, 2 * kRoot2)},
        {"45 degrees just past a corner misses", kUnit, {-3, -0.9f}, {1, 1}, kFar, std::nullopt},
        {"diamond's upper-left face", kDiamond, {-5, 0.5f}, {1, 0}, kFar,
         Hit({0.5f - kRoot2, 0.5f}, {-kHalfRoot2, kHalfRoot2}, 5.5f - kRoot2)},
        {"quarter-turned box is tall, not wide", tall, {-5, 1.5f}, {1, 0}, kFar, Hit({-0.5f, 1.5f}, {-1, 0}, 4.5f)},
        {"quarter-turned box from above", tall, {0, 5}, {0, -1}, kFar, Hit({0, 2}, {0, 1}, 3)},
        {"quarter-turned box is narrow", tall, {-1, 5}, {0, -1}, kFar, std::nullopt},
        {"30 degrees from below", tilted, {0, -5}, {0, 1}, kFar,
         Hit({0, -tiltedEntry}, {0.5f, -std::cos(30.0f * kDegToRad)}, 5 - tiltedEntry)},
        {"zero direction never hits", kUnit, {-5, 0}, {0, 0}, kFar, std::nullopt},
        {"negative max distance never hits", kUnit, {-1, 0}, {1, 0}, -1, std::nullopt},
    };
}

TEST(PhysicsRaycastBox, Table) {
    for (const RayCase& c : RayCases()) {
        // Failures are raised inside ExpectHit, so without the trace they would not tell which
        // case they belong to.
        SCOPED_TRACE(c.name);
        ExpectHit(RaycastBox(c.origin, c.direction, c.maxDistance, c.box), c.expected);
    }
}

TEST(PhysicsRaycastBox, QuarterTurnedBoxesAnswerBitExactly) {
    for (float angle : {90.0f, 450.0f, -270.0f}) {
        const std::optional<ShapeHit> hit = RaycastBox({-5, 1.5f}, {1, 0}, kFar, OrientedBox{{}, {2, 0.5f}, angle});
        ASSERT_TRUE(hit) << angle;
        // Compared without tolerance: the left side is at -0.5 and the distance is 5 - 0.5 = 4.5,
        // all of which floats hold exactly.
        EXPECT_EQ(hit->point, (Vec2{-0.5f, 1.5f})) << angle;
        EXPECT_EQ(hit->normal, (Vec2{-1.0f, 0.0f})) << angle;
        EXPECT_EQ(hit->distance, 4.5f) << angle;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Overlap of two boxes

struct OverlapCase {
    std::string name;
    OrientedBox a;
    OrientedBox b;
    bool overlaps = false;
};

TEST(PhysicsBoxesOverlap, TableInBothOrders) {
    // The direction straight across the long side of a box turned by 30 degrees. Two such boxes
    // with half thickness 0.1 touch when their centres are 0.2 apart along it, so 0.3 keeps them
    // separate and 0.15 makes them overlap.
    const Vec2 thinNormal = Rotate({0, 1}, 30.0f);
    // Overlap means shared interior, so touching is not enough. The diamond's tip is at 1.414: a
    // box whose left side is at 1.3 overlaps it, one at 1.5 does not. In the bounds case the small
    // box has its nearest corner at (1.4, 1.4), inside the diamond's bounds but 1.98 along the
    // diagonal, where the diamond's face is only 1 away. Testing the world axes alone would
    // wrongly report an overlap there.
    const std::vector<OverlapCase> cases{
        {"apart", kUnit, {{3, 0}, {1, 1}, 0}, false},
        {"touching faces do not overlap", kUnit, {{2, 0}, {1, 1}, 0}, false},
        {"touching corners do not overlap", kUnit, {{2, 2}, {1, 1}, 0}, false},
        {"sharing area", kUnit, {{1.5f, 0.5f}, {1, 1}, 0}, true},
        {"one inside the other", {{0, 0}, {5, 5}, 0}, {{1, 1}, {0.1f, 0.1f}, 0}, true},
        {"same box", kDiamond, kDiamond, true},
        {"diamond tip reaches in", kDiamond, {{2.3f, 0}, {1, 1}, 0}, true},
        {"diamond tip falls short", kDiamond, {{2.5f, 0}, {1, 1}, 0}, false},
        {"bounds overlap but the diamond's face separates", kDiamond, {{1.9f, 1.9f}, {0.5f, 0.5f}, 0}, false},
        {"thin boxes crossing", {{0, 0}, {3, 0.1f}, 30}, {{0, 0}, {3, 0.1f}, -30}, true},
        {"thin parallel boxes side by side", {{0, 0}, {3, 0.1f}, 30}, {thinNormal * 0.3f, {3, 0.1f}, 30}, false},
        {"thin parallel boxes closer than their widths", {{0, 0}, {3, 0.1f}, 30},
         {thinNormal * 0.15f, {3, 0.1f}, 30}, true},
        {"a point strictly inside overlaps", kUnit, {{0.5f, 0}, {0, 0}, 0}, true},
        {"a point on the surface does not", kUnit, {{1, 0}, {0, 0}, 0}, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(BoxesOverlap(c.a, c.b), c.overlaps) << c.name;
        // The order of the arguments must not matter, even when only one box's axes separate the
        // pair.
        EXPECT_EQ(BoxesOverlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Swept box against one box

struct CastCase {
    std::string name;
    OrientedBox probe;
    // The way the probe moves; {2, 2} in the table shows that its length doesn't stretch the
    // sweep.
    Vec2 direction;
    float distance = 0.0f;
    OrientedBox target;
    // The point lies on the target, and the normal points from the target back towards the probe.
    std::optional<ShapeHit> expected;
};

// A square with side 1, so its face is 0.5 ahead of its centre when it isn't turned.
OrientedBox Probe(Vec2 center, float angle = 0.0f) { return {center, {0.5f, 0.5f}, angle}; }

std::vector<CastCase> CastCases() {
    // A shift of 0.9 along the meeting faces, at right angles to the (1, 1) motion. On that line
    // the probe covers 0.4 to 1.4 and the diamond -1 to 1. They share 0.4 to 1, whose middle 0.7
    // leads to the contact point (-1.7, -0.3) * kHalfRoot2.
    const Vec2 slide = Vec2{-kHalfRoot2, kHalfRoot2} * 0.9f;
    // A diamond probe whose corners sit one unit from its centre, half inside the unit box.
    const OrientedBox halfInDiamond{{1, 0}, {kHalfRoot2, kHalfRoot2}, 45};
    // When faces meet flat the point is the middle of the shared span: a probe at y = 0.8 covers
    // 0.3 to 1.3, shares 0.3 to 1 with the target, and gives 0.65. A probe that already overlaps
    // hits at distance 0, whatever the direction, and the point is the centroid of the shared
    // area: at x = 1.25 the shared strip is 0.75 to 1, centre 0.875. For the turned probe that
    // area is the triangle (0, 0), (1, 1), (1, -1) with its centroid at x = 2/3. Boxes that merely
    // touch hit only if the motion presses them together.
    return {
        {"head on, faces meet flat", Probe({-5, 0}), {1, 0}, 10, kUnit, Hit({-1, 0}, {-1, 0}, 3.5f)},
        {"offset faces meet on the shared span", Probe({-5, 0.8f}), {1, 0}, 10, kUnit,
         Hit({-1, 0.65f}, {-1, 0}, 3.5f)},
        {"falling onto the top face", Probe({0.3f, 4}), {0, -1}, 5, kUnit, Hit({0.3f, 1}, {0, 1}, 2.5f)},
        {"grazing the top corner", Probe({-5, 1.5f}), {1, 0}, 10, kUnit, Hit({-1, 1}, {-1, 0}, 3.5f)},
        {"just above the corner misses", Probe({-5, 1.51f}), {1, 0}, 10, kUnit, std::nullopt},
        {"sweep ends short of contact", Probe({-5, 0}), {1, 0}, 3.49f, kUnit, std::nullopt},
        {"contact exactly at the end of the sweep", Probe({-5, 0}), {1, 0}, 3.5f, kUnit,
         Hit({-1, 0}, {-1, 0}, 3.5f)},
        {"moving away", Probe({-5, 0}), {-1, 0}, 10, kUnit, std::nullopt},
        {"diagonal, corner to corner", Probe({-3, -3}), {2, 2}, 10, kUnit,
         Hit({-1, -1}, {-kHalfRoot2, -kHalfRoot2}, 1.5f * kRoot2)},
        {"diamond probe's tip onto a flat face", Probe({-5, 0}, 45), {1, 0}, 10, kUnit,
         Hit({-1, 0}, {-1, 0}, 4 - 0.5f * kRoot2)},
        {"flat face onto a diamond's tip", Probe({-5, 0}), {1, 0}, 10, kDiamond,
         Hit({-kRoot2, 0}, {-1, 0}, 4.5f - kRoot2)},
        {"turned boxes meeting face to face", Probe({-5, -5}, 45), {1, 1}, 10, kDiamond,
         Hit({-kHalfRoot2, -kHalfRoot2}, {-kHalfRoot2, -kHalfRoot2}, 5 * kRoot2 - 1.5f)},
        {"turned boxes meeting on a shared span", Probe(Vec2{-5, -5} + slide, 45), {1, 1}, 10, kDiamond,
         Hit({-1.7f * kHalfRoot2, -0.3f * kHalfRoot2}, {-kHalfRoot2, -kHalfRoot2}, 5 * kRoot2 - 1.5f)},
        {"zero-size probe acts as a ray", {{-5, 0.5f}, {0, 0}, 0}, {1, 0}, 10, kUnit, Hit({-1, 0.5f}, {-1, 0}, 4)},
        {"starts overlapping: centroid of the shared area", Probe({1.25f, 0}), {1, 0}, 5, kUnit,
         Hit({0.875f, 0}, {1, 0}, 0)},
        {"starts inside: the probe's own centre", Probe({0.5f, 0.25f}), {0, 1}, 5, kUnit,
         Hit({0.5f, 0.25f}, {1, 0}, 0)},
        {"starts overlapping, turned probe: centroid of a triangle", halfInDiamond, {0, 1}, 5, kUnit,
         Hit({2.0f / 3.0f, 0}, {1, 0}, 0)},
        {"zero-size probe inside reports itself", {{0.5f, 0.25f}, {0, 0}, 0}, {0, 0}, 0, kUnit,
         Hit({0.5f, 0.25f}, {1, 0}, 0)},
        {"centres line up: normal opposes the motion", Probe({0, 0}), {1, 0}, 5, kUnit, Hit({0, 0}, {-1, 0}, 0)},
        {"centres line up, other way", Probe({0, 0}), {-1, 0}, 5, kUnit, Hit({0, 0}, {1, 0}, 0)},
        {"zero distance, apart: nothing", Probe({-5, 0}), {1, 0}, 0, kUnit, std::nullopt},
        {"zero direction, overlapping: hit at 0", Probe({0.75f, 0.75f}), {0, 0}, 5, kUnit,
         Hit({0.625f, 0.625f}, {1, 0}, 0)},
        {"zero distance, touching: nothing", Probe({0, 1.5f}), {0, -1}, 0, kUnit, std::nullopt},
        {"resting on top, moving away: nothing", Probe({0, 1.5f}), {0, 1}, 5, kUnit, std::nullopt},
        {"resting on top, sliding along: nothing", Probe({0, 1.5f}), {1, 0}, 5, kUnit, std::nullopt},
        {"resting on top, pressing in: hit at 0", Probe({0, 1.5f}), {0, -1}, 5, kUnit, Hit({0, 1}, {0, 1}, 0)},
    };
}

TEST(PhysicsCastBox, Table) {
    for (const CastCase& c : CastCases()) {
        // Names the case in any failure reported from inside ExpectHit.
        SCOPED_TRACE(c.name);
        ExpectHit(CastBox(c.probe, c.direction, c.distance, c.target), c.expected);
    }
}

// Local coordinates of `p` in `box`, scaled so that the surface is where the larger one is 1.
float SurfaceMeasure(const BoxFrame& box, Vec2 p) {
    const Vec2 d = p - box.center;
    // With half extents 1.5 and 0.75, a point 1.5 along and 0.3 across gives max(1, 0.4) = 1 and
    // lies on the surface; less than 1 is inside, more is outside. The half extents must not be
    // zero.
    return std::max(std::fabs(Dot(d, box.axisX)) / box.halfExtents.x,
                    std::fabs(Dot(d, box.axisY)) / box.halfExtents.y);
}

// A sweep aimed at the target's centre sinks in after first contact, so the boxes must be apart just before the
// reported distance and overlapping just after it, and the contact point must lie on both surfaces.
TEST(PhysicsCastBox, ContactIsTheFirstMomentOfOverlapAtManyAngles) {
    // Supplies only the centre and the half extents; the angle is set for each turnedTarget below.
    const BoxFrame target(OrientedBox{{0.5f, -0.25f}, {1.5f, 0.75f}, 0.0f});
    // Large enough to stand clear of float error in the distance, small enough to stay close to
    // the moment of contact.
    constexpr float kStep = 1e-3f;
    for (float targetAngle : {0.0f, 20.0f, 45.0f, 90.0f}) {
        BoxFrame turnedTarget(OrientedBox{target.center, target.halfExtents, targetAngle});
        for (float probeAngle : {0.0f, 10.0f, 33.0f, 45.0f, 71.0f}) {
            for (float approach = 0.0f; approach < 360.0f; approach += 37.0f) {
                // The corners reach 1.68 from the target's centre and 0.99 from the probe's, so at
                // 6 apart the boxes can't touch at the start. A sweep of 10 is sure to pass
                // through the centre.
                const Vec2 start = target.center + Rotate({6.0f, 0.0f}, approach);
                const BoxFrame probe(OrientedBox{start, {0.4f, 0.9f}, probeAngle});
                // Must have length 1, since the positions below are computed as start + dir *
                // distance.
                const Vec2 dir = (target.center - start).Normalized();
                SCOPED_TRACE(::testing::Message() << "target " << targetAngle << " probe " << probeAngle
                                                  << " approach " << approach);
                const std::optional<ShapeHit> hit = CastBox(probe, dir, 10.0f, turnedTarget);
                ASSERT_TRUE(hit);
                // Copies the probe and moves only its centre; axes and half extents stay the same
                // during a sweep.
                BoxFrame before = probe;
                before.center = start + dir * (hit->distance - kStep);
                BoxFrame after = probe;
                after.center = start + dir * (hit->distance + kStep);
                EXPECT_FALSE(BoxesOverlap(before, turnedTarget));
                EXPECT_TRUE(BoxesOverlap(after, turnedTarget));
                BoxFrame atContact = probe;
                atContact.center = start + dir * hit->distance;
                // Looser than kTolerance because the point has been through rotations, a division
                // and, for the probe, a move along the sweep.
                EXPECT_NEAR(SurfaceMeasure(turnedTarget, hit->point), 1.0f, 1e-4f);
                EXPECT_NEAR(SurfaceMeasure(atContact, hit->point), 1.0f, 1e-4f);
                // The normal must face against the motion, or pushing the probe out along it would
                // drive it further in.
                EXPECT_LT(Dot(hit->normal, dir), 0.0f);
                EXPECT_NEAR(hit->normal.Length(), 1.0f, kTolerance);
            }
        }
    }
}

// Moving A into B meets at the same distance as moving B into A, with opposite normals.
TEST(PhysicsCastBox, SweepingEitherBoxGivesTheSameDistance) {
    const BoxFrame a(OrientedBox{{-4.0f, 0.3f}, {0.5f, 1.2f}, 17.0f});
    const BoxFrame b(OrientedBox{{1.0f, -0.2f}, {1.0f, 0.6f}, -52.0f});
    // The directions have length 1, and only the relative motion of the boxes matters, so b moving
    // by -dir must meet a after the same distance.
    for (Vec2 dir : {Vec2{1, 0}, Vec2{1, 0.2f}.Normalized(), Vec2{1, -0.15f}.Normalized()}) {
        const std::optional<ShapeHit> forward = CastBox(a, dir, 20.0f, b);
        const std::optional<ShapeHit> backward = CastBox(b, -dir, 20.0f, a);
        // Both hits are dereferenced below, so a miss in either direction has to stop the test
        // here.
        ASSERT_TRUE(forward && backward);
        EXPECT_NEAR(forward->distance, backward->distance, kTolerance);
        // Each normal points away from the box that was the target, and swapping the roles
        // therefore turns it round.
        ExpectNear(forward->normal, -backward->normal, "normal");
    }
}

}  // namespace
}  // namespace platform
