/*
 * Poses the bones of a small arm rig and checks where they end up, how skins are switched and what
 * two skeletons share. The tests edit local poses or the root transform, call
 * UpdateWorldTransforms and then read world positions; without that call the old positions remain.
 * The unbent arm puts the forearm at x = 10 and the hand 8 further on, at x = 18, and the expected
 * points build on these lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "anim_test_support.hpp"
#include "platform/anim/skeleton.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

class AnimSkeleton : public ::testing::Test {
protected:
    void SetUp() override {
        rig = anim_test::LoadArmRig();
        ASSERT_TRUE(rig);
        skeleton = std::make_unique<Skeleton>(rig);
    }

    // A misspelt name gives -1 instead of throwing, as value() would.
    int Bone(const char* name) const { return skeleton->FindBone(name).value_or(-1); }

    std::shared_ptr<const RigData> rig;
    std::unique_ptr<Skeleton> skeleton;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(AnimSkeleton, StartsInSetupPoseWithWorldTransformsReady) {
    ExpectNear(skeleton->BoneWorldPosition(Bone("forearm")), {10, 0});
    ExpectNear(skeleton->BoneWorldPosition(Bone("hand")), {18, 0});
    EXPECT_EQ(skeleton->SkinName(), "base");
    EXPECT_EQ(skeleton->BoneCount(), 4);
    EXPECT_FALSE(skeleton->FindBone("tail"));
}

struct WorldCase {
    // Also the test's name suffix, so it must be unique and hold only characters gtest accepts in
    // names.
    const char* label;
    // Fields run x, y, rotation in degrees, scaleX, scaleY; {} leaves the upper arm at its setup
    // pose.
    BonePose upperArm;
    float forearmRotation;
    Affine2D root;
    Vec2 hand;
    Vec2 handTip;  ///< (1, 0) in hand space, to see the hand's own orientation
};

class AnimSkeletonWorld : public AnimSkeleton, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(AnimSkeletonWorld, ChildrenFollowParentsIncludingMirrors) {
    const WorldCase& c = GetParam();
    skeleton->Local(Bone("upper_arm")) = c.upperArm;
    // Only the rotation is replaced, as the forearm's x of 10 holds it at the elbow.
    skeleton->Local(Bone("forearm")).rotation = c.forearmRotation;
    skeleton->SetRootTransform(c.root);
    skeleton->UpdateWorldTransforms();
    ExpectNear(skeleton->BoneWorldPosition(Bone("hand")), c.hand);
    ExpectNear(skeleton->BoneWorld(Bone("hand")).Apply({1, 0}), c.handTip);
}

// For RootFacesLeft, the bent elbow puts the hand at (10, 8); mirroring x gives (-10, 8) and the
// shift by (100, 50) gives (90, 58).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimSkeletonWorld,
    ::testing::Values(
        WorldCase{"Straight", {}, 0, {}, {18, 0}, {19, 0}},
        WorldCase{"ShoulderRaised", {0, 0, 90, 1, 1}, 0, {}, {0, 18}, {0, 19}},
        WorldCase{"ElbowBent", {}, 90, {}, {10, 8}, {10, 9}},
        WorldCase{"ShoulderMoved", {2, 3, 0, 1, 1}, 0, {}, {20, 3}, {21, 3}},
        WorldCase{"ArmScaled", {0, 0, 0, 2, 1}, 0, {}, {36, 0}, {38, 0}},
        WorldCase{"ArmMirroredBendsTheOtherWay", {0, 0, 0, -1, 1}, 90, {}, {-10, 8}, {-10, 9}},
        WorldCase{"ArmFlippedVertically", {0, 0, 0, 1, -1}, 90, {}, {10, -8}, {10, -9}},
        WorldCase{"RootFacesLeft", {}, 90, Affine2D::TRS({100, 50}, 0, {-1, 1}), {90, 58}, {90, 59}},
        WorldCase{"RootRotated", {}, 0, Affine2D::TRS({0, 0}, 90, {1, 1}), {0, 18}, {0, 19}}),
    [](const ::testing::TestParamInfo<WorldCase>& info) { return std::string(info.param.label); });

TEST_F(AnimSkeleton, WorldTransformsWaitForUpdate) {
    skeleton->Local(Bone("upper_arm")).rotation = 90;
    ExpectNear(skeleton->BoneWorldPosition(Bone("hand")), {18, 0});
    skeleton->UpdateWorldTransforms();
    ExpectNear(skeleton->BoneWorldPosition(Bone("hand")), {0, 18});
}

TEST_F(AnimSkeleton, SetToSetupPoseRestoresBonesButKeepsSkinAndRoot) {
    ASSERT_TRUE(skeleton->SetSkin("power"));
    skeleton->SetRootTransform(Affine2D::Translation({5, 0}));
    skeleton->Local(Bone("forearm")) = {1, 2, 30, -1, 3};
    skeleton->SetToSetupPose();
    const BonePose& forearm = skeleton->Local(Bone("forearm"));
    EXPECT_EQ(forearm.x, 10.0f);
    EXPECT_EQ(forearm.y, 0.0f);
    EXPECT_EQ(forearm.rotation, 0.0f);
    EXPECT_EQ(forearm.scaleX, 1.0f);
    EXPECT_EQ(forearm.scaleY, 1.0f);
    EXPECT_EQ(skeleton->SkinName(), "power");
    skeleton->UpdateWorldTransforms();
    // The hand's 18 plus the root's shift of 5. Had the root been reset too, this would be 18.
    ExpectNear(skeleton->BoneWorldPosition(Bone("hand")), {23, 0});
}

TEST_F(AnimSkeleton, SkinsSwapByNameAndUnknownNamesChangeNothing) {
    testing_support::LogCapture log;
    // Bound before any SetSkin call, so the list has to show messages logged later.
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    EXPECT_TRUE(skeleton->SetSkin("power"));
    EXPECT_EQ(skeleton->SkinName(), "power");
    EXPECT_EQ(skeleton->Skin().slotColors[1], Color::Hex(0xc03030));
    EXPECT_FALSE(skeleton->SetSkin("golden"));
    EXPECT_EQ(skeleton->SkinName(), "power");
    // One error for two calls: the successful switch must log none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rig 'arm'"), std::string::npos);
    EXPECT_NE(errors[0].find("'golden'"), std::string::npos);
}

TEST_F(AnimSkeleton, SkeletonsOfOneRigPoseIndependently) {
    Skeleton other(rig);
    skeleton->Local(Bone("upper_arm")).rotation = 45;
    EXPECT_EQ(other.Local(Bone("upper_arm")).rotation, 0.0f);
    // Both point at the same RigData, so a pose must live in the skeleton, not the rig.
    EXPECT_EQ(&other.Rig(), &skeleton->Rig());
}

}  // namespace
}  // namespace platform
