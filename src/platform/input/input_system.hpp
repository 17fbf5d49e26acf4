#pragma once
// The named virtual controls the game reads, fed by keyboard, gamepad and on-screen or scripted sources.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/button_latch.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_event.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// A pointer the UI layer may hit-test: the mouse (id 0) or one touch finger.
struct PointerState {
    Vec2 position;       ///< canvas pixels, as in InputEvent
    bool held = false;   ///< pressed; a hovering mouse is present but not held
};

/// Owned by the engine, one per engine. Every query answers for the frame the last BeginFrame started and
/// does not change until the next BeginFrame, however often it is asked.
///
/// Each control reads one value in -1..1: the source of largest magnitude among its device bindings (in
/// binding order), its virtual button (1 while held) and its virtual axis; on a tie the earlier source
/// wins. Key and pad-button sources read exactly -1, 0 or 1 at once, with no ramp ("snap"). A control is
/// held while its value is not 0, so an axis doubles as a button and a trigger past its dead zone holds.
///
/// A press that is released again before the next frame still reads held (and down) for one frame and up
/// the frame after, for keys, pad buttons and virtual buttons alike; see ButtonLatch.
///
/// The pad state merges every pad (events carry no pad index); removing a pad releases all of it.
class InputSystem {
public:
    InputSystem() = default;
    explicit InputSystem(const InputBindings& bindings);

    /// Replaces every control with those of `bindings`. Virtual values start at rest and a control held
    /// through the change reports down again; key, pad and pointer state carry over. Names reported unknown
    /// before are reported again if still unknown.
    void SetBindings(const InputBindings& bindings);

    /// Called by the engine once per frame (step 1) with the device events since the last frame, in
    /// arrival order. Focus loss releases every key, pad input, pointer and virtual source at once, so this
    /// frame already reads them released; held pointers get a synthetic PointerUp in PointerEvents().
    void BeginFrame(const std::vector<InputEvent>& events);

    /// -1..1. An unknown control reads 0 and logs one error for that name for the life of this system.
    float GetAxis(std::string_view control) const;
    /// The sign of GetAxis: -1, 0 or 1.
    float GetAxisRaw(std::string_view control) const;
    bool GetButton(std::string_view control) const;
    /// True in the one frame the control became held.
    bool GetButtonDown(std::string_view control) const;
    /// True in the one frame the control stopped being held.
    bool GetButtonUp(std::string_view control) const;

    /// Raw keys, for the few things no binding file should move (the back key). Same latching as controls.
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    /// For on-screen controls and bots; may be called at any time and takes effect at the next BeginFrame.
    /// The value holds until changed. An unknown control is ignored with one logged error per name.
    void SetVirtualButton(std::string_view control, bool held);
    /// `value` is clamped to -1..1; a non-finite value reads 0.
    void SetVirtualAxis(std::string_view control, float value);

    /// This frame's PointerDown/Move/Up events in order, for the UI layer. Valid until the next BeginFrame.
    const std::vector<InputEvent>& PointerEvents() const { return pointerEvents_; }
    /// Pointers now known, by id: added by a press or a move, removed by their release or focus loss.
    const std::map<std::int64_t, PointerState>& Pointers() const { return pointers_; }

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kPadButtonCount = static_cast<std::size_t>(PadButton::Count);
    static constexpr std::size_t kPadAxisCount = static_cast<std::size_t>(PadAxis::Count);

    struct Control {
        std::vector<Binding> bindings;
        ButtonLatch virtualButton;
        float virtualAxis = 0.0f;
        float value = 0.0f;
        bool held = false;
        bool wasHeld = false;
    };

    /// The device side of a frame, handed to the binding arithmetic.
    struct DeviceState {
        std::array<ButtonLatch, kKeyCount> keys{};
        std::array<ButtonLatch, kPadButtonCount> padButtons{};
        std::array<float, kPadAxisCount> padAxes{};
    };

    void Apply(const InputEvent& event);
    void TrackPointer(const InputEvent& event);
    void ReleasePad();
    void ReleaseEverything();
    void Evaluate(Control& control) const;
    const ButtonLatch* FindKey(Key key) const;
    /// Null for an unknown name, which is then reported once.
    const Control* FindControl(std::string_view name) const;
    Control* FindControl(std::string_view name);
    void ReportUnknown(std::string_view name) const;

    std::map<std::string, Control, std::less<>> controls_;
    DeviceState devices_;
    std::vector<InputEvent> pointerEvents_;
    std::map<std::int64_t, PointerState> pointers_;
    // Diagnostics only: a query stays logically const while it remembers which names it has complained about.
    mutable std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace platform
