/*
 * Keeps the state of keys, pad and pointers and derives from it one value per named control each
 * frame. BeginFrame applies the events to latches and axes, advances the latches, then evaluates
 * each control from its bindings and virtual sources. Queries read only those stored results, so
 * they give the same answer until the next BeginFrame. Virtual setters write straight into a
 * control, but their effect shows only after the next evaluation.
 */
#include "platform/input/input_system.hpp"

#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/system/log.hpp"

namespace platform {
namespace {

// Maps NaN and infinities to 0 so that the comparisons and the dead zone arithmetic further on see
// only finite values in -1..1.
float Sanitize(float value) { return std::isfinite(value) ? Clamp(value, -1.0f, 1.0f) : 0.0f; }

float PairValue(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

// Works on the magnitude and puts the sign back at the end. With a dead zone of 0.2, an input of
// -0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and so -0.5, while 1 stays 1.
float ApplyDeadZone(float value, float deadZone) {
    const float magnitude = std::fabs(value);
    if (magnitude <= deadZone) return 0.0f;
    return std::copysign((magnitude - deadZone) / (1.0f - deadZone), value);
}

// The strict comparison keeps `current` on a tie, which is what gives earlier sources precedence:
// 1 followed by -1 stays 1.
float Stronger(float current, float candidate) {
    return std::fabs(candidate) > std::fabs(current) ? candidate : current;
}

// Null for values outside the array, such as the Count sentinel, so callers must test the pointer
// before use.
template <typename Enum, typename Array>
auto* Slot(Array& slots, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < slots.size() ? &slots[index] : nullptr;
}

template <typename Enum, typename Array>
bool HeldIn(const Array& latches, Enum value) {
    const ButtonLatch* latch = Slot(latches, value);
    return latch != nullptr && latch->held;
}

}  // namespace

InputSystem::InputSystem(const InputBindings& bindings) { SetBindings(bindings); }

void InputSystem::SetBindings(const InputBindings& bindings) {
    controls_.clear();
    // Creates fresh controls with `held` false. They read 0 until the next BeginFrame, when a key
    // still down makes them go from released to held and report down.
    for (const ControlBindings& c : bindings.Controls()) controls_[c.name].bindings = c.bindings;
    reportedUnknown_.clear();
}

void InputSystem::BeginFrame(const std::vector<InputEvent>& events) {
    // Order matters here. The list is cleared first because applying events refills it, and all
    // events go in before the latches advance, so a press and release in one batch still reads
    // held this frame. Controls come last because they read the latches' new `held`.
    pointerEvents_.clear();
    for (const InputEvent& event : events) Apply(event);
    for (ButtonLatch& key : devices_.keys) key.Advance();
    for (ButtonLatch& button : devices_.padButtons) button.Advance();
    for (auto& [name, control] : controls_) Evaluate(control);
}

void InputSystem::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            // Unknown is what backends send for keys the game has no name for; it must never read held.
            if (ButtonLatch* key = Slot(devices_.keys, event.key); key != nullptr && event.key != Key::Unknown) {
                event.type == InputEventType::KeyDown ? key->Press() : key->Release();
            }
            break;
        case InputEventType::PadButtonDown:
        case InputEventType::PadButtonUp:
            if (ButtonLatch* button = Slot(devices_.padButtons, event.padButton)) {
                event.type == InputEventType::PadButtonDown ? button->Press() : button->Release();
            }
            break;
        case InputEventType::PadAxisMotion:
            // Stores the latest position, which stays until another motion event, a pad removal or
            // a focus loss. Of several motions in one batch only the last counts.
            if (float* axis = Slot(devices_.padAxes, event.padAxis)) *axis = Sanitize(event.axisValue);
            break;
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp: TrackPointer(event); break;
        case InputEventType::PadRemoved: ReleasePad(); break;
        case InputEventType::FocusLost: ReleaseEverything(); break;
        case InputEventType::PadAdded:
        case InputEventType::FocusGained:
        case InputEventType::Quit: break;
    }
}

void InputSystem::TrackPointer(const InputEvent& event) {
    pointerEvents_.push_back(event);
    switch (event.type) {
        case InputEventType::PointerDown: pointers_[event.pointerId] = {.position = event.position, .held = true}; break;
        // Indexing creates an entry for an id not seen before, with `held` false; that is how a
        // hovering mouse becomes known.
        case InputEventType::PointerMove: pointers_[event.pointerId].position = event.position; break;
        default: pointers_.erase(event.pointerId); break;
    }
}

// Uses Drop rather than Release so that a press earlier in the same batch is forgotten too. Axes
// are zeroed because they would otherwise keep their last reported value.
void InputSystem::ReleasePad() {
    for (ButtonLatch& button : devices_.padButtons) button.Drop();
    devices_.padAxes.fill(0.0f);
}

void InputSystem::ReleaseEverything() {
    for (ButtonLatch& key : devices_.keys) key.Drop();
    ReleasePad();
    for (auto& [name, control] : controls_) {
        control.virtualButton.Drop();
        // The virtual axis does not come back by itself; its source has to set it again after
        // focus loss.
        control.virtualAxis = 0.0f;
    }
    // The UI would otherwise keep a button pressed whose release went to another window.
    for (const auto& [id, pointer] : pointers_) {
        // A pointer that only hovers is forgotten without a PointerUp, since it has no press to
        // end.
        if (!pointer.held) continue;
        pointerEvents_.push_back(
            InputEvent{.type = InputEventType::PointerUp, .pointerId = id, .position = pointer.position});
    }
    pointers_.clear();
}

void InputSystem::Evaluate(Control& control) const {
    // Must run exactly once per frame and before `held` is read below; a second call would use up
    // a short tap before it was reported.
    control.virtualButton.Advance();
    const auto read = [this](const auto& binding) -> float {
        using T = std::decay_t<decltype(binding)>;
        if constexpr (std::is_same_v<T, KeyBinding>) {
            return HeldIn(devices_.keys, binding.key) ? 1.0f : 0.0f;
        } else if constexpr (std::is_same_v<T, KeyAxisBinding>) {
            return PairValue(HeldIn(devices_.keys, binding.negative), HeldIn(devices_.keys, binding.positive));
        } else if constexpr (std::is_same_v<T, PadButtonBinding>) {
            return HeldIn(devices_.padButtons, binding.button) ? 1.0f : 0.0f;
        } else if constexpr (std::is_same_v<T, PadButtonAxisBinding>) {
            return PairValue(HeldIn(devices_.padButtons, binding.negative),
                             HeldIn(devices_.padButtons, binding.positive));
        } else {
            const float* axis = Slot(devices_.padAxes, binding.axis);
            const float value = axis != nullptr ? ApplyDeadZone(*axis, binding.deadZone) : 0.0f;
            // Inverts after the dead zone, so the zone stays symmetric: -0.6 with a zone of 0.2
            // becomes -0.5 and then 0.5.
            return binding.invert ? -value : value;
        }
    };
    float value = 0.0f;
    // Folds the sources in binding order, then the virtual button, then the virtual axis. A key
    // pair at 0 and a stick at 0.5 give 0.5; a held virtual button raises that to 1, and a virtual
    // axis of -1 then loses the tie.
    for (const Binding& binding : control.bindings) value = Stronger(value, std::visit(read, binding));
    value = Stronger(value, control.virtualButton.held ? 1.0f : 0.0f);
    value = Stronger(value, control.virtualAxis);
    control.value = value;
    // Saved before `held` is overwritten; the down and up queries compare the two. Since both
    // follow the combined value, moving from a key to a pad button without a gap reports neither
    // up nor down.
    control.wasHeld = control.held;
    control.held = value != 0.0f;
}

float InputSystem::GetAxis(std::string_view control) const {
    const Control* c = FindControl(control);
    return c != nullptr ? c->value : 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view control) const {
    const float value = GetAxis(control);
    // Has no threshold of its own: anything left after the dead zone counts, so 0.05 gives 1.
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

bool InputSystem::GetButton(std::string_view control) const {
    const Control* c = FindControl(control);
    return c != nullptr && c->held;
}

bool InputSystem::GetButtonDown(std::string_view control) const {
    const Control* c = FindControl(control);
    return c != nullptr && c->held && !c->wasHeld;
}

bool InputSystem::GetButtonUp(std::string_view control) const {
    const Control* c = FindControl(control);
    return c != nullptr && !c->held && c->wasHeld;
}

const ButtonLatch* InputSystem::FindKey(Key key) const {
    return key == Key::Unknown ? nullptr : Slot(devices_.keys, key);
}

bool InputSystem::GetKey(Key key) const {
    const ButtonLatch* latch = FindKey(key);
    return latch != nullptr && latch->held;
}

bool InputSystem::GetKeyDown(Key key) const {
    const ButtonLatch* latch = FindKey(key);
    return latch != nullptr && latch->WentDown();
}

bool InputSystem::GetKeyUp(Key key) const {
    const ButtonLatch* latch = FindKey(key);
    return latch != nullptr && latch->WentUp();
}

void InputSystem::SetVirtualButton(std::string_view control, bool held) {
    // Goes through the latch, so a true and a false set between two frames still read as held for
    // one frame. Repeating true while held causes no new down.
    if (Control* c = FindControl(control)) held ? c->virtualButton.Press() : c->virtualButton.Release();
}

void InputSystem::SetVirtualAxis(std::string_view control, float value) {
    if (Control* c = FindControl(control)) c->virtualAxis = Sanitize(value);
}

const InputSystem::Control* InputSystem::FindControl(std::string_view name) const {
    const auto it = controls_.find(name);
    if (it != controls_.end()) return &it->second;
    ReportUnknown(name);
    return nullptr;
}

InputSystem::Control* InputSystem::FindControl(std::string_view name) {
    // Reuses the const lookup and its error reporting. Casting const away is valid because this
    // overload runs only on a non-const object.
    return const_cast<Control*>(std::as_const(*this).FindControl(name));
}

void InputSystem::ReportUnknown(std::string_view name) const {
    // Callers may query a missing name each frame, so the set limits the log to one line per name
    // until SetBindings clears it.
    if (reportedUnknown_.contains(name)) return;
    reportedUnknown_.emplace(name);
    Log::Error("input: no control named '" + std::string(name) + "'; it reads as released");
}

}  // namespace platform
