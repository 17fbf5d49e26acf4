// RectTransform placement: anchors, pivots, size deltas and the layout helpers, at 16:9 and 21:9.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rect_transform.hpp"
#include "platform/ui_test_support.hpp"

namespace platform {
namespace {

using ui_testing::UiWorld;

// Builds small element trees on a canvas and compares the rectangles they resolve to with
// hand-computed ones. Values are in canvas units with the origin at the bottom left and y running
// up, apart from local rectangles, which are relative to the pivot, and the screen rectangle,
// which runs down. No test runs a frame: changes to a transform must show in the next query,
// including queries on descendants. Worlds made without a size are expected to give a 1280 by 720
// canvas.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.w, expected.w, 1e-3f) << label;
    EXPECT_NEAR(actual.h, expected.h, 1e-3f) << label;
}

// The size is the anchor span times the parent size, plus sizeDelta. The pivot point lies at the
// pivot's fraction between the two anchors, moved by position, and the rectangle is laid out
// around it.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 sizeDelta;
    Vec2 position;
    Rect at1280;  ///< expected on a 16:9 canvas
    Rect at1680;  ///< expected on a 21:9 canvas
};

// For the bar along the top at 1280, the width is 1280 - 100 = 1180 and the pivot point is (640,
// 715). Half the width to the left gives x = 50, and the full height of 80 downwards gives y =
// 635.
const PlacementCase kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0},
     {540, 310, 200, 100}, {740, 310, 200, 100}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {20, 30},
     {20, 30, 100, 50}, {20, 30, 100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 40}, {-10, -10},
     {1170, 670, 100, 40}, {1570, 670, 100, 40}},
    {"stretched less size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0},
     {20, 10, 1240, 700}, {20, 10, 1640, 700}},
    {"bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {-100, 80}, {0, -5},
     {50, 635, 1180, 80}, {50, 635, 1580, 80}},
    {"partial anchors with a corner pivot", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {10, 0},
     {330, 0, 640, 720}, {430, 0, 840, 720}},
    {"pivot away from the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {100, 100}, {0, 0},
     {540, 360, 100, 100}, {740, 360, 100, 100}},
};

TEST(UiLayout, AnchorsPivotAndSizeDeltaPlaceTheRectOnBothAspects) {
    for (const PlacementCase& c : kPlacements) {
        for (const float width : {1280.0f, 1680.0f}) {
            // The canvas size is fixed by the world, so each width gets a world of its own.
            UiWorld world({width, 720});
            GameObject* canvas = world.MakeCanvas("Canvas");
            auto* rt = world.engine->CreateGameObject("E", canvas)->AddComponent<RectTransform>();
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            rt->pivot = c.pivot;
            rt->sizeDelta = c.sizeDelta;
            rt->SetAnchoredPosition(c.position);
            ExpectRect(rt->Rect(), width == 1280.0f ? c.at1280 : c.at1680,
                       std::string(c.name) + " at " + std::to_string(static_cast<int>(width)));
        }
    }
}

// Inner loses 10 + 30 in width and 20 + 40 in height, leaving 360 by 240 at (110,140). Its
// top-right corner is (470,380), so the badge's own top-right corner lands 5 units inside it, at
// (465,375).
TEST(UiLayout, NestedElementsPlaceInsideTheirParent) {
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    GameObject* panel = world.Element(canvas, "Panel", Alignment::BottomLeft, {100, 100}, {400, 300});
    auto* inner = world.engine->CreateGameObject("Inner", panel)->AddComponent<RectTransform>();
    inner->StretchToParent({.left = 10, .top = 20, .right = 30, .bottom = 40});
    auto* badge = world.engine->CreateGameObject("Badge", &inner->gameObject())->AddComponent<RectTransform>();
    badge->AnchorAt(Alignment::TopRight, {-5, -5}, {50, 50});

    ExpectRect(inner->Rect(), {110, 140, 360, 240});
    ExpectRect(badge->Rect(), {415, 325, 50, 50});
    // The engine's move tweens animate localPosition, which is the anchored position.
    panel->transform().localPosition = {150, 100, 0};
    ExpectRect(badge->Rect(), {465, 325, 50, 50});
}

// The helper has to choose an anchored position that suits the pivot already set. For the same
// rectangle, pivot (0,0) needs (10,40) while the centre pivot needs (-10,10).
TEST(UiLayout, StretchToParentIgnoresThePivot) {
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    for (const Vec2 pivot : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0.25f}}) {
        auto* rt = world.engine->CreateGameObject("E", canvas)->AddComponent<RectTransform>();
        rt->pivot = pivot;
        rt->StretchToParent({.left = 10, .top = 20, .right = 30, .bottom = 40});
        ExpectRect(rt->Rect(), {10, 40, 1240, 660});
    }
}

// A bar uses the margins of its own edge and of the two sides it runs between; the opposite one
// plays no part. The top bar sits at y = 720 - 20 - 80 = 620, whatever the bottom margin is.
TEST(UiLayout, DockToEdgeMakesBarsAlongEachEdge) {
    struct DockCase {
        Edge edge;
        Rect expected;
    };
    const UiMargins margins{.left = 10, .top = 20, .right = 30, .bottom = 40};
    const DockCase cases[] = {
        {Edge::Top, {10, 620, 1240, 80}},
        {Edge::Bottom, {10, 40, 1240, 80}},
        {Edge::Left, {10, 40, 80, 660}},
        {Edge::Right, {1170, 40, 80, 660}},
    };
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    for (const DockCase& c : cases) {
        auto* rt = world.engine->CreateGameObject("Bar", canvas)->AddComponent<RectTransform>();
        rt->DockToEdge(c.edge, 80, margins);
        ExpectRect(rt->Rect(), c.expected, "edge " + std::to_string(static_cast<int>(c.edge)));
    }
}

// The corner element shrinks towards its bottom-left pivot (100,100), while the centred one
// shrinks evenly around (350,150) to 325..375 by 125..175.
TEST(UiLayout, ScaleAndRotationTurnAboutThePivotAndCarryChildren) {
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    GameObject* corner = world.Element(canvas, "Corner", Alignment::BottomLeft, {100, 100}, {100, 100});
    GameObject* centred = world.Element(canvas, "Centred", Alignment::BottomLeft, {0, 0}, {100, 100});
    auto* centredRt = centred->GetComponent<RectTransform>();
    // Moves the pivot but leaves the anchor at the bottom left, so the position set next is that
    // of the element's centre.
    centredRt->pivot = {0.5f, 0.5f};
    centredRt->SetAnchoredPosition({350, 150});  // covers 300..400 x 100..200
    auto* child = world.engine->CreateGameObject("Child", centred)->AddComponent<RectTransform>();
    child->StretchToParent();

    corner->transform().localScale = {0.5f, 0.5f, 1};
    centred->transform().localScale = {0.5f, 0.5f, 1};
    ExpectRect(corner->GetComponent<RectTransform>()->Rect(), {100, 100, 50, 50});
    ExpectRect(centredRt->Rect(), {325, 125, 50, 50});
    ExpectRect(child->Rect(), {325, 125, 50, 50});
    // Layout ignores scale: the element's own rectangle keeps its size.
    ExpectRect(centredRt->LocalRect(), {-50, -50, 100, 100});

    // Scale is reset first, because at 0.5 the canvas distance of 90 tested below would read as
    // 180 in local units.
    centred->transform().localScale = {1, 1, 1};
    centredRt->sizeDelta = {200, 100};
    centred->transform().localRotation = 90;
    // A quarter turn swaps the sides: 200 by 100 becomes 100 by 200 around the unchanged pivot
    // (350,150).
    ExpectRect(centredRt->Rect(), {300, 50, 100, 200});
    const Vec2 local = centredRt->CanvasToLocal({350, 240});  // 90 above the pivot = +x before turning
    EXPECT_NEAR(local.x, 90, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

// An object without a RectTransform passes its parent's whole area on to its children, so the leaf
// is placed as if directly in the panel. Its own placement is centred on its origin, hence the
// corner at (-150,-100).
TEST(UiLayout, ObjectsWithoutRectTransformFillTheirParent) {
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    GameObject* panel = world.Element(canvas, "Panel", Alignment::BottomLeft, {100, 50}, {300, 200});
    GameObject* plain = world.engine->CreateGameObject("Plain", panel);
    auto* leaf = world.engine->CreateGameObject("Leaf", plain)->AddComponent<RectTransform>();
    leaf->StretchToParent({.left = 10});
    ExpectRect(leaf->Rect(), {110, 50, 290, 200});
    ExpectRect(RectTransform::PlacementOf(*plain).rect, {-150, -100, 300, 200});
}

// The anchoring, size and position given to the canvas object are all ignored, and its children
// are still laid out against the full 1680 by 720.
TEST(UiLayout, TheCanvasObjectAlwaysCoversTheWholeCanvas) {
    UiWorld world({1680, 720});
    GameObject* canvas = world.MakeCanvas("Canvas");
    auto* own = canvas->AddComponent<RectTransform>();
    own->AnchorAt(Alignment::Center, {300, 300}, {10, 10});
    canvas->transform().localPosition = {55, 66, 0};
    ExpectRect(own->Rect(), {0, 0, 1680, 720});
    GameObject* e = world.Element(canvas, "E", Alignment::TopRight, {0, 0}, {100, 100});
    ExpectRect(e->GetComponent<RectTransform>()->Rect(), {1580, 620, 100, 100});
}

// The element's top edge is at 640 + 50 = 690, which is 30 below the top of the canvas, and that
// distance becomes the screen y.
TEST(UiLayout, ScreenRectFlipsToTheRendererOrientation) {
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
    GameObject* e = world.Element(canvas, "E", Alignment::TopLeft, {20, -30}, {100, 50});
    ExpectRect(e->GetComponent<RectTransform>()->Rect(), {20, 640, 100, 50});
    ExpectRect(e->GetComponent<RectTransform>()->ScreenRect(), {20, 30, 100, 50});
}

// Points are fractions of the parent, x before y. Exact comparison works because 0, 0.5 and 1 have
// exact float values.
TEST(UiLayout, AlignmentPointsRunFromBottomLeftToTopRight) {
    EXPECT_EQ(AlignmentPoint(Alignment::BottomLeft), (Vec2{0, 0}));
    EXPECT_EQ(AlignmentPoint(Alignment::TopRight), (Vec2{1, 1}));
    EXPECT_EQ(AlignmentPoint(Alignment::TopLeft), (Vec2{0, 1}));
    EXPECT_EQ(AlignmentPoint(Alignment::Center), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(AlignmentPoint(Alignment::Bottom), (Vec2{0.5f, 0}));
    EXPECT_EQ(AlignmentPoint(Alignment::Right), (Vec2{1, 0.5f}));
}

}  // namespace
}  // namespace platform
