/*
 * Checks how a camera shake offsets an object, fades and puts the object back, first on a bare
 * shaker and then through the camera rig. Starting a shake sets a duration and a strength; each
 * engine step then displaces the object by at most the current strength and lowers both values in
 * game time, until a final step restores the resting place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/camera_shake.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = testing_support::MakeHeadlessEngine();
        GameObject* lens = engine->CreateGameObject("Lens");
        // A resting place away from zero tells a true restore from a reset to the origin. It is
        // set before the shaker is added, which records it as originalPos.
        lens->transform().localPosition = Vec3(3, 4, 0);
        shake = lens->AddComponent<CameraShake>();
    }
    Transform& Shaken() { return shake->gameObject().transform(); }

    std::unique_ptr<Engine> engine;
    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ShakesTheObjectItSitsOnByDefault) {
    EXPECT_EQ(shake->camTransform.Get(), &shake->gameObject());
    EXPECT_EQ(shake->originalPos, Vec3(3, 4, 0));
}

TEST_F(CameraShakeTest, NormalShakeLastsThreeTenthsAndFadesByTwoPerSecond) {
    shake->Shake();
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.3f);
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.7f);
    for (int frame = 0; frame < 9; ++frame) {  // 0.3 s at 30 frames a second
        // Read before the step, because the step itself lowers the strength: the offset is bounded
        // by the value the frame began with.
        const float amount = shake->shakeAmount;
        engine->Step();
        const Vec3 off = Shaken().localPosition - Vec3(3, 4, 0);
        EXPECT_GT(off.Length(), 0.0f) << frame;
        EXPECT_LE(off.Length(), amount + 1e-4f) << frame;
        EXPECT_GE(Shaken().localRotation, 0.0f) << frame;
        EXPECT_LE(Shaken().localRotation, amount + 1e-4f) << frame;
    }
    // Nine frames at 2 per second take off 0.6, leaving 0.1 of the initial 0.7.
    EXPECT_NEAR(shake->shakeAmount, 0.1f, 1e-4f);
    // The tenth step finds the time used up and restores position and rotation exactly.
    engine->Step();
    EXPECT_EQ(Shaken().localPosition, Vec3(3, 4, 0));
    EXPECT_EQ(Shaken().localRotation, 0.0f);
    EXPECT_EQ(shake->shakeDuration, 0.0f);
}

TEST_F(CameraShakeTest, ShortShakeIsHalfAsStrongAndHalfAsLong) {
    shake->ShakeShort();
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.35f);
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.15f);
}

TEST_F(CameraShakeTest, PausedShakeWaitsForTimeToResume) {
    engine->SetTimeScale(0.0f);
    shake->Shake();
    for (int i = 0; i < 10; ++i) engine->Step();
    EXPECT_EQ(Shaken().localPosition, Vec3(3, 4, 0));
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.3f);
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.7f);

    engine->SetTimeScale(1.0f);
    engine->Step();
    EXPECT_NE(Shaken().localPosition, Vec3(3, 4, 0));
    EXPECT_NEAR(shake->shakeDuration, 0.3f - 1.0f / 30.0f, 1e-5f);
}

TEST_F(CameraShakeTest, HandleShakesThroughTheRigShaker) {
    CameraFxHandle* handle = CameraFxHandle::CreateRig(*engine);
    GameObject* p = engine->CreateGameObject("P");
    // SetP comes first because it fills in handle->shake; the test needs no real opponent, so one
    // transform serves as both fighters.
    handle->SetP(p->transform(), p->transform());
    handle->ShakeNormal();
    EXPECT_FLOAT_EQ(handle->shake->shakeDuration, 0.3f);
    EXPECT_FLOAT_EQ(handle->shake->shakeAmount, 0.7f);
    // No step runs in between, so this also shows that a new shake replaces the running one: the
    // duration becomes 0.15, not 0.45.
    handle->ShakeShort();
    EXPECT_FLOAT_EQ(handle->shake->shakeDuration, 0.15f);
    EXPECT_FLOAT_EQ(handle->shake->shakeAmount, 0.35f);
}

}  // namespace
}  // namespace aura
