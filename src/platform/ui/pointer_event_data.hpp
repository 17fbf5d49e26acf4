#pragma once
// What the event system tells a widget about one pointer (the mouse or one finger).
#include <cstdint>

#include "platform/math/vec.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/ref.hpp"

namespace platform {

class InputSystem;

struct PointerEventData {
    std::int64_t pointerId = 0;
    Vec2 position;          ///< layout space (canvas pixels, origin bottom-left, y up)
    Vec2 pressPosition;     ///< where this pointer went down, layout space
    Vec2 delta;             ///< movement since this pointer's previous event
    /// The object whose graphic is topmost under the pointer now; none over empty space.
    Ref<GameObject> hovered;
    /// The virtual controls on-screen controls feed; null when the event system has none. Owned by
    /// the engine and outlives every interface object.
    InputSystem* controls = nullptr;
};

}  // namespace platform
