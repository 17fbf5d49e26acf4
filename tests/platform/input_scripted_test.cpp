/*
 * Plays scripted input, with steps tied to frame numbers, into an InputSystem and checks what a
 * game would read on each frame. Steps on a named control act on the input system directly, while
 * key and pointer steps become events in the frame's list. For that reason Apply must come before
 * BeginFrame, which takes in the list. PlayFrames is the common driver and records one FrameTrace
 * per frame for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/scripted_input.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// BLOCK has no bindings, so any press seen on it comes from a scripted control step. Horizontal
// and ATK can be driven both ways.
constexpr const char* kBindings = R"({
    "Horizontal": [ {"negativeKey": "Left", "positiveKey": "Right"} ],
    "ATK": [ {"key": "J"} ],
    "BLOCK": []
})";

// What one frame looked like to the game.
struct FrameTrace {
    // The defaults describe an idle frame, so the expected tables name only what differs from it.
    float horizontal = 0.0f;
    bool attack = false;
    bool attackDown = false;
    bool attackUp = false;
    bool block = false;
    bool escapeDown = false;
    std::size_t pointerEvents = 0;

    // Compares floats exactly. That works for the values used here, such as 0.5 and -1, which a
    // float holds without rounding.
    bool operator==(const FrameTrace&) const = default;
};

// Makes a failed comparison readable. The three digits after atk are held, pressed and released,
// so 110 is the first frame of a press.
std::ostream& operator<<(std::ostream& os, const FrameTrace& t) {
    return os << "{h=" << t.horizontal << " atk=" << t.attack << t.attackDown << t.attackUp << " block=" << t.block
              << " esc=" << t.escapeDown << " ptr=" << t.pointerEvents << '}';
}

// Drives frames the way the engine does: script first, then BeginFrame.
std::vector<FrameTrace> PlayFrames(const ScriptedInput& script, std::int64_t frames) {
    // Every run gets a new InputSystem, so nothing held in one run leaks into the next.
    InputSystem input(InputBindings::Parse(kBindings, "test bindings"));
    std::vector<FrameTrace> trace;
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // A new list per frame, because Apply appends to it and old events would otherwise be
        // played again.
        std::vector<InputEvent> events;
        script.Apply(frame, input, events);
        input.BeginFrame(events);
        trace.push_back({.horizontal = input.GetAxis("Horizontal"),
                         .attack = input.GetButton("ATK"),
                         .attackDown = input.GetButtonDown("ATK"),
                         .attackUp = input.GetButtonUp("ATK"),
                         .block = input.GetButton("BLOCK"),
                         .escapeDown = input.GetKeyDown(Key::Escape),
                         .pointerEvents = input.PointerEvents().size()});
    }
    return trace;
}

TEST(InputScriptedTest, TimelineDrivesControlsFrameByFrame) {
    ScriptedInput script;
    script.AxisAt(1, "Horizontal", 0.5f);
    // A tap is held for one frame: ATK reads as pressed in frame 2 and as released in frame 3.
    script.TapAt(2, "ATK");
    script.PressAt(3, "BLOCK");
    script.KeyAt(3, Key::Escape, true);
    script.AxisAt(4, "Horizontal", 0.0f);
    script.KeyAt(4, Key::Left, true);
    script.ReleaseAt(5, "BLOCK");
    script.KeyAt(5, Key::Left, false);
    // Both key events fall in frame 5. The press is still reported there, and the release is put
    // off to frame 6, so a quick tap is not lost.
    script.KeyAt(5, Key::J, true);
    script.KeyAt(5, Key::J, false);
    script.PointerAt(6, InputEventType::PointerDown, 1, {640, 360});
    script.PointerAt(6, InputEventType::PointerUp, 1, {640, 360});
    EXPECT_EQ(script.LastFrame(), 6);

    const std::vector<FrameTrace> expected = {
        {},                                        // 0: nothing scripted yet
        {.horizontal = 0.5f},                      // 1: the axis holds from here
        {.horizontal = 0.5f, .attack = true, .attackDown = true},
        {.horizontal = 0.5f, .attackUp = true, .block = true, .escapeDown = true},
        {.horizontal = -1.0f, .block = true},      // 4: virtual axis back to 0, key Left held
        {.attack = true, .attackDown = true},      // 5: a key tap inside one frame still lands
        {.attackUp = true, .pointerEvents = 2},
        {},
    };
    // The table has 8 rows, one more than the last scripted frame needs, to show that everything
    // returns to idle.
    const std::vector<FrameTrace> trace = PlayFrames(script, static_cast<std::int64_t>(expected.size()));
    ASSERT_EQ(trace.size(), expected.size());
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        EXPECT_EQ(trace[frame], expected[frame]) << "frame " << frame;
    }
}

TEST(InputScriptedTest, StepsAddedOutOfOrderApplyByFrameThenInsertionOrder) {
    ScriptedInput script;
    script.AxisAt(2, "Horizontal", -1.0f);
    script.AxisAt(0, "Horizontal", 0.25f);
    script.AxisAt(2, "Horizontal", 0.75f);  // same frame: the later step wins
    const std::vector<FrameTrace> trace = PlayFrames(script, 3);
    EXPECT_FLOAT_EQ(trace[0].horizontal, 0.25f);
    // Frame 1 has no step of its own; the axis keeps the value set in frame 0.
    EXPECT_FLOAT_EQ(trace[1].horizontal, 0.25f);
    EXPECT_FLOAT_EQ(trace[2].horizontal, 0.75f);
}

TEST(InputScriptedTest, ApplyAppendsAfterDeviceEventsAndRepeatsExactly) {
    ScriptedInput script;
    script.KeyAt(0, Key::J, true);
    InputSystem input(InputBindings::Parse(kBindings, "test bindings"));
    std::vector<InputEvent> events(1);
    events[0].type = InputEventType::FocusGained;
    script.Apply(0, input, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEventType::FocusGained);
    EXPECT_EQ(events[1].type, InputEventType::KeyDown);
    EXPECT_EQ(events[1].key, Key::J);

    // Nothing is scripted for frame 1, so Apply adds nothing. It does not clear the list either,
    // which leaves that to the caller.
    script.Apply(1, input, events);
    EXPECT_EQ(events.size(), 2u);

    script.TapAt(3, "ATK");
    // Playing a script does not use it up, so two runs of the same script must give identical
    // traces.
    EXPECT_EQ(PlayFrames(script, 6), PlayFrames(script, 6));
}

TEST(InputScriptedTest, NonPointerTypeInPointerAtIsDropped) {
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    ScriptedInput script;
    script.PointerAt(4, InputEventType::KeyDown, 1, {0, 0});

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("frame 4"), std::string::npos) << errors[0];
    // The step was refused when it was added, before any Apply, and was not stored: -1 is the
    // answer for a script without steps.
    EXPECT_EQ(script.LastFrame(), -1);
}

}  // namespace
}  // namespace platform
