/*
 * Checks how PhysicsWorld registers box colliders and how it answers rays, box casts and overlap
 * tests. Every test starts with an empty world from the fixture, adds colliders, keeps the
 * returned ids and compares query results with distances worked out by hand. The order of the adds
 * matters: it decides which slot a collider takes, and therefore its owner and its rank when two
 * hits lie equally far away. Logged errors pile up over a test, so each expected count includes
 * the earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/physics_world.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// Absolute slack for contact points and diagonal distances, whose arithmetic rounds. Values that
// floats hold exactly, such as 3.5, are compared without it.
constexpr float kTolerance = 1e-5f;

// A world of unit-half-size boxes, with the log captured so that a test can count errors.
class PhysicsWorldTest : public ::testing::Test {
protected:
    // Takes half sizes and an angle in degrees, so a default box at x = 5 spans 4 to 6 and a ray
    // from the origin meets it at 4. Colliders that a test passes straight to world_.Add get no
    // owner from here and do not advance added_. A 65th box would make at() throw instead of
    // yielding a bad pointer.
    ColliderId AddBox(Vec2 center, int layer = 0, Vec2 half = {1.0f, 1.0f}, float angle = 0.0f) {
        ColliderDesc desc;
        desc.box = OrientedBox{center, half, angle};
        desc.layer = layer;
        desc.owner = &owners_.at(added_++);  // the n-th box added is owned by owners_[n]
        return world_.Add(desc);
    }

    // Keeps the order of the hits, so comparing the result with a list checks the sorting as well
    // as the contents.
    static std::vector<ColliderId> Ids(const std::vector<RaycastHit>& hits) {
        std::vector<ColliderId> ids;
        for (const RaycastHit& hit : hits) ids.push_back(hit.collider);
        return ids;
    }
    static std::vector<float> Distances(const std::vector<RaycastHit>& hits) {
        std::vector<float> distances;
        for (const RaycastHit& hit : hits) distances.push_back(hit.distance);
        return distances;
    }

    PhysicsWorld world_;
    // Sized once and never grown, because colliders hold pointers to its elements and a
    // reallocation would leave them dangling.
    std::vector<int> owners_ = std::vector<int>(64);
    std::size_t added_ = 0;
    testing_support::LogCapture log_;
};

// ---------------------------------------------------------------------------------------------------------------
// Registration and ids

TEST_F(PhysicsWorldTest, StaleIdsChangeNothingEvenWhenTheSlotIsReused) {
    const ColliderId first = AddBox({5, 0});
    EXPECT_TRUE(world_.IsValid(first));
    EXPECT_TRUE(world_.Remove(first));
    EXPECT_FALSE(world_.IsValid(first));
    EXPECT_FALSE(world_.Remove(first));

    // The freed slot is handed out again, so the index matches while the id as a whole must
    // differ. Without that difference the four stale calls below would act on the new box.
    const ColliderId second = AddBox({5, 0});
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    EXPECT_FALSE(world_.SetBox(first, OrientedBox{{50, 0}, {1, 1}, 0}));
    EXPECT_FALSE(world_.SetEnabled(first, false));
    EXPECT_FALSE(world_.SetLayer(first, 7));
    EXPECT_FALSE(world_.Remove(first));

    // Shows that the refused calls had no side effect: the second box is still enabled and its
    // near face is still at 5 - 1 = 4. A SetBox that slipped through would have put that face at
    // 49.
    const std::optional<RaycastHit> hit = world_.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, second);
    EXPECT_FLOAT_EQ(hit->distance, 4.0f);
    EXPECT_EQ(world_.Count(), 1u);
}

TEST_F(PhysicsWorldTest, DefaultIdNamesNothing) {
    AddBox({5, 0});
    EXPECT_FALSE(ColliderId{});
    EXPECT_FALSE(world_.IsValid(ColliderId{}));
    EXPECT_FALSE(world_.SetBox(ColliderId{}, OrientedBox{}));
    // An index far past the single slot in use must be rejected by a range check, not read.
    EXPECT_FALSE(world_.IsValid(ColliderId{1000, 1}));
}

TEST_F(PhysicsWorldTest, SetBoxMovesTheColliderForTheNextQuery) {
    const ColliderId id = AddBox({5, 0});
    ASSERT_TRUE(world_.SetBox(id, OrientedBox{{9, 0}, {1, 1}, 0}));
    const std::optional<RaycastHit> hit = world_.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 8.0f);
    // The near face is now at 9 - 1 = 8, so a ray of length 7.9 ends just short of it.
    EXPECT_FALSE(world_.Raycast({0, 0}, {1, 0}, 7.9f));
}

TEST_F(PhysicsWorldTest, LayersOutsideTheMaskRangeAreLoggedAndFallBack) {
    // A bad layer does not make Add fail: the box is registered on layer 0, as the query with bit
    // 0 shows.
    const ColliderId added = AddBox({5, 0}, 40);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains("layer 40"));
    EXPECT_TRUE(world_.Raycast({0, 0}, {1, 0}, PhysicsWorld::kUnlimited, 1u << 0));

    // Moving to layer 6 first makes the next step telling. A refused SetLayer has to keep layer 6,
    // whereas falling back to 0, as Add does, would fail the last two checks.
    ASSERT_TRUE(world_.SetLayer(added, 6));
    EXPECT_FALSE(world_.SetLayer(added, -1));
    EXPECT_EQ(log_.Count(LogLevel::Error), 2);
    EXPECT_TRUE(world_.Raycast({0, 0}, {1, 0}, PhysicsWorld::kUnlimited, 1u << 6));
    EXPECT_FALSE(world_.Raycast({0, 0}, {1, 0}, PhysicsWorld::kUnlimited, 1u << 0));
}

TEST_F(PhysicsWorldTest, NonFiniteBoxIsLoggedAndNeverHitUntilFixed) {
    // Add still returns a usable id for the bad box; the later SetBox depends on it to bring the
    // collider back into queries.
    const ColliderId id = AddBox({std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_EQ(log_.Count(LogLevel::Error), 1);
    EXPECT_FALSE(world_.Raycast({0, 0}, {1, 0}));
    EXPECT_TRUE(world_.OverlapBox({0, 0}, {100, 100}, 0).empty());
    EXPECT_TRUE(world_.BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 100).empty());
    ASSERT_TRUE(world_.SetBox(id, OrientedBox{{5, 0}, {1, 1}, 0}));
    EXPECT_TRUE(world_.Raycast({0, 0}, {1, 0}));
}

// ---------------------------------------------------------------------------------------------------------------
// Rays

TEST_F(PhysicsWorldTest, RaycastReportsTheClosestAndAllInDistanceOrder) {
    // Added out of distance order, so that a result in insertion order cannot pass for a sorted
    // one.
    const ColliderId far = AddBox({8, 0});
    const ColliderId near = AddBox({2, 0});
    const ColliderId middle = AddBox({5, 0});
    AddBox({5, 5});  // off the ray

    // The near box spans x from 1 to 3, so the ray travels from -0.5 to 1, a distance of 1.5. The
    // fraction is that distance over the ray's length, 1.5 / 20 = 0.075. The near box was the
    // second one added, hence owners_[1].
    const std::optional<RaycastHit> hit = world_.Raycast({-0.5f, 0.25f}, {1, 0}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->owner, &owners_[1]);
    EXPECT_EQ(hit->point, (Vec2{1.0f, 0.25f}));
    EXPECT_EQ(hit->normal, (Vec2{-1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(hit->distance, 1.5f);
    EXPECT_FLOAT_EQ(hit->fraction, 1.5f / 20.0f);

    const std::vector<RaycastHit> all = world_.RaycastAll({-0.5f, 0.25f}, {1, 0}, 20.0f);
    EXPECT_EQ(Ids(all), (std::vector<ColliderId>{near, middle, far}));
    EXPECT_EQ(Distances(all), (std::vector<float>{1.5f, 4.5f, 7.5f}));
}

TEST_F(PhysicsWorldTest, EqualDistancesAreOrderedByColliderId) {
    // Holds the first slot until the upper box has taken the second. Removing it lets the box
    // added last sort first, which separates id order from insertion order.
    const ColliderId placeholder = AddBox({100, 0});
    const ColliderId upper = AddBox({5, 0.5f});
    world_.Remove(placeholder);
    const ColliderId lower = AddBox({5, 0});  // added later, but takes the lower slot
    ASSERT_LT(lower, upper);

    // Both boxes have their near face at x = 4 and both contain y = 0.5, so the distances tie
    // exactly and the id alone decides.
    EXPECT_EQ(Ids(world_.RaycastAll({0, 0.5f}, {1, 0})), (std::vector<ColliderId>{lower, upper}));
    EXPECT_EQ(world_.Raycast({0, 0.5f}, {1, 0})->collider, lower);
    EXPECT_EQ(world_.BoxCast({0, 0.5f}, {0.5f, 0.5f}, 0, {1, 0}, 10)->collider, lower);
    EXPECT_EQ(Ids(world_.BoxCastAll({0, 0.5f}, {0.5f, 0.5f}, 0, {1, 0}, 10)), (std::vector<ColliderId>{lower, upper}));
}

TEST_F(PhysicsWorldTest, MasksSelectLayersIncludingTheLast) {
    const ColliderId near = AddBox({2, 0}, 3);
    const ColliderId far = AddBox({6, 0}, 31);
    struct MaskCase {
        LayerMask mask;
        std::optional<ColliderId> expected;
    };
    // The layer 3 box is nearer and wins whenever its bit is set. The shifts use unsigned literals
    // because bit 31 does not fit in a signed int.
    const std::vector<MaskCase> cases{
        {kAllLayers, near},
        {1u << 3, near},
        {1u << 31, far},
        {(1u << 31) | (1u << 5), far},
        {~(1u << 3), far},
        {1u << 4, std::nullopt},
        {0u, std::nullopt},
    };
    for (const MaskCase& c : cases) {
        const std::optional<RaycastHit> hit = world_.Raycast({0, 0}, {1, 0}, PhysicsWorld::kUnlimited, c.mask);
        // Stops the test on a mismatch, so that the expected id below is dereferenced only when
        // there is one.
        ASSERT_EQ(hit.has_value(), c.expected.has_value()) << std::hex << c.mask;
        if (hit) {
            EXPECT_EQ(hit->collider, *c.expected) << std::hex << c.mask;
        }
        // The probe spans x from -8 to 12 and covers both boxes, so the count is bit 3 plus bit 31
        // of the mask. For ~(1u << 3) that is 0 + 1 = 1. The shift binds tighter than the &, so no
        // inner parentheses are needed.
        EXPECT_EQ(world_.OverlapBox({2, 0}, {20, 20}, 0, c.mask).size(),
                  static_cast<std::size_t>(c.mask >> 3 & 1u) + (c.mask >> 31 & 1u))
            << std::hex << c.mask;
    }
}

TEST_F(PhysicsWorldTest, DisabledCollidersAreNeverHit) {
    const ColliderId near = AddBox({2, 0});
    const ColliderId far = AddBox({6, 0});
    ASSERT_TRUE(world_.SetEnabled(near, false));
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0})->collider, far);
    EXPECT_EQ(Ids(world_.RaycastAll({0, 0}, {1, 0})), (std::vector<ColliderId>{far}));
    EXPECT_EQ(Ids(world_.BoxCastAll({0, 0}, {1, 1}, 0, {1, 0}, 20)), (std::vector<ColliderId>{far}));
    EXPECT_EQ(Ids(world_.OverlapBox({2, 0}, {1, 1}, 0)), (std::vector<ColliderId>{}));
    ASSERT_TRUE(world_.SetEnabled(near, true));
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0})->collider, near);

    // Covers a collider that is disabled from the start, not switched off later. It sits on the y
    // axis, where the upward ray misses the other two boxes.
    ColliderDesc desc;
    desc.box = OrientedBox{{0, 5}, {1, 1}, 0};
    desc.enabled = false;
    world_.Add(desc);
    EXPECT_FALSE(world_.Raycast({0, 0}, {0, 1}));
}

TEST_F(PhysicsWorldTest, TriggersAreHitUnlessTheWorldIsToldOtherwise) {
    ColliderDesc desc;
    desc.box = OrientedBox{{2, 0}, {1, 1}, 0};
    desc.isTrigger = true;
    const ColliderId trigger = world_.Add(desc);
    const ColliderId solid = AddBox({6, 0});
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0})->collider, trigger);
    // This is a setting of the whole world and applies to the queries that follow. It stays off to
    // the end, so the last hit comes from the collider no longer being a trigger.
    world_.SetQueriesHitTriggers(false);
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0})->collider, solid);
    EXPECT_TRUE(world_.OverlapBox({2, 0}, {1, 1}, 0).empty());
    ASSERT_TRUE(world_.SetTrigger(trigger, false));
    EXPECT_EQ(world_.Raycast({0, 0}, {1, 0})->collider, trigger);
}

TEST_F(PhysicsWorldTest, RayStartingInsideAColliderSkipsItForTheNext) {
    AddBox({0, 0});
    const ColliderId next = AddBox({5, 0});
    // The start lies inside the first box, which spans -1 to 1, and its far side is not reported
    // either. The next face is at 4, giving 4 - 0.5 = 3.5. Box casts differ: they report a
    // starting overlap at distance 0.
    const std::optional<RaycastHit> hit = world_.Raycast({0.5f, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, next);
    EXPECT_FLOAT_EQ(hit->distance, 3.5f);
}

TEST_F(PhysicsWorldTest, DirectionLengthDoesNotScaleDistances) {
    AddBox({5, 0});
    // The direction is normalised first, so the distance is 4 and not 4 / 0.25 = 16, and the
    // fraction is 4 / 8. A zero direction cannot be normalised, and for rays it means no hit.
    const std::optional<RaycastHit> hit = world_.Raycast({0, 0}, {0.25f, 0}, 8.0f);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.0f);
    EXPECT_FLOAT_EQ(hit->fraction, 0.5f);
    EXPECT_FLOAT_EQ(world_.Raycast({0, 0}, {30, 0})->fraction, 0.0f) << "unlimited rays report fraction 0";
    EXPECT_FALSE(world_.Raycast({0, 0}, {0, 0}));
    EXPECT_TRUE(world_.RaycastAll({0, 0}, {0, 0}).empty());
}

// ---------------------------------------------------------------------------------------------------------------
// Box casts and overlaps

TEST_F(PhysicsWorldTest, BoxCastTakesAFullSizeAndReportsTheFirstContact) {
    const ColliderId target = AddBox({0, 0});
    AddBox({6, 0});
    // A size of 1 reaches 0.5 from the centre, so contact comes after (-1 - 0.5) - (-5) = 3.5. The
    // probe covers y from 0.3 to 1.3 and the target ends at 1, so the contact point is the middle
    // of the shared stretch, (0.3 + 1) / 2 = 0.65. A negative size counts by its magnitude.
    for (Vec2 size : {Vec2{1, 1}, Vec2{-1, 1}}) {
        const std::optional<RaycastHit> hit = world_.BoxCast({-5, 0.8f}, size, 0, {1, 0}, 7.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, target);
        EXPECT_EQ(hit->owner, &owners_[0]);
        EXPECT_FLOAT_EQ(hit->distance, 3.5f);
        EXPECT_FLOAT_EQ(hit->fraction, 0.5f);
        EXPECT_NEAR(hit->point.x, -1.0f, kTolerance);
        EXPECT_NEAR(hit->point.y, 0.65f, kTolerance);
        EXPECT_EQ(hit->normal, (Vec2{-1.0f, 0.0f}));
    }
    EXPECT_FALSE(world_.BoxCast({-5, 0}, {1, 1}, 0, {1, 0}, 3.4f));
    EXPECT_FLOAT_EQ(world_.BoxCast({-5, 0}, {1, 1}, 0, {1, 0}, PhysicsWorld::kUnlimited)->distance, 3.5f);
}

TEST_F(PhysicsWorldTest, BoxCastGrazingACornerIsNotDroppedByTheBroadPhase) {
    AddBox({0, 0});
    // The probe's lower edge runs at 1.5 - 0.5 = 1, level with the target's top, so they meet at
    // exactly one corner and that counts as a hit. At 1.51 the gap is 0.01 and the cast misses.
    const std::optional<RaycastHit> hit = world_.BoxCast({-5, 1.5f}, {1, 1}, 0, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 3.5f);
    EXPECT_EQ(hit->point, (Vec2{-1.0f, 1.0f}));
    EXPECT_FALSE(world_.BoxCast({-5, 1.51f}, {1, 1}, 0, {1, 0}, 10));
}

TEST_F(PhysicsWorldTest, TurnedCastBoxMeetsATurnedCollider) {
    const ColliderId diamond = AddBox({0, 0}, 0, {1, 1}, 45);
    // Probe, collider and travel are all turned by 45 degrees, so two flat faces meet head on. The
    // centres are 5 * sqrt(2) apart, less the half sizes 1 and 0.5, which leaves about 5.571. The
    // contact lies one unit from the origin along the diagonal.
    const std::optional<RaycastHit> hit = world_.BoxCast({-5, -5}, {1, 1}, 45, {1, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, diamond);
    EXPECT_NEAR(hit->distance, 5.0f * std::sqrt(2.0f) - 1.5f, kTolerance);
    EXPECT_NEAR(hit->point.x, -std::sqrt(0.5f), kTolerance);
    EXPECT_NEAR(hit->point.y, -std::sqrt(0.5f), kTolerance);
}

TEST_F(PhysicsWorldTest, BoxCastAllPutsStartingOverlapsFirstAtZero) {
    const ColliderId ahead = AddBox({6, 0});
    const ColliderId under = AddBox({0, 0});
    const ColliderId beside = AddBox({1.5f, 0});
    AddBox({0, 2.5f});  // touching the probe's top only: not overlapping, and the sweep moves along it
    // The probe spans -1.5 to 1.5, so the boxes at 0 and 1.5 overlap it at the start and tie at
    // zero, ordered by id. The one ahead has its face at 5 and is met after 5 - 1.5 = 3.5,
    // although it was added first.
    const std::vector<RaycastHit> hits = world_.BoxCastAll({0, 0}, {3, 3}, 0, {1, 0}, 10);
    EXPECT_EQ(Ids(hits), (std::vector<ColliderId>{under, beside, ahead}));
    EXPECT_EQ(Distances(hits), (std::vector<float>{0.0f, 0.0f, 3.5f}));
    EXPECT_FLOAT_EQ(hits[0].fraction, 0.0f);
}

TEST_F(PhysicsWorldTest, ZeroTravelCastsAreOverlapTests) {
    const ColliderId a = AddBox({0, 0});
    const ColliderId b = AddBox({1, 1});
    AddBox({2.5f, 0});  // touching only
    AddBox({9, 0});     // would be hit by a moving cast
    const std::vector<ColliderId> expected{a, b};
    // Travel is zero either through the distance or through the direction, and both forms must
    // agree with OverlapBox. The probe spans x from 0.5 to 1.5, and the third box begins at 1.5,
    // so they share an edge but no area.
    EXPECT_EQ(Ids(world_.BoxCastAll({1, 0}, {1, 1}, 0, {1, 0}, 0)), expected);
    EXPECT_EQ(Ids(world_.BoxCastAll({1, 0}, {1, 1}, 0, {0, 0}, 10)), expected);
    EXPECT_EQ(Ids(world_.OverlapBox({1, 0}, {1, 1}, 0)), expected);
    for (const RaycastHit& hit : world_.BoxCastAll({1, 0}, {1, 1}, 0, {0, 0}, 10)) {
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_EQ(hit.fraction, 0.0f);
    }
    EXPECT_EQ(world_.BoxCast({1, 0}, {1, 1}, 0, {0, 0}, 10)->collider, a);
    EXPECT_FALSE(world_.BoxCast({9, 5}, {1, 1}, 0, {0, 0}, 10));
}

TEST_F(PhysicsWorldTest, OverlapBoxHonoursRotationAndPoints) {
    // The diamond's bounds reach sqrt(2), about 1.414, on each axis. The first probe's nearest
    // corner, (1.4, 1.4), is inside those bounds but about 1.98 from the centre along the
    // diagonal, where the face is at 1.
    const ColliderId diamond = AddBox({0, 0}, 0, {1, 1}, 45);
    const ColliderId square = AddBox({3, 0});
    // Within the diamond's bounds but off its face.
    EXPECT_EQ(Ids(world_.OverlapBox({1.9f, 1.9f}, {1, 1}, 0)), (std::vector<ColliderId>{}));
    // Turned by 45 degrees, the probe reaches 1.5 + 0.707 = 2.207 and enters the square, which
    // starts at 2. Unturned it would end at exactly 2 and merely touch.
    EXPECT_EQ(Ids(world_.OverlapBox({1.5f, 0}, {1, 1}, 45)), (std::vector<ColliderId>{diamond, square}));
    // A zero size makes the probe a point, which overlaps a box when strictly inside it; the next
    // check puts it on the square's right face, x = 4.
    EXPECT_EQ(Ids(world_.OverlapBox({3.5f, 0.5f}, {0, 0}, 0)), (std::vector<ColliderId>{square}));
    EXPECT_EQ(Ids(world_.OverlapBox({4, 0}, {0, 0}, 0)), (std::vector<ColliderId>{})) << "a point on the surface";
}

}  // namespace
}  // namespace platform
