// What drawing one frame costs with SDL's software renderer at 1280x720: a fight at the height of a
// beam clash (stage, both fighters, both HUD blocks, the two beams and their meeting flare) and the
// main menu. The SDL backend runs with the software renderer forced, in a real window when $DISPLAY
// names one (under xvfb-run, say) and on SDL's dummy video driver otherwise, so no display is needed; only the time from the frame's clear to its present counts as drawing, and the
// rest of each step is reported apart as simulation. The budget is 8 ms of drawing per fight frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_scenes.hpp"
#include "bench_fight.hpp"
#include "core/scene_index.hpp"
#include "fighter/beam_clash_fx.hpp"
#include "fighter/beam_part_fx.hpp"
#include "fighter/beam_visual.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/surgebeam.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace {

using Clock = std::chrono::steady_clock;

/// Passes every call to the renderer it wraps, counting draws and vertices and timing each frame from
/// its clear to the backend's present.
class CountingRenderer final : public platform::Renderer {
public:
    explicit CountingRenderer(platform::Renderer& inner) : inner_(inner) {}

    platform::Vec2 CanvasSize() const override { return inner_.CanvasSize(); }
    void BeginFrame(platform::Color clear) override {
        frameStart_ = Clock::now();
        inner_.BeginFrame(clear);
    }
    void DrawTriangles(const platform::Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       platform::TextureId texture, platform::BlendMode blend) override {
        ++draws;
        vertexTotal += vertexCount;
        const Clock::time_point start = Clock::now();
        inner_.DrawTriangles(vertices, vertexCount, indices, indexCount, texture, blend);
        triangleSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    void SetClip(std::optional<platform::Rect> clip) override { inner_.SetClip(clip); }
    platform::TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override {
        return inner_.CreateTexture(width, height, rgba);
    }
    void ReleaseTexture(platform::TextureId texture) override { inner_.ReleaseTexture(texture); }
    int LiveTextureCount() const override { return inner_.LiveTextureCount(); }
    platform::Vec2 MeasureText(std::string_view text, const platform::TextStyle& style) override {
        return inner_.MeasureText(text, style);
    }
    void DrawText(std::string_view text, const platform::TextStyle& style, platform::Vec2 topLeft, float width,
                  platform::TextAlign align) override {
        ++texts;
        const Clock::time_point start = Clock::now();
        inner_.DrawText(text, style, topLeft, width, align);
        textSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    bool SavePng(const std::string& path) override { return inner_.SavePng(path); }

    /// Called by the backend once the frame is shown.
    void EndFrame() { drawSeconds += std::chrono::duration<double>(Clock::now() - frameStart_).count(); }

    void Reset() {
        draws = 0;
        texts = 0;
        vertexTotal = 0;
        drawSeconds = 0.0;
        triangleSeconds = 0.0;
        textSeconds = 0.0;
    }

    long long draws = 0;
    long long texts = 0;
    long long vertexTotal = 0;
    double drawSeconds = 0.0;
    /// The parts of drawSeconds spent in triangle lists and in text.
    double triangleSeconds = 0.0;
    double textSeconds = 0.0;

private:
    platform::Renderer& inner_;
    Clock::time_point frameStart_;
};

/// The SDL backend with the software renderer, on the display if there is one and the dummy video
/// driver if not, seen through a CountingRenderer.
/// It reports itself as able to show frames so the engine draws every step. Should SDL refuse a window
/// even there, the headless backend's memory surface stands in: the same software rasteriser, without
/// the window's present.
class ProbeBackend final : public platform::Backend {
public:
    ProbeBackend() {
        // SDL reads these as hints when video starts; set here so no caller has to remember them.
        const char* display = std::getenv("DISPLAY");
        const bool windowed = display != nullptr && *display != '\0';
        if (!windowed) setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string error;
        if (auto sdl = platform::SdlBackend::Create(platform::SdlBackendOptions{}, &error)) {
            inner_ = std::move(sdl);
            name = std::string("SDL backend, ") + (windowed ? "window on " + std::string(display) : "dummy video") +
                   ", software renderer";
        } else {
            inner_ = std::make_unique<platform::HeadlessBackend>();
            name = "headless memory surface, software renderer (no SDL window: " + error + ")";
        }
        counting_ = std::make_unique<CountingRenderer>(inner_->GetRenderer());
    }

    bool IsHeadless() const override { return false; }
    platform::Renderer& GetRenderer() override { return *counting_; }
    void PollEvents(std::vector<platform::InputEvent>& out) override { inner_->PollEvents(out); }
    void Present() override {
        inner_->Present();
        counting_->EndFrame();
    }
    platform::AudioDevice* Audio() override { return nullptr; }
    bool HasGamepad() const override { return false; }
    void Rumble(float, float, int) override {}
    bool OpenUrl(std::string_view) override { return false; }
    double MonotonicSeconds() const override { return inner_->MonotonicSeconds(); }
    void SleepSeconds(double seconds) override { inner_->SleepSeconds(seconds); }

    CountingRenderer& Counting() { return *counting_; }
    std::string name;

private:
    std::unique_ptr<platform::Backend> inner_;
    std::unique_ptr<CountingRenderer> counting_;
};

/// Saves the frame about to be measured as `name`.png when $AURA_RENDER_SHOTS names a folder, so what
/// the figures stand for can be looked at.
void ShootIfAsked(platform::Engine& engine, const std::string& name) {
    const char* folder = std::getenv("AURA_RENDER_SHOTS");
    if (!folder || !*folder) return;
    engine.RequestScreenshot(std::string(folder) + "/" + name + ".png");
    engine.Step();
}

/// Steps `engine` once per iteration with the drawing as the measured time, and reports the simulation,
/// the draws and the vertices per frame beside it.
void MeasureFrames(benchmark::State& state, platform::Engine& engine, ProbeBackend& probe,
                   const std::function<void()>& beforeStep, const std::string& name) {
    ShootIfAsked(engine, name);
    CountingRenderer& counting = probe.Counting();
    counting.Reset();
    double stepSeconds = 0.0;
    for (auto _ : state) {
        beforeStep();
        const double drawnBefore = counting.drawSeconds;
        const Clock::time_point start = Clock::now();
        engine.Step();
        const double step = std::chrono::duration<double>(Clock::now() - start).count();
        stepSeconds += step;
        state.SetIterationTime(counting.drawSeconds - drawnBefore);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draws"] = benchmark::Counter(static_cast<double>(counting.draws) / frames);
    state.counters["texts"] = benchmark::Counter(static_cast<double>(counting.texts) / frames);
    state.counters["vertices"] = benchmark::Counter(static_cast<double>(counting.vertexTotal) / frames);
    state.counters["tri_ms"] = benchmark::Counter(1000.0 * counting.triangleSeconds / frames);
    state.counters["text_ms"] = benchmark::Counter(1000.0 * counting.textSeconds / frames);
    state.counters["sim_ms"] = benchmark::Counter(1000.0 * (stepSeconds - counting.drawSeconds) / frames);
    state.counters["step_ms"] = benchmark::Counter(1000.0 * stepSeconds / frames);
    state.SetLabel(probe.name);
}

constexpr float kBeamLength = 175.0f;

/// One of the two beams of the clash, grown from `muzzleX` towards the middle of the stage.
platform::GameObject* ClashBeam(platform::Engine& engine, float muzzleX, bool flipped) {
    platform::GameObject* beam = aura::FightEffectPool(engine).Spawn(aura::FightEffect::BEAM, {muzzleX, 30.0f, 0.0f});
    if (!beam) return nullptr;
    // The beams are held at full length here, not grown by their skill.
    if (auto* skill = beam->GetComponent<aura::Surgebeam>()) skill->SetEnabled(false);
    // Past the beams' opening flash, into their steady stream.
    for (aura::EffectVisual* visual : beam->GetComponentsInChildren<aura::EffectVisual>()) visual->Advance(0.3f);
    if (flipped) {
        beam->transform().localScale.x = -1.0f;
        for (aura::BeamPartFx* piece : beam->GetComponentsInChildren<aura::BeamPartFx>()) {
            piece->glow = platform::Color::Hex(0xFF9A3C);
        }
    }
    return beam;
}

void BM_RenderBeamClashFrame(benchmark::State& state) {
    auto owned = std::make_unique<ProbeBackend>();
    ProbeBackend& probe = *owned;
    aura::bench::BenchFight fight(std::move(owned));
    platform::Engine& engine = *fight.engine;
    fight.player->transform().SetPosition({-200.0f, 0.0f, 0.0f});
    fight.npc->transform().SetPosition({200.0f, 0.0f, 0.0f});
    // The fight's own camera, following both fighters as in a match.
    aura::CameraFxHandle::CreateRig(engine)->SetP(fight.player->transform(), fight.npc->transform());
    platform::GameObject* ours = ClashBeam(engine, -180.0f, false);
    platform::GameObject* theirs = ClashBeam(engine, 180.0f, true);
    if (!ours || !theirs) {
        state.SkipWithError("the charged beam could not be spawned");
        return;
    }
    aura::BeamClashFx::Meet(*ours, *theirs);
    int clashing = 0;
    // Both beams kept at full length, scrolling as the skill scrolls them, and the flare between them.
    const auto hold = [&] {
        fight.TopUp();
        const float scroll = engine.Time().time * -5.0f;
        for (platform::GameObject* beam : {ours, theirs}) {
            if (auto* visual = beam->GetComponent<aura::BeamVisual>()) visual->SetLength(kBeamLength, scroll);
        }
        aura::BeamClashFx::Meet(*ours, *theirs);
        const auto* flare = ours->FindChild(aura::BeamClashFx::kChildName)->GetComponent<aura::BeamClashFx>();
        if (flare && flare->IsClashing()) ++clashing;
    };
    // Past the opening: fonts, text and pools warmed, the fighters in their stances.
    for (int i = 0; i < 60; ++i) {
        hold();
        engine.Step();
    }
    clashing = 0;
    MeasureFrames(state, engine, probe, hold, "render_bench_clash");
    state.counters["clashing"] = benchmark::Counter(static_cast<double>(clashing) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RenderBeamClashFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RenderMainMenuFrame(benchmark::State& state) {
    auto owned = std::make_unique<ProbeBackend>();
    ProbeBackend& probe = *owned;
    platform::EngineOptions options;
    options.backend = std::move(owned);
    platform::Engine engine(std::move(options));
    aura::RegisterGameScenes(engine);
    engine.Scenes().LoadFirstScene(aura::SceneIndex::BootScene);
    // Through the boot screen, then long enough for the menu's opening animation to finish.
    constexpr int kMaxBootFrames = 3000;
    for (int i = 0; i < kMaxBootFrames && engine.Scenes().ActiveSceneIndex() != aura::SceneIndex::MainScene; ++i) {
        engine.Step();
    }
    if (engine.Scenes().ActiveSceneIndex() != aura::SceneIndex::MainScene) {
        state.SkipWithError("the main menu never opened");
        return;
    }
    // A fresh save opens on today's reward; the menu itself is what is measured.
    aura::DialogManager::Hide();
    for (int i = 0; i < 180; ++i) engine.Step();
    MeasureFrames(state, engine, probe, [] {}, "render_bench_menu");
}
BENCHMARK(BM_RenderMainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
