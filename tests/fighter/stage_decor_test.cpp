/*
 * Checks the moving stage scenery from the component's values down to the vertices it draws.
 * Parallax and ScrollTexture write the texture offset of the StageLayer on the same object, Rotate
 * changes the object's transform, and StageLayer turns offset, transform, art and camera into
 * triangles. The time-driven parts are tested by stepping a headless engine; the drawing parts
 * call Draw directly on a renderer that records the vertices in canvas coordinates.
 */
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
        // The layer is added first, and each test then puts the component it checks beside it on
        // the same object.
        layer = object->AddComponent<StageLayer>();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    // Expected values come from the engine's own clock, so they hold whatever time the stepped
    // frames add up to.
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
    // The offset is time times speed: at 0.4 seconds and speed 0.25 it is 0.1.
    EXPECT_NEAR(parallax->offset.x, Now() * 0.25, 1e-5);
    EXPECT_FLOAT_EQ(parallax->offset.y, 0.4f) << "only x is driven";
    EXPECT_EQ(layer->textureOffset, parallax->offset);

    // With the time scale at 0 frames still run but game time stands still, so the offset must not
    // move.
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
    // The y value is set just to see it overwritten: ScrollTexture resets it to 0, whereas
    // Parallax leaves y as it was.
    layer->textureOffset = {0.0f, 0.7f};
    Steps(4);
    EXPECT_NEAR(layer->textureOffset.x, Now() * 2.0, 1e-5);
    EXPECT_FLOAT_EQ(layer->textureOffset.y, 0.0f);
}

// The turn is shown by scaling x with the cosine of the angle, always from the starting scale and
// not from the last frame's. Nine frames of a thirtieth of a second at 100 degrees a second give
// 30 degrees, so x goes from 2 to about 1.73.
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

    // Nine and 45 frames make 54, and 54 * 100 / 30 is 180, so x ends near -2.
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
    // Old draws are cleared first, so index 0 belongs to this call. The triangle has to stay in
    // view for both camera positions, because at() throws when nothing was drawn.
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
        // The camera moves 100 units to the right. Factor 0 leaves the art in place on screen, 0.3
        // slides it 30 units left and 1 the full 100, each converted to pixels.
        EXPECT_NEAR(moved, -100.0f * factor * ppu, 1e-2f) << factor;
    }
}

/// A camera looking at `at` with the given orthographic size, and what a layer draws through it.
class StageLayerDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = testing_support::MakeHeadlessEngine();
        GameObject* eye = engine->CreateGameObject("Eye");
        camera = eye->AddComponent<platform::Camera>();
        camera->orthographicSize = 175.0f;
        object = engine->CreateGameObject("Layer");
        layer = object->AddComponent<StageLayer>();
    }
    void Look(Vec2 at) { camera->transform().localPosition = Vec3(at.x, at.y, -30.0f); }
    float Ppu() const { return camera->PixelsPerUnit(renderer.CanvasSize()); }
    /// The vertices of the layer's one draw call this frame; empty when it sends none.
    std::vector<platform::Vertex> Drawn() {
        renderer.draws.clear();
        const Vec2 canvas = renderer.CanvasSize();
        platform::RenderContext context{renderer, camera->WorldToCanvas(canvas), canvas, Ppu()};
        layer->Draw(context);
        // A layer may send one batch at most, however many triangles or copies it holds.
        EXPECT_LE(renderer.draws.size(), 1u);
        return renderer.draws.empty() ? std::vector<platform::Vertex>{} : renderer.draws[0].vertices;
    }
    /// The left corners of the drawn copies of a one-triangle art, in drawing order.
    std::vector<float> Copies() {
        std::vector<float> xs;
        const std::vector<platform::Vertex> v = Drawn();
        // A copy is one triangle of three vertices, and its first one lies at x = 0 of the art, so
        // every third vertex marks where a copy begins.
        for (std::size_t i = 0; i < v.size(); i += 3) xs.push_back(v[i].position.x);
        return xs;
    }

    std::unique_ptr<Engine> engine;
    platform::Camera* camera = nullptr;
    GameObject* object = nullptr;
    StageLayer* layer = nullptr;
    testing_support::RecordingRenderer renderer;
};

TEST_F(StageLayerDrawTest, TiledArtRepeatsAcrossTheWholeViewAndNoFurther) {
    // A camera far from the origin shows that the copies are placed from the view and not from the
    // art's own position.
    Look({5000.0f, 0.0f});
    layer->art.fill = StageLayerFill::Tiled;
    layer->art.repeatWidth = 100.0f;
    layer->art.triangles.push_back({{{0, 0}, {10, 0}, {0, 10}}, {}});
    const float period = 100.0f * Ppu();
    const float width = renderer.CanvasSize().x;

    const std::vector<float> xs = Copies();
    ASSERT_GE(xs.size(), 2u);
    // Copies wholly outside the view by more than a couple of pixels are left out.
    EXPECT_GT(xs.front(), -10.0f * Ppu() - 3.0f) << "no copy wholly left of the view";
    EXPECT_LE(xs.front(), period) << "the first copy is within a period of the left edge";
    EXPECT_LT(xs.back(), width + 3.0f) << "no copy wholly right of the view";
    EXPECT_GE(xs.back(), width - period) << "the last copy is within a period of the right edge";
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], period, 1e-2f);

    // A quarter period of scroll moves every copy a quarter period left, wrapped.
    layer->textureOffset.x = 1.25f;
    for (const float x : Copies()) {
        // Adding the 25 units back should leave a whole number of periods. The ten extra periods
        // keep the value positive, as fmod keeps the sign of its input. Rounding can land just
        // under a period, so both ends of the range are accepted.
        const float phase = std::fmod(x - xs.front() + 25.0f * Ppu() + 10.0f * period, period);
        EXPECT_TRUE(phase < 1e-2f || phase > period - 1e-2f) << x;
    }
}

TEST_F(StageLayerDrawTest, OnlyArtThatReachesTheViewIsSent) {
    Look({0.0f, 0.0f});
    layer->art.triangles.push_back({{{0, 0}, {10, 0}, {0, 10}}, {}});
    layer->art.triangles.push_back({{{900, 0}, {910, 0}, {900, 10}}, {}});
    // A piece straddling the edge still goes, or the edge would show a gap.
    layer->art.triangles.push_back({{{-400, 0}, {-200, 0}, {-300, 10}}, {}});
    // Two of the three triangles are sent, three vertices each; the one at x = 900 is left out.
    EXPECT_EQ(Drawn().size(), 6u);

    Look({3000.0f, 0.0f});
    // With factor 1 the art slides fully with the world, so a camera at x = 3000 leaves it behind.
    // With factor 0 it would stay in view.
    layer->art.parallax = 1.0f;
    EXPECT_TRUE(Drawn().empty()) << "no draw call for a layer with nothing in view";
}

TEST_F(StageLayerDrawTest, TheObjectTurnsAndScalesTheArtAboutItsPivot) {
    Look({0.0f, 0.0f});
    layer->art.pivot = {50.0f, 20.0f};
    layer->art.triangles.push_back({{{50, 20}, {70, 20}, {50, 40}}, {}});
    const std::vector<platform::Vertex> rest = Drawn();
    const Vec2 canvas = renderer.CanvasSize();
    const platform::Affine2D toCanvas = camera->WorldToCanvas(canvas);
    EXPECT_NEAR(rest[1].position.x, toCanvas.Apply({70, 20}).x, 1e-3f) << "at rest the art is where it was drawn";

    object->transform().localScale = Vec3(-0.5f, 1.0f, 1.0f);  // half way through a turn, seen mirrored
    const std::vector<platform::Vertex> turned = Drawn();
    EXPECT_NEAR(turned[0].position.x, rest[0].position.x, 1e-3f) << "the pivot stays put";
    // Only the distance from the pivot is scaled: 50 + (70 - 50) * -0.5 = 40.
    EXPECT_NEAR(turned[1].position.x, toCanvas.Apply({40, 20}).x, 1e-3f);
    EXPECT_NEAR(turned[2].position.y, rest[2].position.y, 1e-3f);

    object->transform().localPosition = Vec3(10.0f, 0.0f, 0.0f);
    // The first vertex is the pivot itself, so the scale still in force does not affect it and it
    // moves by the plain 10 units, from 50 to 60.
    EXPECT_NEAR(Drawn()[0].position.x, toCanvas.Apply({60, 20}).x, 1e-3f) << "moving the object carries the art";
}

}  // namespace
}  // namespace aura
