// Tweens of engine objects: frame step, time scale, kill by target, destroyed targets.
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "support/test_engine.hpp"

namespace platform {
namespace {

// The engine is declared before go because go's initializer uses it, and members are initialized
// in declaration order.
class EngineTweenTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    GameObject* go = engine->CreateGameObject("panel");
};

TEST_F(EngineTweenTest, MoveReachesItsTargetInTheFrameItsDurationEnds) {
    bool done = false;
    // 0.3 s is 9 frames at 30 per second. Linear easing makes the halfway figures easy to predict:
    // after 8 frames x is 3 * 8 / 9, about 2.67.
    TweenMove(engine->Tweens(), *go, {3, 6, 0}, 0.3f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    for (int i = 0; i < 8; ++i) engine->Step();
    EXPECT_FALSE(done);
    EXPECT_NEAR(go->transform().Position().x, 3.0f * 8 / 9, 1e-4);
    engine->Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform().Position(), Vec3(3, 6, 0));
}

TEST_F(EngineTweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    TweenScale(engine->Tweens(), *go, {2, 2, 1}, 0.1f);
    GameObject* menu = engine->CreateGameObject("menu");
    // SetUpdate(true) makes this tween ignore the time scale. Both tweens last 3 frames, so the 5
    // steps below would finish either one if its clock were running.
    TweenRotate(engine->Tweens(), *menu, 90, 0.1f).SetUpdate(true);
    engine->SetTimeScale(0);
    for (int i = 0; i < 5; ++i) engine->Step();
    EXPECT_EQ(go->transform().localScale, Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(menu->transform().localRotation, 90);
}

TEST_F(EngineTweenTest, KillByTargetAndDestroyedTargetsStopSafely) {
    GameObject* other = engine->CreateGameObject("other");
    TweenLocalMove(engine->Tweens(), *go, {10, 0, 0}, 1.0f);
    TweenScale(engine->Tweens(), *go, {3, 3, 1}, 1.0f);
    TweenLocalMove(engine->Tweens(), *other, {10, 0, 0}, 1.0f);
    // Kills by target, not by tween: the move and the scale on go are both counted, while the
    // tween on other stays active.
    EXPECT_EQ(engine->Tweens().KillTarget(go->Handle().Key()), 2);
    engine->Destroy(other);
    engine->Step();  // destroyed at the end of this frame
    engine->Step();  // the next advance finds the target gone and drops the tween
    EXPECT_EQ(engine->Tweens().ActiveCount(), 0u);
    // No frame ran before the kill, so go is still at its start. Killing a tween does not jump it
    // to its end value.
    EXPECT_EQ(go->transform().localPosition, Vec3(0, 0, 0));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(UiTweenTest, FadesAndTextRevealReachTheirEnds) {
    auto engine = testing_support::MakeHeadlessEngine();
    GameObject* panel = engine->CreateGameObject("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* label = panel->AddComponent<Text>();
    label->color.a = 0.0f;
    TweenFade(engine->Tweens(), *group, 0.0f, 0.2f);
    // The cast selects the fade that works on any Graphic, here the label's colour alpha.
    TweenFade(engine->Tweens(), static_cast<Graphic&>(*label), 1.0f, 0.2f);
    TweenText(engine->Tweens(), *label, "READY", 0.5f).SetEase(Ease::Linear);
    // 6 frames are 0.2 s, just enough to complete both fades. The text needs 15 frames for 5
    // letters, so 6 / 15 of them, 2 letters, are showing.
    for (int i = 0; i < 6; ++i) engine->Step();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    EXPECT_EQ(label->text, "RE");
    for (int i = 0; i < 9; ++i) engine->Step();
    EXPECT_EQ(label->text, "READY");
}

}  // namespace
}  // namespace platform
