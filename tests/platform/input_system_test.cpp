/*
 * Feeds InputSystem with hand-built events and checks what its queries answer afterwards. Small
 * builder functions make the events, one table covers axis values after a single frame, and a
 * second covers press and release edges over several frames. The fixture tests at the end take on
 * what a table can't express: virtual controls, focus, pointers, error logging and rebinding. In
 * each test events and virtual values go in first, BeginFrame turns them into the state of that
 * frame, and the getters read that state, so a value set after BeginFrame shows only at the next
 * one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/input/input_system.hpp"
#include "support/log_capture.hpp"

namespace platform {
namespace {

// The order inside a control matters, because the first binding wins a tie in strength.
// "Horizontal" therefore ranks keys before the stick and the stick before the D-pad. LeftX names
// no dead zone, and the axis cases below expect 0.2 for it, while the trigger sets its own 0.3.
// "SPECIAL" has an empty list on purpose: it is a known control that only virtual input can move.
constexpr const char* kBindings = R"({
    "Horizontal": [ {"negativeKey": "Left", "positiveKey": "Right"},
                    {"padAxis": "LeftX"},
                    {"negativePadButton": "DpadLeft", "positivePadButton": "DpadRight"} ],
    "Vertical":   [ {"negativeKey": "Down", "positiveKey": "Up"}, {"padAxis": "LeftY", "invert": true} ],
    "ATK":        [ {"key": "J"}, {"padButton": "West"} ],
    "BLOCK":      [ {"key": "K"}, {"padAxis": "RightTrigger", "deadZone": 0.3} ],
    "SPECIAL":    []
})";

// Assigns only the type and the key, so a test must not rely on the other fields of the event.
InputEvent KeyEvent(Key key, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    e.key = key;
    return e;
}
InputEvent KeyDown(Key key) { return KeyEvent(key, true); }
InputEvent KeyUp(Key key) { return KeyEvent(key, false); }

InputEvent PadEvent(PadButton button, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
    e.padButton = button;
    return e;
}
InputEvent PadDown(PadButton button) { return PadEvent(button, true); }
InputEvent PadUp(PadButton button) { return PadEvent(button, false); }

// Serves triggers as well as sticks. The value goes in unchecked, which lets the cases send 3.0 or
// NaN and see how the system copes.
InputEvent Stick(PadAxis axis, float value) {
    InputEvent e;
    e.type = InputEventType::PadAxisMotion;
    e.padAxis = axis;
    e.axisValue = value;
    return e;
}

// The id tells pointers apart across frames, so events for one pointer must repeat the same id.
InputEvent Pointer(InputEventType type, std::int64_t id, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.pointerId = id;
    e.position = position;
    return e;
}

// For events that carry no data of their own: focus lost, focus gained and pad removed.
InputEvent Plain(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

// GoogleTest builds a new fixture for each TEST_F, so held keys, virtual values and the record of
// names already logged don't leak from one test into the next.
class InputSystemTest : public ::testing::Test {
protected:
    InputSystemTest() : input(InputBindings::Parse(kBindings, "test bindings")) {}

    InputSystem input;
};

// One frame of events and the value that the control must have after it. The label doubles as the
// test name, so it has to be unique and made of letters, digits or underscores.
struct AxisCase {
    const char* label;
    std::vector<InputEvent> events;
    const char* control;
    float expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.label; }

class InputSystemAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(InputSystemAxisTest, ReadsTheExpectedValue) {
    // The parameterised suites don't derive from InputSystemTest, so each case builds its own
    // system from the same bindings.
    InputSystem input(InputBindings::Parse(kBindings, "test bindings"));
    input.BeginFrame(GetParam().events);
    const float expected = GetParam().expected;
    // Rescaling past the dead zone is float arithmetic, (0.6 - 0.2) / (1 - 0.2) for example, so
    // the result may miss 0.5 by a rounding error.
    EXPECT_NEAR(input.GetAxis(GetParam().control), expected, 1e-5f);
    // The raw value is just the sign of the axis: 0.5 reads as 1 and -0.5 as -1. These are exact
    // values, so no tolerance is needed.
    EXPECT_EQ(input.GetAxisRaw(GetParam().control), expected > 0.0f ? 1.0f : (expected < 0.0f ? -1.0f : 0.0f));
    // A control counts as held when its axis is off zero in either direction, so Left alone holds
    // "Horizontal" too.
    EXPECT_EQ(input.GetButton(GetParam().control), expected != 0.0f);
}

// Comparisons with NaN are false, so a clamp or a dead-zone test can let it through unnoticed. The
// case using it demands a plain 0.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Bindings are not added up; the strongest one wins. With the stick at -0.6 (rescaled to -0.5) and
// Right held (+1) the result is 1, not 0.5. Opposite keys cancel inside their own binding, which
// then gives 0 and loses to the stick at -0.5. In the tie case D-pad left (-1) arrives before the
// stick (+1), yet the stick wins, because binding order decides and not event order. The trigger
// at 0.65 gives (0.65 - 0.3) / 0.7 = 0.5. The cast enum values must be ignored instead of indexing
// past a table.
INSTANTIATE_TEST_SUITE_P(
    Input, InputSystemAxisTest,
    ::testing::Values(
        AxisCase{"NothingHeld", {}, "Horizontal", 0.0f},
        AxisCase{"NegativeKey", {KeyDown(Key::Left)}, "Horizontal", -1.0f},
        AxisCase{"BothKeysCancel", {KeyDown(Key::Left), KeyDown(Key::Right)}, "Horizontal", 0.0f},
        AxisCase{"StickInsideDeadZone", {Stick(PadAxis::LeftX, 0.15f)}, "Horizontal", 0.0f},
        AxisCase{"StickOnDeadZoneEdge", {Stick(PadAxis::LeftX, -0.2f)}, "Horizontal", 0.0f},
        AxisCase{"StickRescaledPastDeadZone", {Stick(PadAxis::LeftX, 0.6f)}, "Horizontal", 0.5f},
        AxisCase{"StickFullDeflection", {Stick(PadAxis::LeftX, -1.0f)}, "Horizontal", -1.0f},
        AxisCase{"StickYInverted", {Stick(PadAxis::LeftY, 1.0f)}, "Vertical", -1.0f},
        AxisCase{"LastMotionWins", {Stick(PadAxis::LeftX, 0.9f), Stick(PadAxis::LeftX, 0.0f)}, "Horizontal", 0.0f},
        AxisCase{"OutOfRangeClamped", {Stick(PadAxis::LeftX, 3.0f)}, "Horizontal", 1.0f},
        AxisCase{"NotANumberReadsZero", {Stick(PadAxis::LeftX, kNaN)}, "Horizontal", 0.0f},
        AxisCase{"DpadAsAxis", {PadDown(PadButton::DpadRight)}, "Horizontal", 1.0f},
        AxisCase{"DpadBothCancel", {PadDown(PadButton::DpadLeft), PadDown(PadButton::DpadRight)}, "Horizontal",
                 0.0f},
        AxisCase{"KeyBeatsWeakerStick", {Stick(PadAxis::LeftX, -0.6f), KeyDown(Key::Right)}, "Horizontal", 1.0f},
        AxisCase{"StickBeatsCancelledKeys",
                 {KeyDown(Key::Left), KeyDown(Key::Right), Stick(PadAxis::LeftX, -0.6f)}, "Horizontal", -0.5f},
        AxisCase{"TieKeepsEarlierBinding", {PadDown(PadButton::DpadLeft), Stick(PadAxis::LeftX, 1.0f)},
                 "Horizontal", 1.0f},
        AxisCase{"ButtonKeyReadsOne", {KeyDown(Key::J)}, "ATK", 1.0f},
        AxisCase{"PadButtonReadsOne", {PadDown(PadButton::West)}, "ATK", 1.0f},
        AxisCase{"UnboundKeyDoesNothing", {KeyDown(Key::Q)}, "ATK", 0.0f},
        AxisCase{"TriggerPastDeadZone", {Stick(PadAxis::RightTrigger, 0.65f)}, "BLOCK", 0.5f},
        AxisCase{"TriggerInsideDeadZone", {Stick(PadAxis::RightTrigger, 0.25f)}, "BLOCK", 0.0f},
        AxisCase{"OutOfRangeEnumsIgnored",
                 {KeyDown(static_cast<Key>(200)), PadDown(static_cast<PadButton>(50)),
                  Stick(static_cast<PadAxis>(40), 1.0f)},
                 "Horizontal", 0.0f}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.label); });

// The events of one frame and the answers due once BeginFrame has taken them: `held` for
// GetButton, `down` for GetButtonDown and `up` for GetButtonUp.
struct FrameExpectation {
    std::vector<InputEvent> events;
    bool held = false;
    bool down = false;
    bool up = false;
};

// The frames run in order on a single system, so what a frame expects depends on all the frames
// before it.
struct EdgeCase {
    const char* label;
    const char* control;
    std::vector<FrameExpectation> frames;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.label; }

class InputSystemEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(InputSystemEdgeTest, ReportsHeldAndEdgesFrameByFrame) {
    // Built once, outside the loop, because an edge is a change against the previous frame and a
    // new system would have no previous frame.
    InputSystem input(InputBindings::Parse(kBindings, "test bindings"));
    const char* control = GetParam().control;
    for (std::size_t frame = 0; frame < GetParam().frames.size(); ++frame) {
        const FrameExpectation& expect = GetParam().frames[frame];
        input.BeginFrame(expect.events);
        // The same three checks run for each frame, so the message needs the index to show which
        // frame failed.
        EXPECT_EQ(input.GetButton(control), expect.held) << "frame " << frame;
        EXPECT_EQ(input.GetButtonDown(control), expect.down) << "frame " << frame;
        EXPECT_EQ(input.GetButtonUp(control), expect.up) << "frame " << frame;
    }
}

// The four helpers name the combinations that the cases use; none of them has `down` and `up` in
// the same frame. The values follow the member order: held, down, up.
FrameExpectation Pressed(std::vector<InputEvent> events) { return {std::move(events), true, true, false}; }
// With no argument the frame brings no events, and the control has to stay held on remembered
// state alone.
FrameExpectation Held(std::vector<InputEvent> events = {}) { return {std::move(events), true, false, false}; }
FrameExpectation Released(std::vector<InputEvent> events = {}) { return {std::move(events), false, false, true}; }
FrameExpectation Idle(std::vector<InputEvent> events = {}) { return {std::move(events), false, false, false}; }

// A tap that starts and ends in one frame must not vanish: J down and up in frame 0 reads as
// pressed, frame 1 reports the release without any event, and frame 2 is idle. Up followed by down
// in one frame ends where it began and gives no edge. Going from Left to Right flips the axis from
// -1 to 1 without a frame at rest, so it isn't a new press either. Losing focus is stronger than
// the tap rule: a press in the same frame is dropped, and no release follows.
INSTANTIATE_TEST_SUITE_P(
    Input, InputSystemEdgeTest,
    ::testing::Values(
        EdgeCase{"PressHoldRelease", "ATK",
                 {Pressed({KeyDown(Key::J)}), Held(), Released({KeyUp(Key::J)}), Idle()}},
        EdgeCase{"PressAndReleaseInOneFrame", "ATK",
                 {Pressed({KeyDown(Key::J), KeyUp(Key::J)}), Released(), Idle()}},
        EdgeCase{"ReleaseAndPressAgainInOneFrame", "ATK",
                 {Pressed({KeyDown(Key::J)}), Held({KeyUp(Key::J), KeyDown(Key::J)}), Released({KeyUp(Key::J)})}},
        EdgeCase{"KeyRepeatIsNoNewPress", "ATK",
                 {Pressed({KeyDown(Key::J)}), Held({KeyDown(Key::J)}), Held({KeyDown(Key::J)}),
                  Released({KeyUp(Key::J)})}},
        EdgeCase{"ReleaseWithoutPress", "ATK", {Idle({KeyUp(Key::J)}), Idle()}},
        EdgeCase{"OverlappingSourcesHoldUntilTheLastLets", "ATK",
                 {Pressed({KeyDown(Key::J)}), Held({PadDown(PadButton::West)}), Held({KeyUp(Key::J)}),
                  Released({PadUp(PadButton::West)})}},
        EdgeCase{"PadPressAndReleaseInOneFrame", "ATK",
                 {Pressed({PadDown(PadButton::West), PadUp(PadButton::West)}), Released()}},
        EdgeCase{"TriggerAsButton", "BLOCK",
                 {Pressed({Stick(PadAxis::RightTrigger, 0.5f)}), Held({Stick(PadAxis::RightTrigger, 0.9f)}),
                  Released({Stick(PadAxis::RightTrigger, 0.1f)})}},
        EdgeCase{"AxisFlipWithoutRestIsNoNewPress", "Horizontal",
                 {Pressed({KeyDown(Key::Left)}), Held({KeyUp(Key::Left), KeyDown(Key::Right)}),
                  Released({KeyUp(Key::Right)})}},
        EdgeCase{"FocusLostReleases", "ATK",
                 {Pressed({KeyDown(Key::J)}), Released({Plain(InputEventType::FocusLost)}),
                  Idle({Plain(InputEventType::FocusGained)})}},
        EdgeCase{"FocusLostCancelsAPressOfTheSameFrame", "ATK",
                 {Idle({KeyDown(Key::J), Plain(InputEventType::FocusLost)}), Idle()}},
        EdgeCase{"PadRemovedReleasesPad", "ATK",
                 {Pressed({PadDown(PadButton::West)}), Released({Plain(InputEventType::PadRemoved)})}},
        EdgeCase{"PadRemovedKeepsKeys", "ATK",
                 {Pressed({KeyDown(Key::J)}), Held({Plain(InputEventType::PadRemoved)})}}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.label); });

TEST_F(InputSystemTest, RawKeysLatchLikeControls) {
    input.BeginFrame({KeyDown(Key::Escape), KeyUp(Key::Escape)});
    // The key is already up again by the end of the event list, but the press still has to be
    // visible for one whole frame.
    EXPECT_TRUE(input.GetKey(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.GetKeyUp(Key::Escape));
    // No event arrives here; the release held back from the previous frame comes out now.
    input.BeginFrame({});
    EXPECT_FALSE(input.GetKey(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    // The release edge lasts a single frame.
    input.BeginFrame({});
    EXPECT_FALSE(input.GetKeyUp(Key::Escape));
}

TEST_F(InputSystemTest, UnknownAndOutOfRangeKeysNeverReadHeld) {
    // Neither value is a usable key, so these events must leave no trace that a later query could
    // find.
    input.BeginFrame({KeyDown(Key::Unknown), KeyDown(Key::Count)});
    EXPECT_FALSE(input.GetKey(Key::Unknown));
    EXPECT_FALSE(input.GetKeyDown(Key::Unknown));
    EXPECT_FALSE(input.GetKey(Key::Count));
    // No event was sent for 250, so this checks only that the lookup itself copes with a value
    // outside the enum.
    EXPECT_FALSE(input.GetKey(static_cast<Key>(250)));
}

TEST_F(InputSystemTest, VirtualAxisHoldsUntilChangedAndCombinesByMagnitude) {
    input.SetVirtualAxis("Horizontal", -0.3f);
    input.BeginFrame({});
    // A virtual value is taken as it is, without a dead zone. The stick's rescaling would have
    // turned -0.3 into -0.125.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.3f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(input.GetButtonDown("Horizontal"));

    // The stick now gives 0.5 and outweighs the virtual 0.3. The virtual value is hidden, not
    // replaced.
    input.BeginFrame({Stick(PadAxis::LeftX, 0.6f)});
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.5f);

    // With the stick back at rest the stored -0.3 shows again, although nobody has set it a second
    // time.
    input.BeginFrame({Stick(PadAxis::LeftX, 0.0f)});
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.3f);

    // Setting 0 is how a virtual axis lets go, and it yields a release edge like any other source.
    input.SetVirtualAxis("Horizontal", 0.0f);
    input.BeginFrame({});
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.GetButtonUp("Horizontal"));
}

TEST_F(InputSystemTest, VirtualAxisIsSanitised) {
    // A finite value out of range is pulled to the nearest limit, so -7 becomes -1.
    input.SetVirtualAxis("Horizontal", -7.0f);
    input.BeginFrame({});
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
    // Infinity isn't clamped to 1 but read as 0: a value that is not finite counts as no input.
    input.SetVirtualAxis("Horizontal", std::numeric_limits<float>::infinity());
    input.BeginFrame({});
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputSystemTest, VirtualButtonTakesEffectAtTheNextFrame) {
    input.BeginFrame({});
    // Set after BeginFrame, so the answers for the current frame must not change halfway through
    // it.
    input.SetVirtualButton("SPECIAL", true);
    EXPECT_FALSE(input.GetButton("SPECIAL"));
    input.BeginFrame({});
    EXPECT_TRUE(input.GetButtonDown("SPECIAL"));
    // The button stays on until it is switched off; only the press edge goes away after one frame.
    input.BeginFrame({});
    EXPECT_TRUE(input.GetButton("SPECIAL"));
    EXPECT_FALSE(input.GetButtonDown("SPECIAL"));
    input.SetVirtualButton("SPECIAL", false);
    input.BeginFrame({});
    EXPECT_TRUE(input.GetButtonUp("SPECIAL"));
}

TEST_F(InputSystemTest, VirtualTapBetweenFramesStillCountsOnce) {
    // Both calls land before the frame starts. The press must be remembered just as for a key
    // tapped within one frame, or a quick tap on a virtual button would be lost.
    input.SetVirtualButton("ATK", true);
    input.SetVirtualButton("ATK", false);
    input.BeginFrame({});
    EXPECT_TRUE(input.GetButtonDown("ATK"));
    input.BeginFrame({});
    EXPECT_TRUE(input.GetButtonUp("ATK"));
}

TEST_F(InputSystemTest, VirtualButtonAndKeyHoldTogether) {
    input.SetVirtualButton("ATK", true);
    input.BeginFrame({KeyDown(Key::J)});
    EXPECT_TRUE(input.GetButtonDown("ATK"));
    // J is still down, so the control stays held; the release edge has to wait for the last source
    // to let go.
    input.SetVirtualButton("ATK", false);
    input.BeginFrame({});
    EXPECT_TRUE(input.GetButton("ATK"));
    input.BeginFrame({KeyUp(Key::J)});
    EXPECT_TRUE(input.GetButtonUp("ATK"));
}

TEST_F(InputSystemTest, VirtualButtonOnAnAxisPushesItPositive) {
    input.SetVirtualButton("Horizontal", true);
    input.BeginFrame({KeyDown(Key::Left)});
    // A tie between the key (-1) and the virtual button (+1): device bindings come first.
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
    // With the key gone only the virtual button is left, and the axis swings from -1 to 1.
    input.BeginFrame({KeyUp(Key::Left)});
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputSystemTest, FocusLostReleasesEverySource) {
    // Each of the five controls needs a source that holds it, since the loop after the focus loss
    // expects a release edge from all of them. "Vertical" and "SPECIAL" get theirs from virtual
    // input, the others from the devices below.
    input.SetVirtualAxis("Vertical", 0.7f);
    input.SetVirtualButton("SPECIAL", true);
    input.BeginFrame({KeyDown(Key::J), KeyDown(Key::Left), PadDown(PadButton::West),
                      Stick(PadAxis::RightTrigger, 1.0f), Pointer(InputEventType::PointerMove, 0, {5, 5}),
                      Pointer(InputEventType::PointerDown, 3, {100, 200})});
    // Confirms the starting point. If nothing were held here, the zero readings after the focus
    // loss would prove nothing.
    ASSERT_TRUE(input.GetButton("ATK"));
    ASSERT_TRUE(input.GetButton("BLOCK"));
    ASSERT_TRUE(input.GetButton("SPECIAL"));
    ASSERT_EQ(input.Pointers().size(), 2u);

    input.BeginFrame({Plain(InputEventType::FocusLost)});
    for (const char* control : {"Horizontal", "Vertical", "ATK", "BLOCK", "SPECIAL"}) {
        EXPECT_EQ(input.GetAxis(control), 0.0f) << control;
        EXPECT_TRUE(input.GetButtonUp(control)) << control;
    }
    EXPECT_TRUE(input.GetKeyUp(Key::J));
    EXPECT_TRUE(input.Pointers().empty());
    // Only the pressed pointer needs a release; the hovering mouse had nothing to let go of.
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    // No such event was sent: the system makes up the release itself, at the last position it knew
    // for the pointer, so that a drag gets its end.
    EXPECT_EQ(input.PointerEvents()[0].type, InputEventType::PointerUp);
    EXPECT_EQ(input.PointerEvents()[0].pointerId, 3);
    EXPECT_EQ(input.PointerEvents()[0].position, Vec2(100, 200));

    // Getting the focus back restores nothing. The virtual values were cleared along with the
    // device state and have to be set again.
    input.BeginFrame({Plain(InputEventType::FocusGained)});
    for (const char* control : {"Horizontal", "Vertical", "ATK", "BLOCK", "SPECIAL"}) {
        EXPECT_FALSE(input.GetButton(control)) << control;
    }
}

TEST_F(InputSystemTest, TracksPointersAndKeepsOnlyThisFramesPointerEvents) {
    // The key event sits between two pointer events to show that it is filtered out while the
    // order of the other two is kept.
    input.BeginFrame({Pointer(InputEventType::PointerDown, 1, {10, 10}), KeyDown(Key::J),
                      Pointer(InputEventType::PointerMove, 0, {5, 5})});
    ASSERT_EQ(input.PointerEvents().size(), 2u);
    EXPECT_EQ(input.PointerEvents()[0].type, InputEventType::PointerDown);
    EXPECT_EQ(input.PointerEvents()[1].type, InputEventType::PointerMove);
    ASSERT_EQ(input.Pointers().size(), 2u);
    // Pressing makes a pointer held, whereas a move alone only makes it known, as for pointer 0.
    EXPECT_TRUE(input.Pointers().at(1).held);
    EXPECT_FALSE(input.Pointers().at(0).held);
    EXPECT_EQ(input.Pointers().at(0).position, Vec2(5, 5));

    // Moving a pressed pointer updates its position and must not end the press.
    input.BeginFrame({Pointer(InputEventType::PointerMove, 1, {20, 30})});
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.Pointers().at(1).position, Vec2(20, 30));
    EXPECT_TRUE(input.Pointers().at(1).held);

    // Once released, pointer 1 is dropped from the map. Pointer 0 had no event in this frame or
    // the last and still stays.
    input.BeginFrame({Pointer(InputEventType::PointerUp, 1, {22, 31})});
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.Pointers().count(1), 0u);
    EXPECT_EQ(input.Pointers().count(0), 1u);

    input.BeginFrame({});
    EXPECT_TRUE(input.PointerEvents().empty());
}

TEST_F(InputSystemTest, UnknownNamesReadAtRestAndAreLoggedOncePerName) {
    testing_support::LogCapture log;
    // Bound once by reference; the checks below expect the list to grow as errors come in.
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    // Seven uses of the name in each of three frames make 21 lookups that fail, yet only one error
    // may be logged. The setters count as uses too.
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame({KeyDown(Key::J)});
        EXPECT_EQ(input.GetAxis("Nope"), 0.0f);
        EXPECT_EQ(input.GetAxisRaw("Nope"), 0.0f);
        EXPECT_FALSE(input.GetButton("Nope"));
        EXPECT_FALSE(input.GetButtonDown("Nope"));
        EXPECT_FALSE(input.GetButtonUp("Nope"));
        input.SetVirtualButton("Nope", true);
        input.SetVirtualAxis("Nope", 1.0f);
    }
    // Stops the test here if the count is off, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Nope'"), std::string::npos) << errors[0];

    EXPECT_FALSE(input.GetButton("atk"));  // names are case-sensitive
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("'atk'"), std::string::npos) << errors[1];
}

TEST_F(InputSystemTest, RebindingReplacesControlsAndKeepsDeviceState) {
    testing_support::LogCapture log;
    const std::vector<std::string>& errors = log.Messages(LogLevel::Error);
    // Sets up one virtual value and one held key, as the two are treated differently when the
    // bindings change.
    input.SetVirtualAxis("Horizontal", 1.0f);
    input.BeginFrame({KeyDown(Key::J)});
    EXPECT_EQ(input.GetAxis("Unbound"), 0.0f);
    ASSERT_EQ(errors.size(), 1u);

    // The new set moves J from "ATK" to "JAB", keeps "Horizontal" as a control without any
    // binding, and leaves out all the rest.
    InputBindings other;
    other.Add("JAB", KeyBinding{.key = Key::J});
    other.AddControl("Horizontal");
    input.SetBindings(other);
    // Sends no events, so "JAB" can read as held only if the system still remembers J from before
    // the change.
    input.BeginFrame({});

    EXPECT_TRUE(input.GetButton("JAB"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // virtual values start at rest
    // Both names queried since the change exist in the new set, so no error has been added.
    EXPECT_EQ(errors.size(), 1u);
    // "ATK" is no longer a known name, which logs the second error; "Unbound" below logs the
    // third.
    EXPECT_FALSE(input.GetButton("ATK"));
    EXPECT_EQ(input.GetAxis("Unbound"), 0.0f);  // reported again under the new bindings
    EXPECT_EQ(errors.size(), 3u);
}

}  // namespace
}  // namespace platform
