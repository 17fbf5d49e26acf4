/*
 * Drives the fight camera rig on a headless engine and checks where it aims, how wide it zooms and
 * where it has to stop. The fixture builds a rig and two fighters resting at the origin; a test
 * places the fighters, calls Start to hand their transforms to the rig, and then steps frames. Two
 * kinds of result are read: targetPosition and targetOrthographicSize are checked as soon as one
 * step has run, while the rig's position and the camera's orthographicSize approach those targets
 * over several steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/map_info.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

class CameraFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = testing_support::MakeHeadlessEngine();
        handle = CameraFxHandle::CreateRig(*engine);
        camera = handle->gameObject().GetComponentInChildren<platform::Camera>();
        p1 = engine->CreateGameObject("P1");
        p2 = engine->CreateGameObject("P2");
    }

    // Call this before Start, so that the object tagged MAP already exists when SetP looks for the
    // stage.
    void AddStage() {
        GameObject* stage = engine->CreateGameObject("Stage");
        stage->SetTag("MAP");
        stage->AddComponent<MapInfo>();  // -420..420 wide, ground -90, sky 260
    }
    void Place(Vec2 a, Vec2 b) {
        p1->transform().localPosition = a;
        p2->transform().localPosition = b;
    }
    void Start() { handle->SetP(p1->transform(), p2->transform()); }
    Vec3 Rig() const { return handle->transform().Position(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }

    std::unique_ptr<Engine> engine;
    CameraFxHandle* handle = nullptr;
    platform::Camera* camera = nullptr;
    GameObject* p1 = nullptr;
    GameObject* p2 = nullptr;
};

TEST_F(CameraFollowTest, SetPFindsItsPartsAndTheStage) {
    AddStage();
    // Set beforehand so that the check below proves SetP clears it.
    handle->showOnlyP1 = true;
    Start();
    EXPECT_TRUE(handle->isInitDone);
    EXPECT_EQ(handle->mainCamera.Get(), camera);
    EXPECT_TRUE(handle->shake);
    EXPECT_TRUE(handle->mapInfo);
    EXPECT_FALSE(handle->showOnlyP1);
    EXPECT_FLOAT_EQ(handle->targetOrthographicSize, 130.0f);
    EXPECT_FLOAT_EQ(handle->minCamHeight, 180.0f * 720.0f / 1280.0f);
    EXPECT_EQ(CameraFxHandle::I(), handle);
}

TEST_F(CameraFollowTest, NothingMovesBeforeSetP) {
    // The midpoint is x = 230, so a rig that followed too early would leave its starting place.
    Place({200, 0}, {260, 0});
    Steps(3);
    EXPECT_EQ(Rig(), Vec3(0, 0, -30));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 130.0f);
}

TEST_F(CameraFollowTest, ZoomWidensOnlyBeyondTheSeparationLimits) {
    struct Case {
        Vec2 a, b;
        float expected;
    };
    const float tall = 180.0f * 720.0f / 1280.0f;
    // Both limits are exclusive: gaps of exactly 180 units sideways or 101.25 units (180 * 720 /
    // 1280) upwards keep 130, and one unit more gives 175. The cases share one rig, so the target
    // must also come back down after a wide case.
    const Case cases[] = {
        {{-90.5f, 0}, {90.5f, 0}, 175.0f},  // 181 apart
        {{-90, 0}, {90, 0}, 130.0f},        // 180 apart
        {{0, 0}, {0, tall + 1.0f}, 175.0f},
        {{0, 0}, {0, tall}, 130.0f},
    };
    Start();
    for (const Case& c : cases) {
        Place(c.a, c.b);
        engine->Step();
        EXPECT_FLOAT_EQ(handle->targetOrthographicSize, c.expected) << c.a.x << "," << c.a.y << " " << c.b.y;
    }
}

TEST_F(CameraFollowTest, FramingOneFighterKeepsTheCloseZoom) {
    // A gap of 400 would normally ask for 175, so a target of 130 shows that the separation is
    // ignored while one fighter is framed.
    Place({-200, 0}, {200, 0});
    Start();
    handle->ShowP1();
    engine->Step();
    EXPECT_FLOAT_EQ(handle->targetOrthographicSize, 130.0f);
    EXPECT_FLOAT_EQ(handle->targetPosition.x, -200.0f) << "the fighter itself, not the midpoint";
    handle->ShowP2();
    EXPECT_FALSE(handle->showOnlyP1);
    engine->Step();
    EXPECT_FLOAT_EQ(handle->targetPosition.x, 200.0f);
    handle->ResetShow();
    engine->Step();
    EXPECT_FLOAT_EQ(handle->targetOrthographicSize, 175.0f);
    EXPECT_FLOAT_EQ(handle->targetPosition.x, 0.0f);
}

TEST_F(CameraFollowTest, ZoomEasesAtSevenPerSecond) {
    Place({-100, 0}, {100, 0});
    Start();
    engine->Step();
    // One frame is 1/30 s, so the first step covers 7/30 of the 45-unit gap and ends at about
    // 140.5.
    const float t = 7.0f / 30.0f;
    EXPECT_NEAR(camera->orthographicSize, 130.0f + 45.0f * t, 1e-3f);
}

TEST_F(CameraFollowTest, MovesTenUnitsAFrameThenSnaps) {
    struct Case {
        float startX;
        float afterOne;
        float afterTwo;
    };
    // Fighters together at the origin aim the rig at (0, 0, -30).
    const Case cases[] = {{11.0f, 1.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {-30.0f, -20.0f, -10.0f}};
    Start();
    for (const Case& c : cases) {
        // Puts the shared rig back by hand for each case. From 11 one step leaves 1, which the
        // next step closes; from 10 or 9 a single step arrives.
        handle->transform().localPosition = Vec3(c.startX, 0, -30);
        engine->Step();
        EXPECT_NEAR(Rig().x, c.afterOne, 1e-4f) << c.startX;
        engine->Step();
        EXPECT_NEAR(Rig().x, c.afterTwo, 1e-4f) << c.startX;
    }
}

TEST_F(CameraFollowTest, FarTargetIsApproachedAlongTheLine) {
    Start();
    // The target is 50 units away, so a 10-unit move scales both offsets by 0.8. Limiting each
    // axis separately would give 20 and 30 instead.
    handle->transform().localPosition = Vec3(30, 40, -30);
    engine->Step();
    EXPECT_NEAR(Rig().x, 24.0f, 1e-4f);
    EXPECT_NEAR(Rig().y, 32.0f, 1e-4f);
}

TEST_F(CameraFollowTest, ViewStopsTwentyUnitsBeyondTheStageSides) {
    AddStage();
    const Vec2 canvas = engine->GetBackend().GetRenderer().CanvasSize();
    // Fighters 15 apart keep the zoom at 130, which makes half the view about 231 wide. The rig
    // therefore stops near x = -209 instead of following the midpoint to -407.5, and 90 steps of
    // 10 units are more than that trip needs.
    Place({-415, -90}, {-400, -90});
    Start();
    Steps(90);
    EXPECT_NEAR(Rig().x - camera->HalfWidth(canvas), -440.0f, 1e-3f);
    EXPECT_NEAR(Rig().y - camera->orthographicSize, -150.0f, 1e-3f) << "ground - 60 below";

    Place({400, 250}, {415, 250});
    Steps(120);
    EXPECT_NEAR(Rig().x + camera->HalfWidth(canvas), 440.0f, 1e-3f);
    EXPECT_NEAR(Rig().y + camera->orthographicSize, 280.0f, 1e-3f) << "sky + 20 above";
}

TEST_F(CameraFollowTest, NarrowStageLetsTheUpperBoundWin) {
    GameObject* stage = engine->CreateGameObject("Stage");
    stage->SetTag("MAP");
    auto* info = stage->AddComponent<MapInfo>();
    info->left = -50.0f;
    info->right = 50.0f;
    Start();
    engine->Step();
    // Half the view is about 231, wider than the whole stage, so the limits cross: the left side
    // asks for x >= 161 and the right side for x <= -161. The right one decides.
    const float halfW = 130.0f * 1280.0f / 720.0f;
    EXPECT_NEAR(handle->targetPosition.x, 70.0f - halfW, 1e-3f);
}

TEST_F(CameraFollowTest, FollowStopsWhenAFighterIsGone) {
    Place({0, 0}, {0, 0});
    Start();
    handle->transform().localPosition = Vec3(50, 0, -30);
    // The fighter still counts during the next step, which moves the rig from 50 to 40. Two more
    // steps of following would bring it to 20.
    engine->Destroy(p2);
    engine->Step();  // the fighter ends with this frame
    Steps(2);
    EXPECT_EQ(Rig(), Vec3(40, 0, -30));
}

}  // namespace
}  // namespace aura
