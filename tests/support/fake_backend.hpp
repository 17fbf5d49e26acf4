#pragma once
// A Backend for tests: a recording renderer, events the test queues, and a gamepad, browser and
// headless flag the test switches, recording every rumble and address it was asked for.
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "support/recording_renderer.hpp"

namespace testing_support {

/// Defaults to a windowed desktop with a gamepad plugged in and a browser that opens anything, so an
/// engine on it renders every Step into `renderer`. Has no sound and a clock that stands still.
class FakeBackend final : public platform::Backend {
public:
    struct RumbleCall {
        float low = 0.0f;
        float high = 0.0f;
        int milliseconds = 0;
    };

    explicit FakeBackend(platform::Vec2 canvas = {1280.0f, 720.0f}) : renderer(canvas) {}

    bool IsHeadless() const override { return headless; }
    platform::Renderer& GetRenderer() override { return renderer; }
    /// Hands over everything in `queued` once.
    void PollEvents(std::vector<platform::InputEvent>& out) override;
    void Present() override { ++presents; }
    platform::AudioDevice* Audio() override { return nullptr; }
    bool HasGamepad() const override { return hasGamepad; }
    /// Recorded even without a gamepad: deciding not to rumble is the caller's job.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds) override;
    bool OpenUrl(std::string_view url) override;
    double MonotonicSeconds() const override { return 0.0; }
    void SleepSeconds(double) override {}

    bool headless = false;
    bool hasGamepad = true;
    bool openUrlSucceeds = true;
    RecordingRenderer renderer;
    std::vector<platform::InputEvent> queued;
    std::vector<RumbleCall> rumbles;
    std::vector<std::string> openedUrls;  ///< every address asked for, opened or not
    int presents = 0;
};

}  // namespace testing_support
