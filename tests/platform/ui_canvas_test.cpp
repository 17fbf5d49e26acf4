// What a canvas draws and in which order, through the engine's render step.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui_test_support.hpp"

namespace platform {
namespace {

using ui_testing::UiWorld;

// Builds panels whose red channel serves as an identity and reads the drawing order back from the
// recorded calls. A tag has to reach the vertex colour unchanged, because the lists are compared
// exactly.
class UiCanvasTest : public ::testing::Test {
protected:
    /// A flat panel whose red channel names it in the draw log.
    Image* Tagged(GameObject* parent, float tag, Rect r = {0, 0, 50, 50}) {
        Image* image = world.Panel(parent, "P", Alignment::BottomLeft, {r.x, r.y}, {r.w, r.h});
        image->color = Color(tag, 0, 0, 1);
        return image;
    }
    std::vector<float> DrawnTags() {
        // Draws a new frame on every call, so changes made since the last one are included. Each
        // draw call yields one tag, taken from its first vertex.
        world.Frame();
        std::vector<float> tags;
        for (const auto& call : world.renderer->draws) tags.push_back(call.vertices[0].color.r);
        return tags;
    }

    UiWorld world;
};

TEST_F(UiCanvasTest, DrawsParentsBeforeChildrenAndSiblingsInOrder) {
    GameObject* canvas = world.MakeCanvas("Canvas");
    Image* a = Tagged(canvas, 0.1f);
    Tagged(&a->gameObject(), 0.2f);
    Image* b = Tagged(canvas, 0.3f);
    Tagged(&b->gameObject(), 0.4f);
    EXPECT_EQ(DrawnTags(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    // Reordering a sibling takes its whole subtree along, so 0.4 moves forward together with 0.3.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(DrawnTags(), (std::vector<float>{0.3f, 0.4f, 0.1f, 0.2f}));
}

TEST_F(UiCanvasTest, SkipsInactiveObjectsAndDisabledGraphicsOnly) {
    GameObject* canvas = world.MakeCanvas("Canvas");
    Image* hidden = Tagged(canvas, 0.1f);
    Tagged(&hidden->gameObject(), 0.2f);
    Image* disabled = Tagged(canvas, 0.3f);
    Tagged(&disabled->gameObject(), 0.4f);
    // Deactivating an object removes its subtree, so 0.2 goes too. Disabling a graphic below
    // removes just that graphic, and its child 0.4 is still drawn.
    hidden->gameObject().SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(DrawnTags(), (std::vector<float>{0.4f}));
}

TEST_F(UiCanvasTest, CanvasesDrawBySortingOrderThenCreation) {
    // Created first but drawn last, because sorting order counts before creation. The two canvases
    // at order 0 then fall back to the order in which they were made.
    GameObject* top = world.MakeCanvas("Top", 5);
    GameObject* first = world.MakeCanvas("First", 0);
    GameObject* second = world.MakeCanvas("Second", 0);
    Tagged(top, 0.5f);
    Tagged(first, 0.1f);
    Tagged(second, 0.2f);
    EXPECT_EQ(DrawnTags(), (std::vector<float>{0.1f, 0.2f, 0.5f}));
}

TEST_F(UiCanvasTest, ANestedCanvasDrawsAtItsOwnOrderNotInsideItsParent) {
    GameObject* outer = world.MakeCanvas("Outer", 0);
    Tagged(outer, 0.1f);
    GameObject* overlay = world.engine->CreateGameObject("Overlay", outer);
    // A canvas component takes this object out of its parent's drawing order. Without it 0.3 would
    // be drawn before 0.2, which is added to the outer canvas later.
    overlay->AddComponent<Canvas>()->sortingOrder = 3;
    Tagged(overlay, 0.3f);
    Tagged(outer, 0.2f);
    EXPECT_EQ(DrawnTags(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

TEST_F(UiCanvasTest, RectMaskClipsItsChildrenNotItself) {
    GameObject* canvas = world.MakeCanvas("Canvas");
    Image* viewport = Tagged(canvas, 0.1f, {100, 100, 200, 100});
    viewport->gameObject().AddComponent<RectMask>();
    // Twice as wide as the viewport, so it would be seen to spill out if the mask did not clip it.
    Image* row = Tagged(&viewport->gameObject(), 0.2f, {0, 0, 400, 50});
    Image* inner = Tagged(&row->gameObject(), 0.3f);
    inner->gameObject().AddComponent<RectMask>();
    // Starts 10 units left of the viewport and is wider than its own mask, so both masks have
    // something to cut off.
    Tagged(&inner->gameObject(), 0.4f, {-10, 0, 100, 10});
    Tagged(canvas, 0.5f);

    world.Frame();
    const auto& calls = world.renderer->draws;
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_FALSE(calls[0].clip.has_value());
    // Layout coordinates run up from the bottom and screen coordinates down from the top. The
    // viewport's upper edge is at 100 + 100 in layout, which is 720 - 200 = 520 on the screen.
    const Rect viewportScreen{100, 720 - 200, 200, 100};
    EXPECT_EQ(calls[1].clip, viewportScreen);
    // The inner panel carries a mask of its own, but that one applies to its children. The panel
    // itself is still cut by the viewport alone.
    EXPECT_EQ(calls[2].clip, viewportScreen);
    // Nested masks intersect: the inner one starts at the viewport's left edge.
    EXPECT_EQ(calls[3].clip, (Rect{100, 720 - 150, 50, 50}));
    EXPECT_FALSE(calls[4].clip.has_value());
    EXPECT_FALSE(world.renderer->clipCalls.back().has_value());  // nothing stays clipped after the canvas
}

TEST_F(UiCanvasTest, ScaledElementsDrawAboutTheirPivot) {
    GameObject* canvas = world.MakeCanvas("Canvas");
    Image* image = Tagged(canvas, 0.1f, {100, 100, 100, 100});
    image->rectTransform()->pivot = {0.5f, 0.5f};
    // The anchored position places the pivot, so with the pivot in the centre it must become 150
    // to leave the panel where it was. Half scale then makes 100 units into 50, from 125 to 175
    // around that centre.
    image->rectTransform()->SetAnchoredPosition({150, 150});
    image->transform().localScale = {0.5f, 0.5f, 1};
    world.Frame();
    const auto points = ui_testing::DistinctLayoutPoints(world.renderer->draws[0], 720);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points.front().x, 125, 1e-3f);
    EXPECT_NEAR(points.back().x, 175, 1e-3f);
    EXPECT_NEAR(points.back().y, 175, 1e-3f);
}

}  // namespace
}  // namespace platform
