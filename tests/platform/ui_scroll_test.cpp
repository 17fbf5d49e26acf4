// Scroll views and scroll bars: normalized position, dragging, inertia, elastic edges.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui_test_support.hpp"

namespace platform {
namespace {

using ui_testing::UiWorld;

// A 400x300 view at (100,100) over a 400x1200 list anchored at its top: 900 pixels hidden.
class UiScrollTest : public ::testing::Test {
protected:
    // The list has no graphic of its own, so a press on bare list lands on the view's transparent
    // Image. The view spans y 100..400 and the list hangs from its top edge, reaching down to y
    // -800.
    UiScrollTest() {
        Image* view = world.Panel(canvas, "Viewport", Alignment::BottomLeft, {100, 100}, {400, 300});
        view->color = Color::Clear();
        view->gameObject().AddComponent<RectMask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        content = world.Element(&view->gameObject(), "Content", Alignment::Top, {0, 0}, {400, 1200})
                      ->GetComponent<RectTransform>();
        scroll->content = content;
        scroll->horizontal = false;
        world.Frame();  // starts the view
    }

    // Layout y points up, so the list rises as it scrolls: 0 shows its top and 900 its bottom.
    float ContentY() const { return content->anchoredPosition().y; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame();
    }

    // Must stay above canvas, whose initializer calls world.MakeCanvas; members are initialized in
    // declaration order, before the constructor body.
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(UiScrollTest, NormalizedPositionRoundTrips) {
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.0f, 1e-5f);  // starts showing the top
    // Position 1 is the top and 0 the bottom, so the offset is the remaining share of the 900
    // hidden pixels: 0.25 gives 0.75 * 900 = 675. Ending on 0.75 after 1.0 also moves the list
    // away from an edge.
    for (const float v : {0.0f, 0.25f, 0.5f, 1.0f, 0.75f}) {
        scroll->SetNormalizedPosition({0, v});
        EXPECT_NEAR(ContentY(), (1 - v) * 900, 1e-3f) << v;
        EXPECT_NEAR(scroll->normalizedPosition().y, v, 1e-5f) << v;
    }
}

TEST_F(UiScrollTest, AnAxisThatFitsTheViewDoesNotMove) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.0f);
    // The list is exactly as wide as the view, so there is no hidden width and asking for x = 1
    // must leave it in place.
    scroll->SetNormalizedPosition({1, 0.5f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    // At 200 pixels the list is shorter than the 300-pixel view. The hidden height is no longer
    // positive, and asking for the bottom must not shift the list.
    content->sizeDelta = {400, 200};
    content->SetAnchoredPosition({});
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(UiScrollTest, HorizontalListsScrollToAPage) {
    // 1600 pixels in a 400-pixel view hide 1200. Two thirds of that is 800, and the list moves
    // left to reveal what lies to its right, hence -800 below.
    content->AnchorAt(Alignment::Left, {0, 0}, {1600, 300});
    scroll->horizontal = true;
    scroll->vertical = false;
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-5f);
    scroll->SetNormalizedPosition({2.0f / 3.0f, 0});  // the third of four 400-pixel pages
    EXPECT_NEAR(content->anchoredPosition().x, -800, 1e-3f);
}

TEST_F(UiScrollTest, DraggingMovesTheContentWithThePointer) {
    // Half of the 900 hidden pixels puts the list at 450, far enough from both edges for the drags
    // below to stay in range.
    scroll->SetNormalizedPosition({0, 0.5f});
    world.Down(1, {300, 200});
    world.MoveTo(1, {300, 205});  // under the drag threshold
    EXPECT_FLOAT_EQ(ContentY(), 450);
    // The distance counts from the press at y 200, not from where the threshold was crossed: 250 -
    // 200 = 50, so 450 becomes 500. The later move to 180 gives 450 - 20 = 430.
    world.MoveTo(1, {340, 250});  // sideways motion is ignored on a vertical list
    EXPECT_NEAR(ContentY(), 500, 1e-3f);
    world.MoveTo(1, {300, 180});
    EXPECT_NEAR(ContentY(), 430, 1e-3f);
    EXPECT_TRUE(scroll->IsDragging());
    world.Up(1, {300, 180});
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(UiScrollTest, PullingPastAnEdgeStretchesAndSpringsBack) {
    world.Down(1, {300, 300});
    world.MoveTo(1, {300, 100});  // pulls the top of the list 200 pixels down into the view
    const float pulled = ContentY();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f);  // rubber band: less than the pointer moved
    world.Up(1, {300, 100});
    world.Frame();
    EXPECT_GT(ContentY(), pulled);
    Frames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.05f);
    // An exact comparison: the spring has to finish with zero velocity, not merely fade towards
    // it.
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(UiScrollTest, ClampedViewsStopAtTheEdge) {
    // Without the elastic stretch, the unclamped offsets would be 100 - 300 = -200 and 2000 - 300
    // = 1700; they stop at 0 and 900. The second pointer position is far outside the view, so the
    // drag has to go on there.
    scroll->movementType = MovementType::Clamped;
    world.Down(1, {300, 300});
    world.MoveTo(1, {300, 100});
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    world.MoveTo(1, {300, 2000});
    EXPECT_NEAR(ContentY(), 900.0f, 1e-3f);
    world.Up(1, {300, 2000});
}

TEST_F(UiScrollTest, AFlingCoastsThenComesToRest) {
    scroll->SetNormalizedPosition({0, 0.5f});
    world.Down(1, {300, 150});
    // Each 20-pixel move is followed by a frame, which gives the view movement over time to derive
    // a velocity from. The four moves carry the list from 450 to 530.
    for (int i = 1; i <= 4; ++i) {
        world.MoveTo(1, {300, 150.0f + 20.0f * static_cast<float>(i)});
        world.Frame();
    }
    // Releasing at the last move's position adds no distance, so whatever moves the list
    // afterwards is coasting.
    world.Up(1, {300, 230});
    const float released = ContentY();
    EXPECT_NEAR(released, 530, 1e-3f);
    EXPECT_GT(scroll->velocity().y, 0.0f);
    world.Frame();
    EXPECT_GT(ContentY(), released);
    Frames(150);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    const float rest = ContentY();
    Frames(3);
    // Exact equality on purpose: once at rest, further frames must not let the list creep.
    EXPECT_EQ(ContentY(), rest);

    // The same gesture without inertia: the frame before the release lets the drag register, yet
    // the list must stay where the finger left it.
    scroll->inertia = false;
    world.Down(1, {300, 150});
    world.MoveTo(1, {300, 180});
    world.Frame();
    world.Up(1, {300, 180});
    const float stop = ContentY();
    world.Frame();
    EXPECT_EQ(ContentY(), stop);
}

TEST_F(UiScrollTest, AButtonInTheListScrollsInsteadOfClickingOnceDragged) {
    int clicks = 0;
    // The centre is measured from the list's bottom-left corner. The list's bottom is at y -800,
    // so 1100 puts the row at y 300, inside the view and reachable by a press.
    Button* row = world.MakeButton(&content->gameObject(), "Chapter", {200, 1100}, {300, 80}, &clicks);
    const Vec2 onRow = row->GetComponent<RectTransform>()->Rect().Center();
    world.Down(1, onRow);
    EXPECT_TRUE(row->IsPressed());
    world.MoveTo(1, onRow + Vec2{0, 30});
    EXPECT_FALSE(row->IsPressed());  // the drag took the pointer over
    world.Up(1, onRow + Vec2{0, 30});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ContentY(), 30, 1e-3f);

    // The row travelled 30 pixels with the list, so its centre has to be read again before the
    // tap.
    const Vec2 moved = row->GetComponent<RectTransform>()->Rect().Center();
    world.Down(2, moved);
    world.MoveTo(2, moved + Vec2{3, 3});  // a wobble under the threshold is still a tap
    world.Up(2, moved + Vec2{3, 3});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrollTest, ReportsPositionChangesOncePerFrame) {
    std::vector<Vec2> reported;
    scroll->onValueChanged.AddListener([&](Vec2 p) { reported.push_back(p); });
    // An idle frame comes first to show that adding a listener, or standing still, reports
    // nothing.
    world.Frame();
    EXPECT_TRUE(reported.empty());
    scroll->SetNormalizedPosition({0, 0.25f});
    world.Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-5f);
}

class UiScrollBarTest : public UiScrollTest {
protected:
    // The base constructor has already run, so canvas and the scroll view exist. The track covers
    // y 100..400, and the bar is not linked to the view until a test does so.
    UiScrollBarTest() {
        GameObject* track = &world.Panel(canvas, "Bar", Alignment::BottomLeft, {600, 100}, {20, 300})->gameObject();
        bar = track->AddComponent<ScrollBar>();
        bar->direction = ScrollDirection::BottomToTop;
        handle = world.engine->CreateGameObject("Handle", track)->AddComponent<RectTransform>();
        handle->gameObject().AddComponent<Image>();
        bar->handleRect = handle;
        bar->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        world.Frame();
    }

    ScrollBar* bar = nullptr;
    RectTransform* handle = nullptr;
    // Holds what the bar's listener received, in order, so tests can tell a notified change from a
    // silent one.
    std::vector<float> values;
};

TEST_F(UiScrollBarTest, TheHandleSpansSizeAtValue) {
    // The handle covers a share of the track equal to the size and travels over the rest, so its
    // lower edge sits at value * (1 - size). The bar already stands at 0, so neither call has a
    // value change to report.
    bar->SetSize(0.25f);
    bar->SetValue(0.0f);
    EXPECT_TRUE(values.empty());  // unchanged values raise nothing
    EXPECT_EQ(handle->anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(handle->anchorMax, (Vec2{1, 0.25f}));
    // Out-of-range input is clamped before it is reported: 2 becomes 1, and the lower edge goes to
    // 1 * 0.75.
    bar->SetValue(2.0f);
    EXPECT_EQ(values, (std::vector<float>{1.0f}));
    EXPECT_EQ(handle->anchorMin, (Vec2{0, 0.75f}));
    // With the direction reversed, value 0 belongs at the top, so the handle's upper edge reaches
    // 1. The silent setter still moves the handle from its old value but adds no entry to values.
    bar->direction = ScrollDirection::TopToBottom;
    bar->SetValueWithoutNotify(0.0f);
    EXPECT_EQ(handle->anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(UiScrollBarTest, PressOnTheTrackJumpsAndTheHandleDrags) {
    bar->SetSize(0.25f);
    // The press is 285 of 300 pixels up the track, yet a plain 0.95 would fail the check. Centring
    // the quarter-size handle there would take (0.95 - 0.125) / 0.75 = 1.1, which stops at 1.
    world.Down(1, {610, 385});  // near the top of the track
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    world.Up(1, {610, 385});

    bar->SetValue(0.0f);
    world.Down(1, {610, 120});  // on the handle, which covers 100..175
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);  // grabbing does not jump
    // The handle can travel only the 225 pixels it does not cover, so 75 pixels change the value
    // by 75 / 225 = 1/3, not by a quarter.
    world.MoveTo(1, {610, 195});  // 75 pixels = a quarter of the track
    EXPECT_NEAR(bar->value(), 1.0f / 3.0f, 1e-5f);
    world.Up(1, {610, 195});
    EXPECT_FALSE(bar->IsHeld());
}

TEST_F(UiScrollBarTest, AScrollViewDrivesItsBarAndFollowsIt) {
    // The next frame fills in the bar: its size is the visible share, 300 / 1200 = 0.25, and its
    // value is the view's normalized y, where 1 is the top.
    scroll->verticalScrollbar = bar;
    world.Frame();
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    scroll->SetNormalizedPosition({0, 0.5f});
    world.Frame();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    bar->SetValue(0.0f);  // the player drags the bar
    // The link works both ways, so the bar's new value must win this frame. Copying the view's old
    // 0.5 back onto the bar first would undo the player's move.
    world.Frame();
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace platform
