#pragma once
// A timeline of inputs by frame index, for tests, bots and replays: the same controls a player uses.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/input/input_system.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// Frame indices are the engine's frame counter (the first frame is 0). Steps of one frame apply in the
/// order they were added. Control names are checked by the InputSystem when applied, not here.
class ScriptedInput {
public:
    /// Holds the control's virtual button from `frame` until a release.
    void PressAt(std::int64_t frame, std::string_view control);
    void ReleaseAt(std::int64_t frame, std::string_view control);
    /// Held in `frame` only: down that frame, up the next.
    void TapAt(std::int64_t frame, std::string_view control);
    /// Sets the control's virtual axis from `frame` on (until another AxisAt).
    void AxisAt(std::int64_t frame, std::string_view control, float value);
    /// A synthetic key event, as if the keyboard sent it just before `frame`.
    void KeyAt(std::int64_t frame, Key key, bool down);
    /// A synthetic pointer event; `type` must be PointerDown, PointerMove or PointerUp, otherwise the step
    /// is dropped with a logged error.
    void PointerAt(std::int64_t frame, InputEventType type, std::int64_t id, Vec2 position);

    /// Called by the engine at the start of frame `frameIndex`, before InputSystem::BeginFrame: sets the
    /// virtual values of that frame's steps on `input` and appends its device events to `deviceEvents`
    /// (after the ones already there). Applies nothing for frames without steps; a frame never applied
    /// loses its steps. Const, so one script can drive several runs.
    void Apply(std::int64_t frameIndex, InputSystem& input, std::vector<InputEvent>& deviceEvents) const;

    /// The last frame with a step, or -1 for an empty script: a bot knows when its script is spent.
    std::int64_t LastFrame() const;

private:
    struct ButtonStep {
        std::string control;
        bool held = false;
    };
    struct AxisStep {
        std::string control;
        float value = 0.0f;
    };
    struct Step {
        std::int64_t frame = 0;
        std::variant<ButtonStep, AxisStep, InputEvent> action;
    };

    void Insert(Step step);

    std::vector<Step> steps_;  ///< sorted by frame; equal frames keep insertion order
};

}  // namespace platform
