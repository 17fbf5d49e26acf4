/*
 * Stands in for the platform layer with no window, sound or real waiting. A test sets the public
 * switches, runs the code under test and then reads the public lists.
 */
#pragma once
// A Backend whose gamepad and browser are switches a test sets, recording what it was asked to do.
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/system_recording_renderer.hpp"

namespace platform::testing {

class FakeBackend final : public Backend {
public:
    struct RumbleCall {
        float low = 0.0f;
        float high = 0.0f;
        int milliseconds = 0;
    };

    bool IsHeadless() const override { return true; }
    Renderer& GetRenderer() override { return renderer; }
    void PollEvents(std::vector<InputEvent>&) override {}
    void Present() override {}
    AudioDevice* Audio() override { return nullptr; }
    bool HasGamepad() const override { return hasGamepad; }
    // Records the call even when hasGamepad is false, so an empty list proves the caller checked
    // for a gamepad itself.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds) override {
        rumbles.push_back({lowFrequency, highFrequency, milliseconds});
    }
    // The address is copied before the answer is given, so a refused one is listed too.
    bool OpenUrl(std::string_view url) override {
        openedUrls.emplace_back(url);
        return openUrlSucceeds;
    }
    // Time stands still here; a loop waiting for it to advance would never end.
    double MonotonicSeconds() const override { return 0.0; }
    void SleepSeconds(double) override {}

    bool hasGamepad = true;
    bool openUrlSucceeds = true;
    std::vector<RumbleCall> rumbles;
    std::vector<std::string> openedUrls;
    RecordingRenderer renderer;
};

}  // namespace platform::testing
