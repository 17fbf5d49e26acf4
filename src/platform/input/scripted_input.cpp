/*
 * Keeps input steps in a vector sorted by frame and replays them one frame at a time. The
 * scheduling methods build a step and hand it to Insert, which keeps the order that Apply and
 * LastFrame rely on. Apply sends button and axis steps to the input system as virtual values, and
 * key and pointer events to the caller's list. No playback position is stored, so frames can be
 * applied in any order.
 */
#include "platform/input/scripted_input.hpp"

#include <algorithm>

#include "platform/system/log.hpp"

namespace platform {

void ScriptedInput::PressAt(std::int64_t frame, std::string_view control) {
    Insert({.frame = frame, .action = ButtonStep{.control = std::string(control), .held = true}});
}

void ScriptedInput::ReleaseAt(std::int64_t frame, std::string_view control) {
    Insert({.frame = frame, .action = ButtonStep{.control = std::string(control), .held = false}});
}

void ScriptedInput::TapAt(std::int64_t frame, std::string_view control) {
    PressAt(frame, control);
    // The release is a step of its own: a tap at frame 5 is held at 5 and let go at 6, and
    // LastFrame then counts 6.
    ReleaseAt(frame + 1, control);
}

void ScriptedInput::AxisAt(std::int64_t frame, std::string_view control, float value) {
    Insert({.frame = frame, .action = AxisStep{.control = std::string(control), .value = value}});
}

void ScriptedInput::KeyAt(std::int64_t frame, Key key, bool down) {
    InputEvent event;
    event.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    event.key = key;
    Insert({.frame = frame, .action = event});
}

void ScriptedInput::PointerAt(std::int64_t frame, InputEventType type, std::int64_t id, Vec2 position) {
    // Checked here because Apply forwards the event without looking at its type again.
    if (type != InputEventType::PointerDown && type != InputEventType::PointerMove &&
        type != InputEventType::PointerUp) {
        Log::Error("scripted input: PointerAt frame " + std::to_string(frame) +
                   " was given a non-pointer event type; step dropped");
        return;
    }
    Insert({.frame = frame, .action = InputEvent{.type = type, .pointerId = id, .position = position}});
}

void ScriptedInput::Apply(std::int64_t frameIndex, InputSystem& input, std::vector<InputEvent>& deviceEvents) const {
    const auto byFrame = [](const Step& step, std::int64_t frame) { return step.frame < frame; };
    // Starts at the first step not before frameIndex. With steps at 2, 5, 5 and 9, frame 5 applies
    // both middle steps, while frame 4 lands on a 5 and ends at once.
    for (auto it = std::lower_bound(steps_.begin(), steps_.end(), frameIndex, byFrame);
         it != steps_.end() && it->frame == frameIndex; ++it) {
        if (const auto* button = std::get_if<ButtonStep>(&it->action)) {
            input.SetVirtualButton(button->control, button->held);
        } else if (const auto* axis = std::get_if<AxisStep>(&it->action)) {
            input.SetVirtualAxis(axis->control, axis->value);
        } else {
            deviceEvents.push_back(std::get<InputEvent>(it->action));
        }
    }
}

std::int64_t ScriptedInput::LastFrame() const { return steps_.empty() ? -1 : steps_.back().frame; }

void ScriptedInput::Insert(Step step) {
    // The upper bound lies past steps of the same frame, so a press and then a release added for
    // frame 3 stay in that order; a lower bound would reverse them.
    const auto after = std::upper_bound(steps_.begin(), steps_.end(), step.frame,
                                        [](std::int64_t frame, const Step& s) { return frame < s.frame; });
    steps_.insert(after, std::move(step));
}

}  // namespace platform
