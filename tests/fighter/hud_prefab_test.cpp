// The HUD prefab: every element the controller names is there, named and wired, starts as the fight
// expects, sits inside the screen at 16:9 and on a 19.5:9 phone, and lets taps through except where
// it means to take them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/hud_fixture.hpp"
#include "fighter/input_manager.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/resource/resources.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace hud_testing {
namespace {

using platform::Rect;

// Builds the HUD and inspects it from outside: the objects behind the controller's fields, their
// rectangles on screen and what a tap on them hits. The rectangle helpers work in output pixels
// with y growing downwards, and the layout test uses them at two widths. The tap tests first show
// elements that start hidden, since the prefab leaves nearly everything but the two panels
// switched off. The last one follows a tap through the event system into the input system.
Rect ScreenRectOf(const GameObject& object) {
    return object.GetComponent<platform::RectTransform>()->ScreenRect();
}

// Edges count as inside, so an element that lies flush with the screen border passes.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so elements that merely touch do not overlap: one ending at x = 10
// and another starting at x = 10 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HudPrefab : public HudFixture {};

TEST_F(HudPrefab, EveryElementIsNamedAsItsFieldAndStartsAsTheFightExpects) {
    GameObject& root = gui->gameObject();
    EXPECT_EQ(root.name(), "InGameGUI");
    ASSERT_NE(root.GetComponent<platform::Canvas>(), nullptr);
    EXPECT_EQ(aura::InGameGUI::instance->Get(), gui);
    EXPECT_TRUE(gui->temp);

    struct Element {
        const platform::Ref<GameObject>* field;
        const char* name;
        bool shown;
    };
    // The hubs and the clock are held by references to their components, while the table points at
    // references to game objects. These locals supply them and must outlive the table, which
    // stores only their addresses.
    const platform::Ref<GameObject> p1 = &gui->p1Hub.Get()->gameObject();
    const platform::Ref<GameObject> p2 = &gui->p2Hub.Get()->gameObject();
    const platform::Ref<GameObject> clock = &gui->TimeOut.Get()->gameObject();
    const Element elements[] = {
        {&p1, "P1", true},
        {&p2, "P2", true},
        {&clock, "TimeOut", false},
        {&gui->Warning, "Warning", false},
        {&gui->menuBtn, "menuBtn", false},
        {&gui->pushBtn, "pushBtn", false},
        {&gui->StartComlile, "StartComlile", false},
        {&gui->StarBooster, "StarBooster", false},
        {&gui->Star80hp, "Star80hp", false},
        {&gui->Star3Minute, "Star3Minute", false},
        {&gui->readyImg, "readyImg", false},
        {&gui->fightImg, "fightImg", false},
        {&gui->koImg, "koImg", false},
        {&gui->winImg, "winImg", false},
        {&gui->loseImg, "loseImg", false},
    };
    for (const Element& e : elements) {
        SCOPED_TRACE(e.name);
        const GameObject* object = e.field->Get();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), e.name);
        // Searching by name from the root has to give the very object the field holds, so a second
        // element with the same name that is found first would fail here.
        EXPECT_EQ(root.FindDeep(e.name), object);
        EXPECT_EQ(object->activeSelf(), e.shown);
    }
    EXPECT_EQ(gui->TimeOut.Get()->text, "04 : 59") << "never five minutes, not even before the clock runs";
}

TEST_F(HudPrefab, BothPanelsAreWiredToTheirOwnWidgets) {
    for (const aura::Hub* hub : {gui->p1Hub.Get(), gui->p2Hub.Get()}) {
        SCOPED_TRACE(hub->gameObject().name());
        const GameObject& panel = hub->gameObject();
        // The search starts at the hub's own panel. Both panels use the same widget names, so a
        // name check alone would not notice a hub wired to the other panel's widget.
        const auto owned = [&panel](const GameObject& widget, const char* name) {
            EXPECT_EQ(widget.name(), name);
            EXPECT_EQ(panel.FindDeep(name), &widget);
        };
        owned(hub->IMG_AVATAR.Get()->gameObject(), "IMG_AVATAR");
        owned(hub->IMG_HP.Get()->gameObject(), "IMG_HP");
        owned(hub->IMG_DELAYHP.Get()->gameObject(), "IMG_DELAYHP");
        owned(hub->IMG_KI.Get()->gameObject(), "IMG_KI");
        owned(hub->Name_Chrt.Get()->gameObject(), "Name_Chrt");
        owned(hub->HpTxt.Get()->gameObject(), "HpTxt");
        owned(hub->KiTxt.Get()->gameObject(), "KiTxt");
        ASSERT_NE(hub->avatarMonogram.Get(), nullptr);
        EXPECT_EQ(hub->IMG_HP.Get()->type, platform::ImageType::Filled);
        EXPECT_EQ(hub->IMG_DELAYHP.Get()->type, platform::ImageType::Filled);
        EXPECT_EQ(hub->IMG_KI.Get()->type, platform::ImageType::Filled);
    }
    // The computer's bars drain towards its own corner.
    EXPECT_EQ(gui->p1Hub.Get()->IMG_HP.Get()->fillOrigin, platform::FillOrigin::Left);
    EXPECT_EQ(gui->p2Hub.Get()->IMG_HP.Get()->fillOrigin, platform::FillOrigin::Right);
}

TEST_F(HudPrefab, TheLayoutStaysOnScreenAndClearOfItselfAtSixteenByNineAndOnAWidePhone) {
    // At a height of 720, 1280 gives 16:9 and 1560 gives 19.5:9.
    for (const int width : {1280, 1560}) {
        SCOPED_TRACE(width);
        // Build replaces the engine and the HUD made in SetUp, so every rectangle has to be read
        // again after this call.
        Build(width);
        const Rect screen{0.0f, 0.0f, static_cast<float>(width), 720.0f};
        const Rect p1 = ScreenRectOf(gui->p1Hub.Get()->gameObject());
        const Rect p2 = ScreenRectOf(gui->p2Hub.Get()->gameObject());
        const Rect clock = ScreenRectOf(gui->TimeOut.Get()->gameObject());
        const Rect pause = ScreenRectOf(*gui->menuBtn.Get());
        const Rect warning = ScreenRectOf(*gui->Warning.Get());
        for (const Rect& r : {p1, p2, clock, pause, warning, ScreenRectOf(*gui->StartComlile.Get())}) {
            EXPECT_TRUE(Inside(r, screen)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
        EXPECT_FALSE(Overlap(p1, clock));
        EXPECT_FALSE(Overlap(p2, clock));
        EXPECT_FALSE(Overlap(p1, warning));
        EXPECT_FALSE(Overlap(p2, warning));
        EXPECT_FALSE(Overlap(pause, clock));
        EXPECT_LT(p1.x, 40.0f) << "the player's panel hugs its corner";
        EXPECT_GT(p2.x + p2.w, static_cast<float>(width) - 40.0f);
        // The clock and the pause button are both centred, at x = 640 on the narrow screen and 780
        // on the wide one, within half a pixel.
        EXPECT_NEAR(clock.x + clock.w * 0.5f, static_cast<float>(width) * 0.5f, 0.5f);
        EXPECT_NEAR(pause.x + pause.w * 0.5f, static_cast<float>(width) * 0.5f, 0.5f);
        EXPECT_GT(pause.y, clock.y + clock.h) << "the pause button sits under the clock";
        // A banner's band runs across the whole width, whatever the width.
        GameObject& banner = *gui->koImg.Get();
        // The scale is set to 1 so that the band is measured at full size, whatever scale the
        // prefab gives it.
        banner.transform().localScale = {1.0f, 1.0f, 1.0f};
        EXPECT_FLOAT_EQ(ScreenRectOf(banner).w, static_cast<float>(width));
        // The computer's portrait is at its outer (right) end, mirroring the player's.
        const Rect p1Face = ScreenRectOf(gui->p1Hub.Get()->IMG_AVATAR.Get()->gameObject());
        const Rect p2Face = ScreenRectOf(gui->p2Hub.Get()->IMG_AVATAR.Get()->gameObject());
        EXPECT_LT(p1Face.x - p1.x, 10.0f);
        // The gap from the portrait to the panel's outer edge has to match on both sides: measured
        // from the left for the player, from the right for the computer.
        EXPECT_NEAR((p2.x + p2.w) - (p2Face.x + p2Face.w), p1Face.x - p1.x, 0.5f);
    }
}

TEST_F(HudPrefab, OnlyThePauseAndClashButtonsTakeTaps) {
    // These elements start hidden and are switched on so that they get the chance to catch a tap.
    // The clash button pushBtn stays hidden, because it takes taps all over the screen and could
    // answer the raycasts below itself.
    gui->menuBtn.Get()->SetActive(true);
    gui->StartComlile.Get()->SetActive(true);
    gui->Warning.Get()->SetActive(true);
    gui->TimeOut.Get()->gameObject().SetActive(true);
    for (GameObject* banner : {gui->readyImg.Get(), gui->fightImg.Get()}) {
        banner->transform().localScale = {1.0f, 1.0f, 1.0f};
        banner->SetActive(true);
    }
    platform::EventSystem& events = engine->Events();
    const std::vector<const GameObject*> lookThrough = {
        &gui->p1Hub.Get()->gameObject(), &gui->p2Hub.Get()->gameObject(), &gui->TimeOut.Get()->gameObject(),
        gui->StartComlile.Get(), gui->readyImg.Get()};
    for (const GameObject* element : lookThrough) {
        SCOPED_TRACE(element->name());
        // A null result means that nothing at the element's centre takes the tap, neither the
        // element itself nor anything shown over it.
        EXPECT_EQ(events.Raycast(ScreenRectOf(*element).Center()), nullptr);
    }
    EXPECT_NE(events.Raycast(ScreenRectOf(*gui->menuBtn.Get()).Center()), nullptr);
}

TEST_F(HudPrefab, TheClashButtonTurnsATapAnywhereIntoAScreenTabWhileItShows) {
    // The HUD fixture loads no bindings, so this test installs the game's own before it asks for a
    // button by name.
    const auto bindings = engine->Assets().LoadText("Input/bindings");
    ASSERT_TRUE(bindings.has_value());
    engine->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
    const std::string_view tab = aura::InputManager::kScreenTab;
    // The middle, the lower left and the right of the 1280 x 720 output, far enough apart to show
    // that the whole screen reacts and not just a button-sized area.
    const platform::Vec2 spots[] = {{640.0f, 360.0f}, {100.0f, 650.0f}, {1200.0f, 420.0f}};

    // The same taps are tried first with the button hidden, which shows that the presses in the
    // second loop come from the button and not from the bindings alone.
    for (const platform::Vec2 spot : spots) {
        engine->Events().Tap(spot);
        Step();
        EXPECT_FALSE(engine->Input().GetButtonDown(tab)) << "no clash, no button";
    }
    gui->pushBtn.Get()->SetActive(true);
    for (const platform::Vec2 spot : spots) {
        SCOPED_TRACE(spot.x);
        EXPECT_TRUE(engine->Events().Tap(spot));
        // The tap reaches the input system in the next frame, so the press is visible after one
        // step and gone after the second. Each spot therefore starts with the control released,
        // and its press counts as new.
        Step();
        EXPECT_TRUE(engine->Input().GetButtonDown(tab));
        Step();
        EXPECT_FALSE(engine->Input().GetButton(tab)) << "a tap is let go at once";
    }
}

}  // namespace
}  // namespace hud_testing
