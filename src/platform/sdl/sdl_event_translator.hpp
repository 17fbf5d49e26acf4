#pragma once
// SDL's device events in the engine's terms: keys the game binds, pointers in canvas pixels, pad
// buttons and normalised axes, focus and quit. Pure translation with no SDL calls, so it can be
// fed hand-made events; opening pads and following resizes is SdlBackend's part.
#include <vector>

#include "platform/input/input_event.hpp"

union SDL_Event;

namespace platform {

class SdlEventTranslator {
public:
    /// How window coordinates (SDL's points, what mouse events carry) map onto the canvas. The
    /// canvas fills the window without bars, so this is a plain scale per axis.
    void SetMapping(Vec2 windowSize, Vec2 canvasSize);

    /// Appends what `event` means to the game, or nothing when the game has no use for it:
    /// key repeats, unbound keys, mouse buttons other than the left one, the mouse events SDL
    /// synthesises from touches (the finger events already carry them) and the touches it
    /// synthesises from the mouse. Pointer ids: 0 for the mouse, finger id + 1 for a touch.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out) const;

private:
    Vec2 WindowToCanvas(float x, float y) const;

    Vec2 windowSize_{1280.0f, 720.0f};
    Vec2 canvasSize_{1280.0f, 720.0f};
};

}  // namespace platform
