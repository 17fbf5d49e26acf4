// What a player sees of the shipped stages: the painted layers cover every pixel of the view wherever
// the fight camera can go, at 16:9 and at a 19.5:9 phone's width, and each layer slides by its own
// parallax factor as the camera moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/map_info.hpp"
#include "fighter/stage_layer.hpp"
#include "fighter/stage_prefab.hpp"
#include "platform/resource/resources.hpp"
#include "support/fake_backend.hpp"
#include "support/recording_renderer.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;
using testing_support::RecordingRenderer;

constexpr float kWidths[] = {1280.0f, 1560.0f};
constexpr float kSampleStep = 8.0f;
/// How far past the stage's edges the fight camera may look (its own rule, restated here).
constexpr float kOverscanSide = 20.0f;
constexpr float kOverscanGround = 60.0f;
constexpr float kOverscanSky = 20.0f;

/// Pixel centres every kSampleStep, with the last row and column of the canvas always among them, and
/// which of them some opaque art lies over.
class SampleGrid {
public:
    explicit SampleGrid(Vec2 canvas) {
        for (float x = 0.5f; x < canvas.x; x += kSampleStep) xs_.push_back(x);
        for (float y = 0.5f; y < canvas.y; y += kSampleStep) ys_.push_back(y);
        if (xs_.back() < canvas.x - 0.5f) xs_.push_back(canvas.x - 0.5f);
        if (ys_.back() < canvas.y - 0.5f) ys_.push_back(canvas.y - 0.5f);
        covered_.assign(xs_.size() * ys_.size(), false);
    }

    std::size_t Size() const { return covered_.size(); }
    Vec2 At(std::size_t i) const { return {xs_[i % xs_.size()], ys_[i / xs_.size()]}; }
    bool Covered(std::size_t i) const { return covered_[i]; }
    std::size_t Uncovered() const { return static_cast<std::size_t>(std::count(covered_.begin(), covered_.end(), false)); }

    /// Marks the samples the opaque triangles of `draw` lie over.
    void Mark(const RecordingRenderer::DrawCall& draw) {
        if (draw.blend != platform::BlendMode::Alpha) return;
        for (std::size_t t = 0; t + 2 < draw.vertices.size(); t += 3) {
            const platform::Vertex* v = &draw.vertices[t];
            if (v[0].color.a < 0.999f || v[1].color.a < 0.999f || v[2].color.a < 0.999f) continue;
            const auto [x0, x1] = Range(xs_, v[0].position.x, v[1].position.x, v[2].position.x);
            const auto [y0, y1] = Range(ys_, v[0].position.y, v[1].position.y, v[2].position.y);
            for (std::size_t iy = y0; iy < y1; ++iy) {
                for (std::size_t ix = x0; ix < x1; ++ix) {
                    const std::size_t i = iy * xs_.size() + ix;
                    if (!covered_[i] && Inside(v, {xs_[ix], ys_[iy]})) covered_[i] = true;
                }
            }
        }
    }

private:
    /// The indices of the samples within the span of three coordinates.
    static std::pair<std::size_t, std::size_t> Range(const std::vector<float>& at, float a, float b, float c) {
        const auto first = std::lower_bound(at.begin(), at.end(), std::min({a, b, c}) - 1e-3f);
        const auto last = std::upper_bound(at.begin(), at.end(), std::max({a, b, c}) + 1e-3f);
        return {static_cast<std::size_t>(first - at.begin()), static_cast<std::size_t>(last - at.begin())};
    }
    static float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
    static bool Inside(const platform::Vertex* v, Vec2 p) {
        constexpr float kOnEdge = 1e-3f;
        const float area = Cross(v[0].position, v[1].position, v[2].position);
        if (std::fabs(area) < 1e-6f) return false;
        const float sign = area > 0.0f ? 1.0f : -1.0f;
        return sign * Cross(v[0].position, v[1].position, p) >= -kOnEdge &&
               sign * Cross(v[1].position, v[2].position, p) >= -kOnEdge &&
               sign * Cross(v[2].position, v[0].position, p) >= -kOnEdge;
    }

    std::vector<float> xs_;
    std::vector<float> ys_;
    std::vector<bool> covered_;
};

/// The line below which a layer promises to be solid, in its own art's frame: silhouettes are filled
/// down past the bottom of any view, the floor from its top edge. Nullopt for layers that promise none.
std::optional<float> SolidBelow(const Json& layer) {
    const std::string shape = layer.value("shape", "");
    if (shape == "ridge" || shape == "skyline") return layer.at("baseY").get<float>();
    if (shape == "band") return layer.at("top").get<float>();
    return std::nullopt;
}

struct Limit {
    const char* name;
    Vec2 p1, p2;  ///< far apart: the wide zoom; together: the close one
};

/// Fighters pushed into each corner of the stage, close together and far apart, so the camera stops
/// against every edge at both zooms.
constexpr Limit kLimits[] = {
    {"close, left and low", {-420, -90}, {-400, -90}},  {"close, right and low", {400, -90}, {420, -90}},
    {"close, left and high", {-420, 400}, {-400, 400}}, {"close, right and high", {400, 400}, {420, 400}},
    {"wide, left and low", {-420, -90}, {-200, -90}},   {"wide, right and high", {200, 400}, {420, 400}},
    {"wide, left and high", {-420, 400}, {-200, 400}},  {"wide, right and low", {200, -90}, {420, -90}},
};

class StageViewTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        auto backend = std::make_unique<testing_support::FakeBackend>(Vec2{GetParam(), 720.0f});
        backend->headless = true;  // the test draws the layers itself
        platform::EngineOptions options;
        options.backend = std::move(backend);
        engine = std::make_unique<Engine>(std::move(options));
        StagePrefab::RegisterAll(*engine);
    }
    Vec2 Canvas() const { return {GetParam(), 720.0f}; }

    /// The stage's layers, back to front, beside the asset entries they were built from.
    std::vector<StageLayer*> Layers(GameObject& stage) {
        std::vector<StageLayer*> layers = stage.FindChild("Layers")->GetComponentsInChildren<StageLayer>();
        std::stable_sort(layers.begin(), layers.end(),
                         [](const StageLayer* a, const StageLayer* b) { return a->sortingOrder < b->sortingOrder; });
        return layers;
    }

    std::unique_ptr<Engine> engine;
};

TEST_P(StageViewTest, TheLayersCoverTheViewWhereverTheCameraStops) {
    for (const std::string& path : engine->Assets().ListJson("Map")) {
        const Json& asset = *engine->Assets().LoadJson(path);
        for (const Limit& limit : kLimits) {
            SCOPED_TRACE(path + ", " + limit.name);
            GameObject* stage = engine->Assets().Instantiate(path);
            const MapInfo& info = *stage->GetComponent<MapInfo>();
            CameraFxHandle* rig = CameraFxHandle::CreateRig(*engine);
            GameObject* p1 = engine->CreateGameObject("P1");
            GameObject* p2 = engine->CreateGameObject("P2");
            p1->transform().localPosition = limit.p1;
            p2->transform().localPosition = limit.p2;
            rig->SetP(p1->transform(), p2->transform());
            for (int i = 0; i < 90; ++i) engine->Step();

            const platform::Camera& camera = *rig->mainCamera.Get();
            const platform::Affine2D worldToCanvas = camera.WorldToCanvas(Canvas());
            const platform::Affine2D canvasToWorld = worldToCanvas.Inverse();
            const Vec2 low = canvasToWorld.Apply({0.0f, Canvas().y});
            const Vec2 high = canvasToWorld.Apply({Canvas().x, 0.0f});
            // The camera really stands against the edges this case is about.
            const bool left = limit.p1.x < 0.0f;
            const bool top = limit.p1.y > 0.0f;
            EXPECT_NEAR(left ? low.x : high.x, left ? info.left - kOverscanSide : info.right + kOverscanSide, 0.5f);
            EXPECT_NEAR(top ? high.y : low.y, top ? info.sky + kOverscanSky : info.ground - kOverscanGround, 0.5f);

            const Vec2 eye = canvasToWorld.Apply(Canvas() * 0.5f);
            SampleGrid all(Canvas());
            const std::vector<StageLayer*> layers = Layers(*stage);
            ASSERT_EQ(layers.size(), asset["layers"].size());
            for (std::size_t l = 0; l < layers.size(); ++l) {
                RecordingRenderer renderer(Canvas());
                platform::RenderContext context{renderer, worldToCanvas, Canvas(), camera.PixelsPerUnit(Canvas())};
                layers[l]->Draw(context);
                SampleGrid own(Canvas());
                for (const RecordingRenderer::DrawCall& draw : renderer.draws) {
                    all.Mark(draw);
                    own.Mark(draw);
                }
                const std::optional<float> solid = SolidBelow(asset["layers"][l]);
                if (!solid) continue;
                // Below its solid line the layer alone hides everything behind it: no seam between its
                // tiles, no end of its fill inside the view.
                const float carried = eye.y * (1.0f - layers[l]->art.parallax);
                int holes = 0;
                for (std::size_t i = 0; i < own.Size(); ++i) {
                    const float artY = canvasToWorld.Apply(own.At(i)).y - carried;
                    if (artY < *solid - 0.5f && !own.Covered(i)) ++holes;
                }
                EXPECT_EQ(holes, 0) << layers[l]->gameObject().name();
            }
            EXPECT_EQ(all.Uncovered(), 0u) << "samples where the clear colour shows";

            for (GameObject* o : {stage, &rig->gameObject(), p1, p2}) engine->Destroy(o);
            engine->Step();
        }
    }
}

/// Moving the camera sideways slides a layer's art by the move times its factor: the far ones barely,
/// the floor with the fighters. Checked on every piece both views show whole.
TEST_P(StageViewTest, EachLayerSlidesByItsOwnFactorAndFarLayersSlideLess) {
    constexpr float kMove = 60.0f;
    GameObject* eye = engine->CreateGameObject("Eye");
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->orthographicSize = CameraFxHandle::kCloseSize;
    const float ppu = camera->PixelsPerUnit(Canvas());
    const auto draw = [&](StageLayer& layer, float x) {
        eye->transform().localPosition = Vec3(x, -20.0f, -30.0f);
        RecordingRenderer renderer(Canvas());
        platform::RenderContext context{renderer, camera->WorldToCanvas(Canvas()), Canvas(), ppu};
        layer.Draw(context);
        return renderer.draws.empty() ? std::vector<platform::Vertex>{} : renderer.draws[0].vertices;
    };

    for (const std::string& path : engine->Assets().ListJson("Map")) {
        GameObject* stage = engine->Assets().Instantiate(path);
        float lastFactor = 0.0f;
        for (StageLayer* layer : Layers(*stage)) {
            SCOPED_TRACE(path + " " + layer->gameObject().name());
            const float factor = layer->art.parallax;
            EXPECT_GE(factor, lastFactor) << "a layer in front never moves slower than one behind it";
            lastFactor = factor;
            if (layer->art.fill == StageLayerFill::View) continue;

            const std::vector<platform::Vertex> before = draw(*layer, 0.0f);
            const std::vector<platform::Vertex> after = draw(*layer, kMove);
            const float slide = -kMove * factor * ppu;
            const float margin = std::fabs(slide) + 4.0f;
            std::vector<Vec2> seen;
            for (const platform::Vertex& v : before) seen.push_back(v.position);
            std::sort(seen.begin(), seen.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
            int checked = 0;
            int missing = 0;
            for (const platform::Vertex& v : after) {
                const Vec2 p = v.position;
                if (p.x < margin || p.x > Canvas().x - margin || p.y < 0.0f || p.y > Canvas().y) continue;
                const Vec2 was{p.x - slide, p.y};
                auto it = std::lower_bound(seen.begin(), seen.end(), was.x - 0.05f,
                                           [](Vec2 a, float x) { return a.x < x; });
                bool found = false;
                for (; it != seen.end() && it->x <= was.x + 0.05f && !found; ++it) found = std::fabs(it->y - was.y) < 0.05f;
                ++checked;
                if (!found) ++missing;
            }
            EXPECT_GT(checked, 0) << "the layer shows something in the middle of the view";
            EXPECT_EQ(missing, 0) << "of " << checked << " corners, slid by " << slide << " px";
        }
        EXPECT_FLOAT_EQ(lastFactor, 1.0f) << path << ": the front layer is the fighters' own floor";
        engine->Destroy(stage);
        engine->Step();
    }
}

INSTANTIATE_TEST_SUITE_P(BothAspects, StageViewTest, ::testing::ValuesIn(kWidths),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return "Width" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace aura
