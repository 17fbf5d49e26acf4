#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fighter/parallax.hpp"
#include "fighter/rotate.hpp"
#include "fighter/scroll_texture.hpp"
#include "fighter/stage_layer.hpp"
#include "platform/render/camera.hpp"
#include "support/recording_renderer.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

class StageDecorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = testing_support::MakeHeadlessEngine();
        object = engine->CreateGameObject("Layer");
        layer = object->AddComponent<StageLayer>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    double Now() const { return engine->Time().time; }

    std::unique_ptr<Engine> engine;
    GameObject* object = nullptr;
    StageLayer* layer = nullptr;
};

TEST_F(StageDecorTest, ParallaxOffsetFollowsGameTime) {
    auto* parallax = object->AddComponent<Parallax>();
    parallax->speed = 0.25f;
    parallax->offset.y = 0.4f;
    Steps(12);
    EXPECT_NEAR(parallax->offset.x, Now() * 0.25, 1e-5);
    EXPECT_FLOAT_EQ(parallax->offset.y, 0.4f) << "only x is driven";
    EXPECT_EQ(layer->textureOffset, parallax->offset);

    engine->SetTimeScale(0.0f);
    const float frozen = parallax->offset.x;
    Steps(5);
    EXPECT_FLOAT_EQ(parallax->offset.x, frozen);
}

TEST_F(StageDecorTest, ParallaxDefaultsToHalfAPeriodASecond) {
    auto* parallax = object->AddComponent<Parallax>();
    EXPECT_FLOAT_EQ(parallax->speed, 0.5f);
    Steps(30);
    EXPECT_NEAR(layer->textureOffset.x, Now() * 0.5, 1e-5);
}

TEST_F(StageDecorTest, ScrollTextureSetsTheWholeOffset) {
    auto* scroll = object->AddComponent<ScrollTexture>();
    scroll->scrollSpeed = 2.0f;
    layer->textureOffset = {0.0f, 0.7f};
    Steps(4);
    EXPECT_NEAR(layer->textureOffset.x, Now() * 2.0, 1e-5);
    EXPECT_FLOAT_EQ(layer->textureOffset.y, 0.0f);
}

TEST_F(StageDecorTest, RotateTurnsAHundredDegreesASecondAboutTheVerticalAxis) {
    object->transform().localRotation = 15.0f;
    object->transform().localScale = Vec3(2.0f, 3.0f, 1.0f);
    auto* rotate = object->AddComponent<Rotate>();
    Steps(9);  // starts in frame 0, turns in every frame from it on
    EXPECT_NEAR(rotate->angle.y, 9.0f * 100.0f / 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotate->angle.z, 15.0f) << "the roll it started with is kept";
    EXPECT_FLOAT_EQ(object->transform().localRotation, 15.0f);
    EXPECT_NEAR(object->transform().localScale.x, 2.0f * std::cos(30.0f * platform::kDegToRad), 1e-4f);
    EXPECT_FLOAT_EQ(object->transform().localScale.y, 3.0f);

    Steps(45);  // 180 degrees in all: seen from the side, mirrored
    EXPECT_NEAR(object->transform().localScale.x, 2.0f * std::cos(180.0f * platform::kDegToRad), 1e-3f);
}

/// A far layer keeps more of its place on screen as the camera moves; a near one slides with the world.
TEST(StageLayerParallaxTest, LayersSlideByTheirFactorAsTheCameraMoves) {
    auto engine = testing_support::MakeHeadlessEngine();
    GameObject* eye = engine->CreateGameObject("Eye");
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->orthographicSize = 130.0f;
    GameObject* object = engine->CreateGameObject("Disc");
    auto* layer = object->AddComponent<StageLayer>();
    layer->art.triangles.push_back({{{0, 0}, {10, 0}, {0, 10}}, {}});

    testing_support::RecordingRenderer renderer;
    const Vec2 canvas = renderer.CanvasSize();
    auto drawnX = [&](float cameraX) {
        eye->transform().localPosition = Vec3(cameraX, 0.0f, -30.0f);
        renderer.draws.clear();
        platform::RenderContext context{renderer, camera->WorldToCanvas(canvas), canvas,
                                        camera->PixelsPerUnit(canvas)};
        layer->Draw(context);
        return renderer.draws.at(0).vertices.at(0).position.x;
    };
    const float ppu = camera->PixelsPerUnit(canvas);
    for (const float factor : {0.0f, 0.3f, 1.0f}) {
        layer->art.parallax = factor;
        const float moved = drawnX(100.0f) - drawnX(0.0f);
        EXPECT_NEAR(moved, -100.0f * factor * ppu, 1e-2f) << factor;
    }
}

TEST(StageLayerParallaxTest, TiledArtCoversTheViewAndScrollsByPeriods) {
    auto engine = testing_support::MakeHeadlessEngine();
    GameObject* eye = engine->CreateGameObject("Eye");
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->orthographicSize = 175.0f;
    eye->transform().localPosition = Vec3(5000.0f, 0.0f, -30.0f);
    auto* layer = engine->CreateGameObject("Floor")->AddComponent<StageLayer>();
    layer->art.fill = StageLayerFill::Tiled;
    layer->art.repeatWidth = 100.0f;
    layer->art.triangles.push_back({{{0, 0}, {10, 0}, {0, 10}}, {}});

    testing_support::RecordingRenderer renderer;
    const Vec2 canvas = renderer.CanvasSize();
    platform::RenderContext context{renderer, camera->WorldToCanvas(canvas), canvas, camera->PixelsPerUnit(canvas)};
    layer->Draw(context);
    ASSERT_EQ(renderer.draws.size(), 1u);
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const platform::Vertex& v : renderer.draws[0].vertices) {
        lowest = std::fmin(lowest, v.position.x);
        highest = std::fmax(highest, v.position.x);
    }
    EXPECT_LE(lowest, 0.0f);
    EXPECT_GE(highest, canvas.x - 100.0f / 2.0f * camera->PixelsPerUnit(canvas));

    const Vec2 first = renderer.draws[0].vertices[0].position;
    renderer.draws.clear();
    layer->textureOffset.x = 1.25f;  // a quarter period, wrapped
    layer->Draw(context);
    const float shift = renderer.draws[0].vertices[0].position.x - first.x;
    EXPECT_NEAR(shift, -25.0f * camera->PixelsPerUnit(canvas), 1e-2f);
}

}  // namespace
}  // namespace aura
