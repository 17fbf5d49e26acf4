// What a launch costs from nothing to the main menu on screen: the engine made with a fresh save folder,
// the control bindings, the boot scene built, the start-up chain (tables, save record, match flow) run,
// the loading panel's fade, the main scene's load and the menu view spawned.
//
// The game clock is virtual (every step is 1/30 s of game time), and the steps here follow one another
// with no pacing, so the boot's fixed waits — the pause before the loading panel, the panel's fade-in and
// the main scene's minimum load, 3.2 s of game time together — take no waiting here: only the frames they
// span are stepped, each costing what an idle frame of the loading panel costs. Those frames are counted
// apart (wait_ms), so what the boot itself does stands alone as work_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.hpp"
#include "core/scene_index.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/system/log.hpp"
#include "ui/view_manager.hpp"

namespace {

using Clock = std::chrono::steady_clock;

/// Far more frames than the boot's waits span (about a hundred), so a boot that hangs ends the run.
constexpr int kMaxBootFrames = 1000;

enum class Display { HEADLESS, SOFTWARE_RENDERER };

std::unique_ptr<platform::Backend> MakeBackend(Display display, std::string& label) {
    if (display == Display::SOFTWARE_RENDERER) {
        // SDL reads these when video starts; the dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string error;
        if (auto sdl = platform::SdlBackend::Create(platform::SdlBackendOptions{}, &error)) {
            label = "SDL dummy video, software renderer, every frame drawn";
            return sdl;
        }
        label = "no SDL window (" + error + "), headless instead";
    } else {
        label = "headless, nothing drawn";
    }
    return std::make_unique<platform::HeadlessBackend>();
}

bool MenuShown(platform::Engine& engine) {
    if (engine.Scenes().ActiveSceneIndex() != aura::SceneIndex::MainScene) return false;
    const aura::ViewManager* views = aura::ViewManager::Instance->Get();
    return views && views->currentViewIndex == aura::ViewIndex::MenuView && views->currentView.Get();
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_BootToMainMenu(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const Display display = static_cast<Display>(state.range(0));
    std::string label;
    double engineSeconds = 0.0;
    double bootSceneSeconds = 0.0;
    double workSeconds = 0.0;
    double waitSeconds = 0.0;
    double slowestStep = 0.0;
    double frames = 0.0;
    std::vector<double> steps;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        platform::EngineOptions options;
        options.backend = MakeBackend(display, label);
        auto engine = std::make_unique<platform::Engine>(std::move(options));
        if (const auto bindings = engine->Assets().LoadText("Input/bindings")) {
            engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        }
        engineSeconds += Seconds(start);
        const Clock::time_point sceneStart = Clock::now();
        aura::RegisterGameScenes(*engine);
        engine->Scenes().LoadFirstScene(aura::SceneIndex::BootScene);
        bootSceneSeconds += Seconds(sceneStart);
        steps.clear();
        while (!MenuShown(*engine) && static_cast<int>(steps.size()) < kMaxBootFrames) {
            const Clock::time_point stepStart = Clock::now();
            engine->Step();
            steps.push_back(Seconds(stepStart));
        }
        const double total = Seconds(start);
        state.SetIterationTime(total);
        if (!MenuShown(*engine)) {
            state.SkipWithError("the main menu never opened");
            return;
        }
        // Most frames only wait, so the median step is what a waiting frame costs; every frame is charged
        // that much to the waits, and what is left over is the boot's own work.
        std::vector<double> sorted = steps;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
        const double idle = sorted[sorted.size() / 2];
        const double waits = idle * static_cast<double>(steps.size());
        waitSeconds += waits;
        workSeconds += total - waits;
        frames += static_cast<double>(steps.size());
        slowestStep = std::max(slowestStep, *std::max_element(steps.begin(), steps.end()));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    const auto perBoot = [&state](double value) {
        return benchmark::Counter(value / static_cast<double>(state.iterations()));
    };
    state.counters["frames"] = perBoot(frames);
    state.counters["engine_ms"] = perBoot(1000.0 * engineSeconds);
    state.counters["boot_scene_ms"] = perBoot(1000.0 * bootSceneSeconds);
    state.counters["work_ms"] = perBoot(1000.0 * workSeconds);
    state.counters["wait_ms"] = perBoot(1000.0 * waitSeconds);
    state.counters["slowest_step_ms"] = benchmark::Counter(1000.0 * slowestStep);
    state.SetLabel(label);
}
BENCHMARK(BM_BootToMainMenu)
    ->ArgName("display")
    ->Arg(static_cast<int>(Display::HEADLESS))
    ->Arg(static_cast<int>(Display::SOFTWARE_RENDERER))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
