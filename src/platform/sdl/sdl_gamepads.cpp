/*
 * Keeps the opened controllers in arrival order and rumbles one of them on request. Open starts
 * from SDL's device index and Close from an instance id, so both compare pads by instance id
 * through InstanceOf. Rumble walks the same list.
 */
#include "platform/sdl/sdl_gamepads.hpp"

#include <algorithm>
#include <string>

#include "platform/math/vec.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

SDL_JoystickID InstanceOf(SDL_GameController* pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

// Maps 0..1 onto SDL's 16-bit range, rounding to nearest: 0.5 gives 32767.5 + 0.5 = 32768, and 1
// gives 65535.
Uint16 MotorStrength(float strength) { return static_cast<Uint16>(Clamp01(strength) * 65535.0f + 0.5f); }

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

bool SdlGamepads::Open(int deviceIndex) {
    // A device index is just a position in SDL's current list and shifts as pads come and go; the
    // instance id stays with one connection, so duplicates are found by it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (std::any_of(pads_.begin(), pads_.end(), [id](SDL_GameController* pad) { return InstanceOf(pad) == id; })) {
        return false;
    }
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Log::Warning("Gamepad " + std::to_string(deviceIndex) + " could not be opened: " + SDL_GetError());
        return false;
    }
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("Gamepad connected: ") + (name != nullptr ? name : "unnamed"));
    pads_.push_back(pad);
    return true;
}

bool SdlGamepads::Close(SDL_JoystickID instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(),
                           [instanceId](SDL_GameController* pad) { return InstanceOf(pad) == instanceId; });
    if (it == pads_.end()) return false;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    return true;
}

void SdlGamepads::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    // A request with no length is how a cancel arrives; a long vibration must not run on after it.
    const bool stop = milliseconds <= 0;
    for (SDL_GameController* pad : pads_) {
        // Pads without rumble are passed over, so a later one can take the request. A stop goes on
        // through the whole list, since the vibrating pad is not recorded.
        if (SDL_GameControllerHasRumble(pad) != SDL_TRUE) continue;
        if (stop) {
            SDL_GameControllerRumble(pad, 0, 0, 0);
            continue;
        }
        SDL_GameControllerRumble(pad, MotorStrength(lowFrequency), MotorStrength(highFrequency),
                                 static_cast<Uint32>(milliseconds));
        return;
    }
}

}  // namespace platform
