#pragma once
// What the engine needs from the machine: a renderer, device events, a sound output, rumble,
// opening a web address and a monotonic clock for pacing. One implementation per backend
// (sdl/, headless/); the engine and the game never see which.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/input/input_event.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool IsHeadless() const = 0;
    virtual Renderer& GetRenderer() = 0;
    /// Appends the device events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    /// Shows the frame drawn since Renderer::BeginFrame; headless does nothing.
    virtual void Present() = 0;

    /// Null when sound could not be opened (or headless): the game goes on silently.
    virtual AudioDevice* Audio() = 0;

    virtual bool HasGamepad() const = 0;
    /// Rumbles the first gamepad; strengths 0..1. Does nothing without one.
    virtual void Rumble(float lowFrequency, float highFrequency, int milliseconds) = 0;

    /// Opens `url` in the system's browser without a shell. False when nothing could open it.
    virtual bool OpenUrl(std::string_view url) = 0;

    /// Monotonic seconds for frame pacing only; never feeds game time.
    virtual double MonotonicSeconds() const = 0;
    virtual void SleepSeconds(double seconds) = 0;
};

}  // namespace platform
