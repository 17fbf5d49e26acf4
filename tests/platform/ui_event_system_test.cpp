// Hit-testing and clicks through the event system.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui_test_support.hpp"

namespace platform {
namespace {

using ui_testing::UiWorld;

class UiEventSystemTest : public ::testing::Test {
protected:
    // Must stay above canvas, which is created from it; members are initialised in the order they
    // are declared.
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
};

// Hits are searched in the reverse of drawing order. Back covers 100 to 300 and Front 150 to 350
// on both axes, so (200, 200) lies in both while (180, 120) lies in Back alone.
TEST_F(UiEventSystemTest, TheTopmostGraphicWins) {
    world.Panel(canvas, "Back", Alignment::BottomLeft, {100, 100}, {200, 200});
    world.Panel(canvas, "Front", Alignment::BottomLeft, {150, 150}, {200, 200});
    GameObject* back = world.engine->Find("Back");
    world.Panel(back, "BackChild", Alignment::BottomLeft, {0, 0}, {30, 30});

    EXPECT_EQ(world.HitAt({180, 120}), "Back");
    EXPECT_EQ(world.HitAt({200, 200}), "Front");  // later sibling draws on top
    EXPECT_EQ(world.HitAt({110, 110}), "BackChild");  // child draws after its parent
    EXPECT_EQ(world.HitAt({500, 500}), "");
    // HitAt takes layout coordinates, but the event system itself works in screen coordinates,
    // hence the conversion.
    EXPECT_TRUE(world.events->IsPointerOverUI(world.ToScreen({180, 120})));
    EXPECT_FALSE(world.events->IsPointerOverUI(world.ToScreen({500, 500})));
}

TEST_F(UiEventSystemTest, CanvasesAreSearchedByDescendingSortingOrder) {
    GameObject* dialog = world.MakeCanvas("Dialog", 10);
    GameObject* hud = world.MakeCanvas("Hud", 0);
    world.Panel(canvas, "Base", Alignment::BottomLeft, {0, 0}, {400, 400});
    world.Panel(dialog, "Popup", Alignment::BottomLeft, {100, 100}, {100, 100});
    world.Panel(hud, "Hud", Alignment::BottomLeft, {150, 150}, {200, 200});

    EXPECT_EQ(world.HitAt({120, 120}), "Popup");  // order 10 beats both order-0 canvases
    EXPECT_EQ(world.HitAt({300, 300}), "Hud");    // on a tie the later canvas draws on top
    EXPECT_EQ(world.HitAt({50, 50}), "Base");
    // A disabled canvas drops out of hit-testing along with its panels, so the same point now
    // reaches Base. Hud starts at 150 and does not cover it.
    dialog->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(world.HitAt({120, 120}), "Base");
}

TEST_F(UiEventSystemTest, LookThroughRulesSkipWhatCannotBeHit) {
    // Lies beneath all the columns that follow. Each one is 100 wide and tests one rule, and a hit
    // on "Under" means that the column let the pointer through.
    world.Panel(canvas, "Under", Alignment::BottomLeft, {0, 0}, {600, 200});
    Image* ghost = world.Panel(canvas, "Ghost", Alignment::BottomLeft, {0, 0}, {100, 100});
    ghost->raycastTarget = false;
    world.Panel(canvas, "Hidden", Alignment::BottomLeft, {100, 0}, {100, 100})->gameObject().SetActive(false);
    Image* disabled = world.Panel(canvas, "Disabled", Alignment::BottomLeft, {200, 0}, {100, 100});
    disabled->SetEnabled(false);
    world.Panel(&disabled->gameObject(), "DisabledChild", Alignment::BottomLeft, {0, 0}, {50, 50});
    Image* passing = world.Panel(canvas, "Passing", Alignment::BottomLeft, {300, 0}, {100, 100});
    // Set on the group and not on the image, so it applies to the panel and to its child alike.
    passing->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    world.Panel(&passing->gameObject(), "PassingChild", Alignment::BottomLeft, {0, 0}, {50, 50});
    Image* faded = world.Panel(canvas, "Faded", Alignment::BottomLeft, {400, 0}, {100, 100});
    // Fully transparent, yet still enabled and a raycast target. Visibility plays no part in
    // hit-testing.
    faded->color = Color::Clear();

    EXPECT_EQ(world.HitAt({50, 50}), "Under");           // not a raycast target
    EXPECT_EQ(world.HitAt({150, 50}), "Under");          // inactive
    EXPECT_EQ(world.HitAt({275, 75}), "Under");          // a disabled graphic hides itself...
    EXPECT_EQ(world.HitAt({225, 25}), "DisabledChild");  // ...but not its children
    EXPECT_EQ(world.HitAt({325, 25}), "Under");          // a group that lets hits through, children too
    EXPECT_EQ(world.HitAt({450, 50}), "Faded");          // invisible blockers still block
}

TEST_F(UiEventSystemTest, RectMaskClipsHitsToTheViewport) {
    GameObject* viewport = &world.Panel(canvas, "Viewport", Alignment::BottomLeft, {100, 100}, {200, 200})->gameObject();
    viewport->AddComponent<RectMask>();
    // The row spans 250 to 350 in height and the viewport ends at 300. A hit at 280 therefore
    // counts, while 320 is inside the row but masked away.
    world.Panel(viewport, "Row", Alignment::BottomLeft, {0, 150}, {200, 100});  // half outside, above
    EXPECT_EQ(world.HitAt({150, 280}), "Row");
    EXPECT_EQ(world.HitAt({150, 320}), "");
}

TEST_F(UiEventSystemTest, RotatedElementsAreHitByTheirTurnedShape) {
    Image* diamond = world.Panel(canvas, "Diamond", Alignment::BottomLeft, {0, 0}, {100, 100});
    auto* rt = diamond->rectTransform();
    rt->pivot = {0.5f, 0.5f};
    rt->SetAnchoredPosition({300, 300});
    // Turned by 45 degrees, the square reaches 50 * 1.414, about 70.7, along each axis. The point
    // 60 above the centre is now inside, though the unturned square ended at 50. The point 45
    // right and 45 up is outside, because 45 + 45 is more than 70.7.
    diamond->transform().localRotation = 45;
    EXPECT_EQ(world.HitAt({300, 360}), "Diamond");  // a corner now points up
    EXPECT_EQ(world.HitAt({345, 345}), "");          // inside the bounds, outside the turned square
}

TEST_F(UiEventSystemTest, TapClicksTheButtonUnderIt) {
    int clicks = 0;
    world.MakeButton(canvas, "Play", {640, 360}, {200, 80}, &clicks);
    // Tap reports whether the interface took the press, which lets a game ignore touches that
    // landed on a button. A tap on empty space returns false.
    EXPECT_TRUE(world.Tap({640, 360}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(world.Tap({10, 10}));
    EXPECT_EQ(clicks, 1);
    // Neither a finished click nor a press on nothing may leave a pointer registered as held.
    EXPECT_EQ(world.events->PressedPointerCount(), 0);
}

TEST_F(UiEventSystemTest, LabelsOnAButtonDoNotStealItsTaps) {
    int clicks = 0;
    Button* button = world.MakeButton(canvas, "Play", {640, 360}, {200, 80}, &clicks);
    // The label is a child drawn over the button's face, so it is the topmost graphic at the point
    // being tapped.
    auto* label = world.engine->CreateGameObject("Label", &button->gameObject())->AddComponent<Text>();
    label->text = "PLAY";
    world.Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    label->raycastTarget = true;  // even when it is a target, the button above it handles the press
    world.Tap({640, 360});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventSystemTest, ReleasingAwayFromTheButtonDoesNotClick) {
    int play = 0;
    int quit = 0;
    // The position is the button's centre, so Play covers 250 to 350 and Quit 550 to 650. The
    // point at 450 lies in the gap between them.
    world.MakeButton(canvas, "Play", {300, 300}, {100, 100}, &play);
    world.MakeButton(canvas, "Quit", {600, 300}, {100, 100}, &quit);

    world.Down(1, {300, 300});
    world.MoveTo(1, {450, 300});
    world.Up(1, {450, 300});
    EXPECT_EQ(play, 0);

    // The press belongs to Play from the moment it goes down. Quit saw no press, so the release
    // over it means nothing to Quit.
    world.Down(1, {300, 300});
    world.MoveTo(1, {600, 300});
    world.Up(1, {600, 300});  // released over another button: neither clicks
    EXPECT_EQ(play, 0);
    EXPECT_EQ(quit, 0);

    // Leaving does not cancel the press. What counts is where the pointer is when it is released.
    world.Down(1, {300, 300});
    world.MoveTo(1, {450, 300});
    world.MoveTo(1, {310, 300});
    world.Up(1, {310, 300});  // back over it before letting go
    EXPECT_EQ(play, 1);

    // A second pointer id, with no earlier gesture behind it. The counter is never reset, so it
    // must still show the 1 from the gesture before.
    world.Down(2, {450, 300});  // down on nothing, released on the button
    world.MoveTo(2, {300, 300});
    world.Up(2, {300, 300});
    EXPECT_EQ(play, 1);
}

TEST_F(UiEventSystemTest, APressWhoseReleaseWasLostNeverClicks) {
    int clicks = 0;
    world.MakeButton(canvas, "Play", {300, 300}, {100, 100}, &clicks);
    Button* other = world.MakeButton(canvas, "Other", {600, 300}, {100, 100}, nullptr);
    world.Down(1, {300, 300});
    // Platforms can lose a release, for instance when the window loses focus. The new press must
    // take over the pointer id and not leave Play pressed for good.
    world.Down(1, {600, 300});  // the same pointer again: the old press ends without a click
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(other->IsPressed());
    world.Up(1, {600, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventSystemTest, NonInteractableElementsTakeTheHitButNeverClick) {
    int under = 0;
    int covered = 0;
    int disabledClicks = 0;
    world.MakeButton(canvas, "Under", {300, 300}, {400, 400}, &under);
    GameObject* sheet = world.Element(canvas, "Sheet", Alignment::BottomLeft, {100, 100}, {200, 200});
    // The group switches off every button below it without touching their own flags, which is why
    // inSheet reports that it is not interactable.
    sheet->AddComponent<CanvasGroup>()->interactable = false;
    // Placed relative to the sheet: its centre is at 100 + 100 = 200 on both axes, in the middle
    // of Under, which spans 100 to 500.
    Button* inSheet = world.MakeButton(sheet, "Covered", {100, 100}, {100, 100}, &covered);
    Button* off = world.MakeButton(canvas, "Off", {450, 450}, {60, 60}, &disabledClicks);
    off->interactable = false;

    world.Tap({200, 200});
    EXPECT_EQ(world.HitAt({200, 200}), "Covered");
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(under, 0);  // the covered button still blocks what is beneath
    EXPECT_FALSE(inSheet->IsInteractable());

    world.Tap({450, 450});
    EXPECT_EQ(disabledClicks, 0);
    EXPECT_EQ(under, 0);

    // A spot covered by Under alone, which shows that it does click when nothing blocks it.
    world.Tap({450, 150});
    EXPECT_EQ(under, 1);
    // Takes effect without rebuilding anything: the same button clicks on the next tap.
    sheet->GetComponent<CanvasGroup>()->interactable = true;
    world.Tap({200, 200});
    EXPECT_EQ(covered, 1);
}

TEST_F(UiEventSystemTest, ATargetLostBetweenPressAndReleaseDoesNotClick) {
    int clicks = 0;
    Button* button = world.MakeButton(canvas, "Play", {300, 300}, {100, 100}, &clicks);
    world.Down(1, {300, 300});
    // The first of three ways to lose the target. The pointer is released exactly where the button
    // was, so position alone would allow a click.
    button->gameObject().SetActive(false);
    world.Up(1, {300, 300});
    EXPECT_EQ(clicks, 0);

    button->gameObject().SetActive(true);
    world.Down(1, {300, 300});
    // Destroy marks the object now and removes it in a later step, so the pointer still refers to
    // an object that exists but must no longer react.
    world.engine->Destroy(&button->gameObject());
    world.Up(1, {300, 300});  // destroyed this frame: already gone for the interface
    EXPECT_EQ(clicks, 0);

    Button* second = world.MakeButton(canvas, "Again", {300, 300}, {100, 100}, &clicks);
    world.Down(1, {300, 300});
    world.engine->Step();  // the destroy of the first one lands; the second stays pressed
    // Here the object is really gone by the time the pointer moves. Both the move and the release
    // have to notice that, and must not follow a pointer to freed memory.
    world.engine->Destroy(&second->gameObject());
    world.engine->Step();
    world.MoveTo(1, {320, 300});
    world.Up(1, {300, 300});
    EXPECT_EQ(clicks, 0);
    // A press whose target has vanished still has to be cleared by the release.
    EXPECT_EQ(world.events->PressedPointerCount(), 0);
}

TEST_F(UiEventSystemTest, AClickListenerMayDestroyItsOwnButton) {
    int clicks = 0;
    Button* button = world.MakeButton(canvas, "Close", {300, 300}, {100, 100}, &clicks);
    button->onClick.AddListener([&] {
        // The object outlives this callback because removal waits for the engine's step. That is
        // why the next line may still use the button.
        world.engine->Destroy(&button->gameObject());
        // Empties the listener list while it is being called, so the running closure must stay
        // alive until it returns.
        button->onClick.RemoveAllListeners();
    });
    world.Tap({300, 300});
    world.engine->Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.engine->Find("Close"), nullptr);
    world.Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, ListenersCanBeRemovedByToken) {
    int a = 0;
    int b = 0;
    // No counter is passed, so the two listeners added below are the ones under test.
    Button* button = world.MakeButton(canvas, "Play", {300, 300}, {100, 100}, nullptr);
    const auto tokenA = button->onClick.AddListener([&] { ++a; });
    button->onClick.AddListener([&] { ++b; });
    button->onClick.RemoveListener(tokenA);
    // Calls the listeners directly, without a pointer or a hit test. Removing one by its token
    // must leave the other in place.
    button->onClick.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 0);
}

TEST_F(UiEventSystemTest, APressedButtonTintsAndShrinksUntilReleased) {
    Button* button = world.MakeButton(canvas, "Play", {300, 300}, {100, 100}, nullptr);
    auto* image = button->GetComponent<Image>();
    // Starts from a scale other than 1, to show that the press multiplies the button's own scale
    // and that the release restores 2, not 1.
    button->transform().localScale = {2, 2, 1};
    world.Down(1, {300, 300});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->tint(), button->pressedColor);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 2 * button->pressedScale);

    world.MoveTo(1, {600, 600});  // sliding off shows the button released...
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 2);
    world.MoveTo(1, {300, 300});  // ...and back on, pressed again
    EXPECT_TRUE(button->IsPressed());

    world.Up(1, {300, 300});
    EXPECT_EQ(image->tint(), button->normalColor);
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 2);

    button->interactable = false;
    // The changed flag is picked up by the next frame, so the tint is checked after one has run.
    world.Frame();
    EXPECT_EQ(image->tint(), button->disabledColor);
}

TEST_F(UiEventSystemTest, TheLabelAndIconsOfAButtonWearItsTintButANestedButtonKeepsItsOwn) {
    Button* button = world.MakeButton(canvas, "Buy", {300, 300}, {200, 100}, nullptr);
    auto* label = world.engine->CreateGameObject("Label", &button->gameObject())->AddComponent<Text>();
    // An object without a graphic between button and icon. The tint has to reach deeper
    // descendants and not stop at direct children.
    GameObject* icons = world.engine->CreateGameObject("Icons", &button->gameObject());
    auto* icon = world.engine->CreateGameObject("Coin", icons)->AddComponent<Image>();
    Button* inner = world.MakeButton(canvas, "Info", {360, 300}, {40, 40}, nullptr);
    // The second argument keeps the world position, so the inner button stays at 360, covering 340
    // to 380, after it moves under the outer one.
    inner->transform().SetParent(&button->transform(), true);
    auto* innerImage = inner->GetComponent<Image>();
    world.Frame();

    // Left of the inner button, so the press goes to the outer one.
    world.Down(1, {280, 300});
    EXPECT_EQ(label->tint(), button->pressedColor);
    EXPECT_EQ(icon->tint(), button->pressedColor);
    // The tint stops at a nested button, which looks after its own colours. It also stays normal
    // further down, when the outer button is disabled.
    EXPECT_EQ(innerImage->tint(), inner->normalColor);
    world.Up(1, {280, 300});
    EXPECT_EQ(label->tint(), button->normalColor);

    button->interactable = false;
    world.Frame();
    EXPECT_EQ(label->tint(), button->disabledColor) << "a bright label on a greyed face reads as usable";
    EXPECT_EQ(icon->tint(), button->disabledColor);
    EXPECT_EQ(innerImage->tint(), inner->normalColor);

    // While inactive the button cannot refresh its tint, so it has to hand the graphics back in a
    // neutral state. Otherwise they would keep the disabled colour if used without it.
    button->gameObject().SetActive(false);
    EXPECT_EQ(label->tint(), Color::White()) << "put away, the button leaves its graphics untinted";
}

TEST_F(UiEventSystemTest, ATapNearTheEdgeClicksThoughThePressShrinksTheButton) {
    int clicks = 0;
    world.MakeButton(canvas, "Play", {300, 300}, {100, 100}, &clicks);
    // The point is 48 from the centre and the edge is at 50. Any pressedScale below 0.96 draws the
    // edge in past that point, so the release must not be judged by the shrunken shape.
    world.Tap({348, 348});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystemTest, EachPointerKeepsItsOwnButton) {
    int left = 0;
    int right = 0;
    world.MakeButton(canvas, "Left", {200, 200}, {100, 100}, &left);
    world.MakeButton(canvas, "Right", {800, 200}, {100, 100}, &right);
    world.Down(1, {200, 200});
    world.Down(2, {800, 200});
    EXPECT_EQ(world.events->PressedPointerCount(), 2);
    // Released in a different order from the presses. Each id must find the button it went down
    // on, so the second pointer clicks Right while Left is still held.
    world.Up(2, {800, 200});
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    world.Up(1, {200, 200});
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace platform
