#pragma once
// Device events as a backend reports them, before they become virtual controls.
// Pointer positions are in reference-canvas pixels (1280x720 space, origin top-left, y down),
// already mapped through the window's letterboxing by the backend.
#include <cstdint>
#include <string>

#include "platform/math/vec.hpp"

namespace platform {

/// Keys the game binds. Backends translate their own key codes into these.
enum class Key : std::uint8_t {
    Unknown, Left, Right, Up, Down, A, D, W, S, J, K, L, U, I, O, H, Space, Enter, Escape, Backspace,
    LeftShift, Q, E, P, F1, Count
};

/// Gamepad buttons in a layout-neutral naming (South is the bottom face button).
enum class PadButton : std::uint8_t {
    South, East, West, North, LeftShoulder, RightShoulder, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class InputEventType : std::uint8_t {
    KeyDown, KeyUp,
    PointerDown, PointerMove, PointerUp,  // mouse button 1 is pointer 0; touch fingers follow
    PadButtonDown, PadButtonUp, PadAxisMotion, PadAdded, PadRemoved,
    FocusGained, FocusLost, Quit
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    Key key = Key::Unknown;
    PadButton padButton = PadButton::South;
    PadAxis padAxis = PadAxis::LeftX;
    float axisValue = 0.0f;       ///< -1..1 for sticks, 0..1 for triggers
    std::int64_t pointerId = 0;   ///< stable for one press-move-release
    Vec2 position;                ///< canvas pixels
};

}  // namespace platform
