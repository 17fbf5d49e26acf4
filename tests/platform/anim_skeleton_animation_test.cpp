/*
 * Runs the skeleton animation component inside a real engine whose backend only records. The
 * fixture builds the scene, and its listener notes each event with the number of the step in which
 * it fired. Tests start an animation or change the component, advance whole frames with Step, then
 * read the notes, a bone position or the triangle count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anim_test_support.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "support/fake_backend.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

/// An engine that renders every frame into a recording renderer, with a camera and one animated arm.
class AnimSkeletonAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<testing_support::FakeBackend>();
        // Keep the raw pointer before the move below; afterwards the local owner is empty and the
        // backend belongs to the engine's options.
        backend = recording.get();
        EngineOptions options;
        options.backend = std::move(recording);
        engine = std::make_unique<Engine>(std::move(options));
        engine->CreateGameObject("camera")->AddComponent<Camera>();
        rig = anim_test::LoadArmRig();
        ASSERT_TRUE(rig);
        fighter = engine->CreateGameObject("fighter");
        arm = fighter->AddComponent<SkeletonAnimation>(rig);
        AnimationListener listener;
        listener.onEvent = [this](int, std::string_view, std::string_view event, const EventPayload&) {
            // Copies the name into a string, since a view need not outlive the callback.
            heard.push_back(std::to_string(steps) + " " + std::string(event));
        };
        arm->AddListener(listener);
    }

    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the engine runs, so an event in the first frame is noted as 1, not 0.
            ++steps;
            engine->Step();
        }
    }

    testing_support::FakeBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<const RigData> rig;
    GameObject* fighter = nullptr;
    SkeletonAnimation* arm = nullptr;
    int steps = 0;
    std::vector<std::string> heard;
};

// Hit lies 0.2 seconds into the attack. With steps of 1/30 second the sixth lands exactly on it,
// so rounding must not push the event to a seventh.
TEST_F(AnimSkeletonAnimation, HitFiresOnTheSixthEngineFrame) {
    ASSERT_TRUE(arm->SetAnimation(0, "attack_1", false));
    EXPECT_EQ(arm->AnimationName(), "attack_1");
    Step(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Swing", "6 Hit"}));
}

TEST_F(AnimSkeletonAnimation, FollowsTheEngineTimeScale) {
    // Half speed needs twice the frames, so Hit moves from step 6 to step 12.
    engine->SetTimeScale(0.5f);
    ASSERT_TRUE(arm->SetAnimation(0, "attack_1", false));
    Step(12);
    EXPECT_EQ(heard.back(), "12 Hit");
}

TEST_F(AnimSkeletonAnimation, DisabledComponentHoldsStill) {
    ASSERT_TRUE(arm->SetAnimation(0, "attack_1", false));
    arm->SetEnabled(false);
    Step(10);
    EXPECT_TRUE(heard.empty());
    // Exact comparison is fine, as no time may be added at all.
    EXPECT_EQ(arm->State().TrackTime(0), 0.0);
}

TEST_F(AnimSkeletonAnimation, BonesHangFromTheObjectTransform) {
    fighter->transform().localPosition = {100, 50, 0};
    fighter->transform().localScale = {-1, 1, 1};
    Step(1);
    const auto hand = arm->BoneWorldPosition("hand");
    ASSERT_TRUE(hand);
    // The hand sits 18 units along x in the setup pose. The mirrored scale turns that into -18,
    // and 100 - 18 = 82.
    EXPECT_NEAR(hand->x, 82.0f, 1e-4f);
    EXPECT_NEAR(hand->y, 50.0f, 1e-4f);
    EXPECT_FALSE(arm->BoneWorldPosition("tail"));
}

TEST_F(AnimSkeletonAnimation, SetupPoseAndSkinsGoThroughTheComponent) {
    ASSERT_TRUE(arm->SetAnimation(0, "attack_1", false));
    Step(6);
    arm->State().ClearTracks();
    arm->SetToSetupPose();
    // Read without another Step, so the setup pose must take effect at once.
    EXPECT_NEAR(arm->BoneWorldPosition("hand")->x, 18.0f, 1e-4f);
    EXPECT_TRUE(arm->SetSkin("power"));
    EXPECT_EQ(arm->SkinName(), "power");
}

TEST_F(AnimSkeletonAnimation, DrawsThroughTheMainCameraWithItsTint) {
    Step(1);
    EXPECT_GT(backend->renderer.TriangleCount(), 0);
    arm->SetTint(Color::Clear());
    Step(1);
    // The earlier frame did draw, so zero here also relies on the count covering only the latest
    // frame.
    EXPECT_EQ(backend->renderer.TriangleCount(), 0) << "an invisible tint draws nothing";
}

TEST_F(AnimSkeletonAnimation, MissingRigLogsAndDrawsNothing) {
    // Hides the working arm, whose triangles would otherwise spoil the zero counts below.
    fighter->SetActive(false);
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    auto* empty = engine->CreateGameObject("ghost")->AddComponent<SkeletonAnimation>(nullptr);
    // The null rig is reported once, when the component is added; later calls must simply do
    // nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(empty->SetAnimation(0, "attack_1", false));
    EXPECT_EQ(empty->AnimationName(), "");
    for (int frame = 0; frame < 2; ++frame) {
        Step(1);
        EXPECT_EQ(backend->renderer.TriangleCount(), 0) << "frame " << frame;
    }
}

}  // namespace
}  // namespace platform
