// On-screen fight controls: the joystick and buttons, with several fingers at once.
#include <gtest/gtest.h>

#include "platform/ui/virtual_button.hpp"
#include "platform/ui/virtual_joystick.hpp"
#include "platform/ui_test_support.hpp"

namespace platform {
namespace {

using ui_testing::UiWorld;

// A 200x200 stick centred on (200,200) with a reach of 100, and ATK / BLOCK buttons on the right.
class UiTouchControlsTest : public ::testing::Test {
protected:
    // The stick covers layout 100..300 on both axes, so its reach of 100 is half its side. The
    // dead zone is set here because the expected axis values depend on it. The knob has no graphic
    // and cannot catch the press itself.
    UiTouchControlsTest() {
        GameObject* base = &world.Panel(canvas, "Stick", Alignment::BottomLeft, {100, 100}, {200, 200})->gameObject();
        stick = base->AddComponent<VirtualJoystick>();
        stick->deadZone = 0.2f;
        knob = world.Element(base, "Knob", Alignment::Center, {0, 0}, {80, 80})->GetComponent<RectTransform>();
        stick->knob = knob;
        attack = MakeButton("ATK", {1000, 200});
        block = MakeButton("BLOCK", {1150, 200});
    }

    // Takes the centre and turns it into the bottom-left corner of a 100x100 panel. The control
    // name has to be one that the world's bindings contain, here ATK or BLOCK.
    VirtualButton* MakeButton(const char* control, Vec2 centre) {
        GameObject* go = &world.Panel(canvas, control, Alignment::BottomLeft, centre - Vec2{50, 50}, {100, 100})->gameObject();
        auto* button = go->AddComponent<VirtualButton>();
        button->buttonName = control;
        return button;
    }

    // Pointer calls alone do not show up here; world.Frame has to run first to apply what the
    // controls wrote.
    float Axis(const char* name) const { return world.input.GetAxis(name); }
    bool Held(const char* name) const { return world.input.GetButton(name); }

    // Comes before canvas because canvas is created through it.
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Controls");
    VirtualJoystick* stick = nullptr;
    RectTransform* knob = nullptr;
    VirtualButton* attack = nullptr;
    VirtualButton* block = nullptr;
};

TEST_F(UiTouchControlsTest, TheStickWritesItsAxesWithADeadZone) {
    // The thumb is a layout point, the expected pair holds the two axis values, and knobAt is the
    // knob's offset in pixels from the stick's centre.
    struct StickCase {
        Vec2 thumb;
        Vec2 expected;
        Vec2 knobAt;
    };
    // The dead zone is measured on distance and the rest is stretched back to 0..1. In the
    // diagonal row the thumb is 141 pixels out; pulled back to the reach of 100 it keeps its
    // direction, which gives 70.711 pixels and 0.70711 on each axis.
    const StickCase cases[] = {
        {{200, 200}, {0, 0}, {0, 0}},
        {{215, 200}, {0, 0}, {15, 0}},              // inside the dead zone; the knob still follows
        {{260, 200}, {0.5f, 0}, {60, 0}},           // (0.6 - 0.2) / 0.8
        {{200, 100}, {0, -1}, {0, -100}},           // the rim reads full
        {{500, 200}, {1, 0}, {100, 0}},             // beyond the rim: clamped to the reach
        {{300, 300}, {0.70711f, 0.70711f}, {70.711f, 70.711f}},
    };
    // One press serves all rows, so each position is reached by dragging and not by a new press.
    world.Down(1, {200, 200});
    for (const StickCase& c : cases) {
        world.MoveTo(1, c.thumb);
        world.Frame();
        EXPECT_NEAR(Axis("Horizontal"), c.expected.x, 1e-4f) << c.thumb.x << "," << c.thumb.y;
        EXPECT_NEAR(Axis("Vertical"), c.expected.y, 1e-4f) << c.thumb.x << "," << c.thumb.y;
        EXPECT_NEAR(knob->anchoredPosition().x, c.knobAt.x, 1e-2f);
        EXPECT_NEAR(knob->anchoredPosition().y, c.knobAt.y, 1e-2f);
    }
    world.Up(1, {300, 300});
    world.Frame();
    // Release must return to exactly zero, with no leftover from the full diagonal of the last
    // row.
    EXPECT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_EQ(Axis("Vertical"), 0.0f);
    EXPECT_EQ(knob->anchoredPosition(), (Vec2{}));
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(UiTouchControlsTest, EachFingerKeepsItsOwnControl) {
    world.Down(1, {260, 200});  // thumb on the stick
    world.Down(2, {1000, 200});  // finger on ATK
    world.Frame();
    EXPECT_NEAR(Axis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_TRUE(Held("ATK"));

    // 60 pixels left of centre mirrors the earlier reading: -(0.6 - 0.2) / 0.8 = -0.5.
    world.MoveTo(1, {140, 200});  // the thumb swings left while ATK stays held
    world.Down(3, {200, 200});    // a third finger landing on the stick is ignored
    // The top of the stick would read Vertical = 1 if this finger were driving, so the zero below
    // proves that it is not.
    world.MoveTo(3, {200, 300});
    world.Frame();
    EXPECT_NEAR(Axis("Horizontal"), -0.5f, 1e-4f);
    EXPECT_EQ(Axis("Vertical"), 0.0f);
    EXPECT_TRUE(Held("ATK"));

    // Lifting the ignored finger must not release the stick, which still belongs to pointer 1.
    world.Up(3, {200, 300});
    // BLOCK goes down before ATK comes up, so both changes fall in the same frame and must not be
    // mixed up.
    world.Down(4, {1150, 200});
    world.Up(2, {1000, 200});
    world.Frame();
    EXPECT_FALSE(Held("ATK"));
    EXPECT_TRUE(Held("BLOCK"));
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_NEAR(Axis("Horizontal"), -0.5f, 1e-4f);

    world.Up(1, {140, 200});
    world.Up(4, {1150, 200});
    world.Frame();
    EXPECT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_FALSE(Held("BLOCK"));
}

// The button has to keep track of its pointers individually; a single flag cleared by the first
// release would drop ATK while the second finger is still down.
TEST_F(UiTouchControlsTest, AButtonHoldsWhileAnyPointerOnItStaysDown) {
    world.Down(1, {1000, 200});
    world.MoveTo(1, {700, 500});  // sliding off does not let go
    world.Down(2, {990, 210});
    // The release happens away from the button yet still counts for it, because the press began
    // there.
    world.Up(1, {700, 500});
    world.Frame();
    EXPECT_TRUE(Held("ATK"));
    EXPECT_TRUE(attack->IsHeld());
    world.Up(2, {990, 210});
    world.Frame();
    EXPECT_FALSE(Held("ATK"));
}

TEST_F(UiTouchControlsTest, ATapStillReadsAsAPressForOneFrame) {
    // Press and release both arrive before a frame is stepped. If only the final state were
    // written, the press would be lost, so it is held over for one frame.
    world.Tap({1000, 200});
    world.Frame();
    EXPECT_TRUE(world.input.GetButtonDown("ATK"));
    world.Frame();
    EXPECT_FALSE(Held("ATK"));
}

TEST_F(UiTouchControlsTest, HidingTheControlsLetsGoAtOnce) {
    world.Down(1, {300, 200});
    world.Down(2, {1000, 200});
    world.Frame();
    ASSERT_TRUE(Held("ATK"));
    // No release events have arrived at this point, so the controls must let go because they were
    // hidden.
    canvas->SetActive(false);  // the fight pauses and its controls hide
    world.Frame();
    EXPECT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_FALSE(Held("ATK"));
    // The fingers lift while the controls are hidden. These late releases, and showing the
    // controls again, must not bring the old holds back.
    world.Up(1, {300, 200});
    world.Up(2, {1000, 200});
    canvas->SetActive(true);
    world.Frame();
    EXPECT_FALSE(Held("ATK"));
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(UiTouchControlsTest, AFingerThatLandsOutsideTheStickNeverDrivesIt) {
    world.Down(1, {600, 400});
    // The stick is claimed by a press on it, not by a pointer passing over. This spot would read
    // 0.5 if the finger had landed here.
    world.MoveTo(1, {260, 200});
    world.Frame();
    EXPECT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_FALSE(stick->IsHeld());
}

}  // namespace
}  // namespace platform
