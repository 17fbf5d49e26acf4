/*
 * Checks how BoxCollider2D mirrors a game object's transform, layer and state into a PhysicsWorld.
 * Each test builds objects in a headless engine, lets their colliders register with the fixture's
 * own world, and then looks at the result from outside, mostly by casting rays. The world keeps a
 * copy of each box, so a change to an object is seen by queries only after SyncTransform or an
 * engine step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/engine/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/test_engine.hpp"

namespace platform {
namespace {

constexpr float kTolerance = 1e-5f;

class PhysicsBoxColliderTest : public ::testing::Test {
protected:
    // Declared before the engine so that it outlives every collider, as the engine's own world does.
    PhysicsWorld world;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();

    // Adding the component already registers a box, so the new size needs a sync before rays can
    // meet it.
    BoxCollider2D* AddCollider(GameObject* go, Vec2 size = {1, 1}) {
        auto* collider = go->AddComponent<BoxCollider2D>(world);
        collider->size = size;
        collider->SyncTransform();
        return collider;
    }

    // Starts at x = -20, left of all the boxes in these tests, so a hit is on the box's left side.
    std::optional<RaycastHit> RayRight(float y, LayerMask mask = kAllLayers) const {
        return world.Raycast({-20, y}, {1, 0}, PhysicsWorld::kUnlimited, mask);
    }
};

TEST_F(PhysicsBoxColliderTest, RegistersWhileActiveAndEnabledWithItselfAsOwner) {
    GameObject* go = engine->CreateGameObject("body");
    BoxCollider2D* collider = AddCollider(go);
    EXPECT_EQ(world.Count(), 1u);
    std::optional<RaycastHit> hit = RayRight(0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->owner, collider);
    EXPECT_EQ(hit->collider, collider->Id());

    collider->SetEnabled(false);
    EXPECT_EQ(world.Count(), 0u);
    EXPECT_FALSE(RayRight(0));
    // A disabled collider gives up its id as well, so an id must not be kept across a disable.
    EXPECT_FALSE(collider->Id());
    collider->SetEnabled(true);
    EXPECT_TRUE(RayRight(0));

    go->SetActive(false);
    EXPECT_FALSE(RayRight(0));
    go->SetActive(true);
    EXPECT_TRUE(RayRight(0));

    engine->Destroy(go);
    // The removal is checked only after a step, which gives the engine the chance to carry out the
    // Destroy.
    engine->Step();
    EXPECT_EQ(world.Count(), 0u);
    EXPECT_FALSE(RayRight(0));
}

TEST_F(PhysicsBoxColliderTest, BoxTakesPositionOffsetRotationAndScaleFromTheTransform) {
    GameObject* go = engine->CreateGameObject("body");
    // The offset is scaled, then turned, then moved: 0.5 * 2 = 1 along x, turned by 90 degrees to
    // (0, 1), plus (3, 2) gives the centre (3, 3). Half extents are scaled but not turned: 1 * 2 /
    // 2 = 1 and 3 * 1 / 2 = 1.5.
    go->transform().localPosition = {3, 2, 0};
    go->transform().localRotation = 90;
    go->transform().localScale = {2, 1, 1};
    BoxCollider2D* collider = go->AddComponent<BoxCollider2D>(world);
    collider->size = {1, 3};
    collider->offset = {0.5f, 0};
    collider->SyncTransform();

    const OrientedBox& box = collider->WorldBox();
    EXPECT_NEAR(box.center.x, 3.0f, kTolerance);
    EXPECT_NEAR(box.center.y, 3.0f, kTolerance);
    EXPECT_EQ(box.halfExtents, (Vec2{1.0f, 1.5f}));
    EXPECT_EQ(box.angleDegrees, 90.0f);
    // Turned a quarter, the box spans x 1.5..4.5 and y 2..4.
    const std::optional<RaycastHit> hit = RayRight(3.5f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 1.5f, kTolerance);
    EXPECT_FALSE(RayRight(4.5f));
}

TEST_F(PhysicsBoxColliderTest, MirroredScaleFlipsTheOffsetButNotTheSize) {
    GameObject* go = engine->CreateGameObject("body");
    // The sign acts on the offset, 1 * -2 = -2, while the half width stays positive at 1. The left
    // side is therefore at -3.
    go->transform().localScale = {-2, 1, 1};
    BoxCollider2D* collider = go->AddComponent<BoxCollider2D>(world);
    collider->size = {1, 3};
    collider->offset = {1, 0};
    collider->SyncTransform();
    EXPECT_NEAR(collider->WorldBox().center.x, -2.0f, kTolerance);
    EXPECT_EQ(collider->WorldBox().halfExtents, (Vec2{1.0f, 1.5f}));
    const std::optional<RaycastHit> hit = RayRight(0);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, -3.0f, kTolerance);
}

TEST_F(PhysicsBoxColliderTest, ChildFollowsItsParentsTransform) {
    GameObject* parent = engine->CreateGameObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = 90;
    GameObject* child = engine->CreateGameObject("hitbox", parent);
    child->transform().localPosition = {2, 0, 0};
    AddCollider(child);
    // The parent's turn carries the child to (10, 2). Its box is one unit high and starts at y =
    // 1.5, which is 6.5 above the ray's origin.
    const std::optional<RaycastHit> hit = world.Raycast({10, -5}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.5f, kTolerance);
}

TEST_F(PhysicsBoxColliderTest, MovesAtLateUpdateOrWhenSyncedByHand) {
    GameObject* go = engine->CreateGameObject("body");
    AddCollider(go);
    go->transform().localPosition = {0, 10, 0};
    EXPECT_TRUE(RayRight(0)) << "the world still has last frame's box";
    engine->Step();
    EXPECT_FALSE(RayRight(0));
    EXPECT_TRUE(RayRight(10));

    go->transform().localPosition = {0, -10, 0};
    go->GetComponent<BoxCollider2D>()->SyncTransform();
    EXPECT_TRUE(RayRight(-10));
}

TEST_F(PhysicsBoxColliderTest, LayerAndTriggerChangesReachTheWorldAtTheNextSync) {
    GameObject* go = engine->CreateGameObject("body");
    go->SetLayer(5);
    BoxCollider2D* collider = AddCollider(go);
    EXPECT_TRUE(RayRight(0, 1u << 5));
    EXPECT_FALSE(RayRight(0, 1u << 0));

    // Neither change is synced by hand; the step below has to deliver both.
    go->SetLayer(9);
    collider->isTrigger = true;
    world.SetQueriesHitTriggers(false);
    engine->Step();
    EXPECT_FALSE(RayRight(0, 1u << 9));
    world.SetQueriesHitTriggers(true);
    // The hit on layer 9 shows that the miss above came from the trigger setting and not from a
    // stale layer.
    EXPECT_TRUE(RayRight(0, 1u << 9));
    EXPECT_FALSE(RayRight(0, 1u << 5));
}

}  // namespace
}  // namespace platform
