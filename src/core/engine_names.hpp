#pragma once
// The engine types every game folder uses, named into the game's namespace once.
#include <functional>
#include <memory>

#include "platform/core/event.hpp"
#include "platform/engine/engine.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/ref.hpp"
#include "platform/routine/routine.hpp"

namespace aura {

using platform::Color;
using platform::Component;
using platform::Engine;
using platform::GameObject;
using platform::NextFrame;
using platform::Ref;
using platform::Routine;
using platform::RoutineHandle;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
using platform::WaitForSeconds;
using platform::WaitUntil;

/// A completion callback of the start-up chain and of many screen operations: called once if given.
using Callback = std::function<void()>;

/// Wraps `callback` so that only its first call runs it; later calls do nothing.
inline Callback Once(Callback callback) {
    auto pending = std::make_shared<Callback>(std::move(callback));
    return [pending] {
        if (!*pending) return;
        const Callback run = std::move(*pending);
        *pending = nullptr;
        run();
    };
}

}  // namespace aura
