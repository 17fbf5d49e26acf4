#include "app/game_app.hpp"

#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/demo_runner.hpp"
#include "app/game_scenes.hpp"
#include "app/tour_runner.hpp"
#include "core/scene_index.hpp"
#include "fighter/touch_controls.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/storage/data_directory.hpp"
#include "platform/system/haptics.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"

namespace aura {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int) { gStopSignal = 1; }

/// The window, or none (with the reason in `error`) when there is no display. `touchScreen` tells
/// whether the machine has a screen to touch.
std::unique_ptr<platform::Backend> OpenWindow(const CommandLine& options, std::string& error, bool& touchScreen) {
    platform::SdlBackendOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    auto window = platform::SdlBackend::Create(windowOptions, &error);
    if (window) window->SetAudioDevice(platform::OpenSdlAudioDevice());
    touchScreen = window && window->HasTouchScreen();
    return window;
}

/// The player's vibration switch governs every rumble, the hit pulses included: it may change in the
/// settings at any time, so it is followed every frame.
void FollowVibrationSwitch(platform::Engine& engine) {
    if (const DataManager* data = DataManager::dataManager->Get()) engine.GetHaptics().SetEnabled(data->isVibrateOn());
}

/// The save folder, resolved with its log lines held back: a failure reaches the player once, as the
/// program's own plain line, while anything else it reports still goes to the console as usual.
platform::DataDirectory ResolveSaveFolder(const std::string& overridePath) {
    std::vector<std::pair<platform::LogLevel, std::string>> held;
    platform::Log::SetConsole(false);
    platform::Log::SetSink([&held](platform::LogLevel level, std::string_view message) {
        held.emplace_back(level, std::string(message));
    });
    platform::DataDirectory saves(overridePath);
    platform::Log::SetSink(nullptr);
    platform::Log::SetConsole(true);
    if (!saves.Ok()) return saves;
    for (const auto& [level, message] : held) {
        if (level == platform::LogLevel::Warning) platform::Log::Warning(message);
        if (level == platform::LogLevel::Info) platform::Log::Info(message);
    }
    return saves;
}

}  // namespace

int RunGame(const CommandLine& options) {
    if (options.demoSurvey) return RunDemoSurvey(options);
    if (options.demo) return RunDemo(options);
    if (!options.tour.empty()) return RunTour(options);

    std::unique_ptr<platform::Backend> chosen;
    bool touchScreen = false;
    if (!options.headless) {
        std::string error;
        chosen = OpenWindow(options, error, touchScreen);
        if (!chosen && !options.frames) {
            // Nobody could watch the menus headless until the process is stopped: show a fight instead.
            std::printf("No display available (%s): playing a demo fight instead.\n", error.c_str());
            return RunDemo(options);
        }
        if (!chosen) std::printf("No display available (%s): running headless.\n", error.c_str());
    }
    if (!chosen) chosen = std::make_unique<platform::HeadlessBackend>();

    const platform::DataDirectory saves = ResolveSaveFolder(options.dataDir);
    if (!saves.Ok()) {
        std::fprintf(stderr, "aura-clash: cannot use the save folder: %s\n", saves.Error().c_str());
        return 1;
    }

    platform::EngineOptions engineOptions;
    engineOptions.backend = std::move(chosen);
    engineOptions.dataDir = saves.Path();
    // A fresh game differs from launch to launch; --seed makes a run repeat exactly.
    engineOptions.seed = options.seed ? *options.seed : std::random_device{}();
    const bool paced = !engineOptions.backend->IsHeadless() || !options.frames;
    platform::Engine engine(std::move(engineOptions));
    TouchControls::wanted = options.touchControls || touchScreen;

    // The fight's named controls; the on-screen touch controls feed the same names.
    if (const auto bindings = engine.Assets().LoadText("Input/bindings")) {
        engine.Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
    }
    RegisterGameScenes(engine);
    engine.Scenes().LoadFirstScene(SceneIndex::BootScene);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    platform::Backend& backend = engine.GetBackend();
    double nextFrame = backend.MonotonicSeconds();
    for (long long frame = 1;; ++frame) {
        const bool last = options.frames && frame >= *options.frames;
        if (last && !options.screenshot.empty()) engine.RequestScreenshot(options.screenshot);
        FollowVibrationSwitch(engine);
        engine.Step();
        if (last || engine.QuitRequested() || gStopSignal) break;
        if (paced) {
            nextFrame += 1.0 / engine.Time().targetFrameRate;
            const double now = backend.MonotonicSeconds();
            if (nextFrame > now) {
                backend.SleepSeconds(nextFrame - now);
            } else {
                nextFrame = now;  // running late: don't try to catch up in a burst
            }
        }
    }
    // Closing the window before the frame limit still leaves the picture that was asked for.
    if (!options.screenshot.empty() && !(options.frames && engine.Time().frameCount >= *options.frames)) {
        engine.RequestScreenshot(options.screenshot);
        engine.Step();
    }
    engine.SendApplicationQuit();
    if (!options.screenshot.empty() && !engine.LastScreenshotSucceeded()) {
        std::fprintf(stderr, "aura-clash: could not write the screenshot %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace aura
