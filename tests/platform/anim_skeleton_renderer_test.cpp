/*
 * Draws a posed arm rig into a recording target and checks the triangles and colours that come
 * out. The fixture loads the rig anew for each test; a test may change the pose or the skin, then
 * draws and inspects the one recorded batch. Expected positions follow from the rig's setup pose,
 * with the forearm starting at x = 10 and the hand at x = 18.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "anim_test_support.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "support/recording_renderer.hpp"

namespace platform {
namespace {

using testing_support::RecordingRenderer;
using Batch = RecordingRenderer::DrawCall;

// Vertex layout of the arm rig in the base skin: the upper arm's outline band (4 inner + 4 outer),
// then the fills of upper arm (4), forearm (4), glove (6) and hair (3).
constexpr int kUpperFill = 8;
constexpr int kForearmFill = 12;
// The glove's six vertices take 16 to 21 and the hair's three take 22 to 24, which makes 25 in
// all.
constexpr int kGloveFill = 16;
// Fills 40 + 24 + 5 + 4, plus the 10x4 upper arm's 0.5 wide band, 11x5 - 10x4.
constexpr float kDrawnArea = 73.0f + 15.0f;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class AnimSkeletonRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        const auto rig = anim_test::LoadArmRig();
        // A fatal failure here makes gtest skip the test body, so no test runs with a null
        // skeleton.
        ASSERT_TRUE(rig);
        skeleton = std::make_unique<Skeleton>(rig);
    }

    // The result refers into target.draws and is good only until the next call clears that list.
    const Batch& DrawOnce(const Affine2D& worldToCanvas = {}, Color tint = Color::White()) {
        target.draws.clear();
        renderer.Draw(target, *skeleton, worldToCanvas, tint);
        EXPECT_EQ(target.draws.size(), 1u);
        return target.draws.front();
    }

    std::unique_ptr<Skeleton> skeleton;
    SkeletonRenderer renderer;
    RecordingRenderer target;
};

TEST_F(AnimSkeletonRenderer, DrawsEveryPartAsOneBatchWithOutlinesBeforeFills) {
    const auto& batch = DrawOnce();
    ASSERT_EQ(batch.vertices.size(), 25u);
    // Triangles per part: 8 in the outline band, 2 for each arm quad, 4 for the six-cornered glove
    // and 1 for the hair.
    ASSERT_EQ(batch.indices.size(), 3u * (8 + 2 + 2 + 4 + 1));
    EXPECT_EQ(batch.texture, kNoTexture);
    EXPECT_EQ(batch.blend, BlendMode::Alpha);
    for (const int index : batch.indices) {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 25);
    }
    EXPECT_NEAR(batch.CoveredArea(), kDrawnArea, 1e-3f) << "every part tiled once, offsets right";

    const Color outline = Color::Hex(0x101018);
    for (int v = 0; v < kUpperFill; ++v) ExpectColor(batch.vertices[static_cast<std::size_t>(v)].color, outline);
    const Color skin = Color::Hex(0xf0c8a0);
    ExpectColor(batch.vertices[kUpperFill].color, skin);
    ExpectColor(batch.vertices[kUpperFill + 1].color, {skin.r * 0.5f, skin.g * 0.5f, skin.b * 0.5f, 1.0f});
    EXPECT_EQ(batch.vertices[kUpperFill].position, Vec2(0, -2));
    EXPECT_EQ(batch.vertices[kUpperFill + 4].position, Vec2(10, -1.5f)) << "forearm rides its bone";
}

TEST_F(AnimSkeletonRenderer, FollowsThePoseAndTheCanvasTransform) {
    skeleton->Local(skeleton->FindBone("upper_arm").value()).rotation = 90;
    skeleton->UpdateWorldTransforms();
    // Scaling applies first: the raised hand at (0, 18) becomes (0, -180), then the shift gives
    // (640, 180).
    const Affine2D toCanvas = Affine2D::Translation({640, 360}) * Affine2D::Scale({10, -10});
    const auto& batch = DrawOnce(toCanvas);
    const Vec2 hand = batch.vertices[kGloveFill].position;
    EXPECT_NEAR(hand.x, 640.0f, 1e-3f);
    EXPECT_NEAR(hand.y, 180.0f, 1e-3f) << "world y up becomes canvas y down";
    EXPECT_NEAR(batch.CoveredArea(), kDrawnArea * 100.0f, 0.1f);
}

TEST_F(AnimSkeletonRenderer, SkinRecoloursHidesAndScalesParts) {
    ASSERT_TRUE(skeleton->SetSkin("power"));
    const auto& batch = DrawOnce();
    ASSERT_EQ(batch.vertices.size(), 22u) << "the hair is hidden";
    ExpectColor(batch.vertices[kForearmFill].color, Color::Hex(0xc03030));
    ExpectColor(batch.vertices[0].color, SkinData{}.outline);  // this skin gives no outline colour
    EXPECT_EQ(batch.vertices[kGloveFill + 1].position, Vec2(24, 0)) << "glove (3, 0) doubled from the hand at 18";
    // Doubling both axes makes the glove 5 * 4 = 20, so the total is 88 - 4 + 15 = 99.
    EXPECT_NEAR(batch.CoveredArea(), kDrawnArea - 4.0f + 15.0f, 1e-3f) << "glove area 5 becomes 20";
}

TEST_F(AnimSkeletonRenderer, TintMultipliesColoursAndAlpha) {
    const Color skin = Color::Hex(0xf0c8a0);
    const auto& batch = DrawOnce({}, {0.5f, 1.0f, 1.0f, 0.25f});
    ExpectColor(batch.vertices[kUpperFill].color, {skin.r * 0.5f, skin.g, skin.b, 0.25f});
    ExpectColor(batch.vertices[0].color, Color::Hex(0x101018) * Color(0.5f, 1.0f, 1.0f, 0.25f));
}

TEST_F(AnimSkeletonRenderer, InvisibleTintDrawsNothing) {
    // DrawOnce is no use here because it expects exactly one batch.
    renderer.Draw(target, *skeleton, {}, Color::Clear());
    EXPECT_TRUE(target.draws.empty());
}

TEST_F(AnimSkeletonRenderer, RedrawingGivesTheSameBatch) {
    // A copy, since the second DrawOnce clears the list the first batch lives in. Vertices left in
    // the renderer from the first draw would make the second batch larger.
    const auto first = DrawOnce();
    const auto& second = DrawOnce();
    ASSERT_EQ(second.vertices.size(), first.vertices.size());
    EXPECT_EQ(second.indices, first.indices);
}

}  // namespace
}  // namespace platform
