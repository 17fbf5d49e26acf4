#pragma once
// The game controllers SDL has reported, opened in the order they arrived. Internal to the SDL
// backend: only its own sources include this header.
#include <SDL.h>

#include <vector>

namespace platform {

class SdlGamepads {
public:
    SdlGamepads() = default;
    /// Closes every controller still open.
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    /// Opens the controller at `deviceIndex` (what SDL_CONTROLLERDEVICEADDED carries). False when
    /// it cannot be opened or is open already (SDL may announce a pad twice at start-up).
    bool Open(int deviceIndex);
    /// Closes the controller with `instanceId` (what SDL_CONTROLLERDEVICEREMOVED carries). False
    /// when it is not one of ours.
    bool Close(SDL_JoystickID instanceId);
    bool Empty() const { return pads_.empty(); }
    /// Rumbles the first open controller that can; strengths 0..1. SDL stops it after `milliseconds`,
    /// or at the next request, which replaces it. `milliseconds` <= 0 stops every controller's rumble.
    void Rumble(float lowFrequency, float highFrequency, int milliseconds);

private:
    std::vector<SDL_GameController*> pads_;
};

}  // namespace platform
