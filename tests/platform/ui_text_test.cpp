// Text wrapping, best fit and placement, measured by the recording renderer (each code point is half
// the font size wide, a line is the font size high).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"
#include "platform/ui_test_support.hpp"
#include "support/recording_renderer.hpp"

namespace platform {
namespace {

using testing_support::RecordingRenderer;
using ui_testing::UiWorld;

using Lines = std::vector<std::string>;

// One row of the wrapping table. The width is in pixels, and 0 means no limit.
struct WrapCase {
    const char* name;
    const char* text;
    float width;
    Lines lines;
};

// A width of 100 therefore holds ten code points: "the quick" takes 90 and stays together, while
// adding "brown" would need 150. "abcd efghi" takes exactly 100, so the limit is inclusive.
TEST(UiTextLayout, WrapsOnSpacesWithinTheWidth) {
    // At size 20 a code point is 10 pixels wide.
    const WrapCase cases[] = {
        {"fits on one line", "fight on", 100, {"fight on"}},
        {"breaks at the last space that fits", "the quick brown fox", 100, {"the quick", "brown fox"}},
        {"exact fit stays on the line", "abcd efghi", 100, {"abcd efghi"}},
        {"explicit breaks are kept", "round\n\none", 100, {"round", "", "one"}},
        {"runs of spaces collapse", "a   b", 30, {"a b"}},
        {"a word wider than the box overflows on its own line", "go supercalifragilistic now", 100,
         {"go", "supercalifragilistic", "now"}},
        {"no width: only explicit breaks", "one two\nthree", 0, {"one two", "three"}},
        {"code points, not bytes, are measured", "\xc3\xa9t\xc3\xa9 chaud", 50, {"\xc3\xa9t\xc3\xa9", "chaud"}},
    };
    RecordingRenderer renderer({1280, 720});
    TextStyle style;
    style.pixelSize = 20;
    for (const WrapCase& c : cases) {
        // The case name is attached to the check because a failure inside the loop would not
        // otherwise say which row broke.
        EXPECT_EQ(TextLayout::Wrap(renderer, c.text, style, c.width), c.lines) << c.name;
    }
}

// One row of the best-fit table: the box in pixels, then the font size and lines expected for it.
struct FitCase {
    const char* name;
    const char* text;
    Vec2 box;
    int expectedSize;
    Lines lines;
};

// A line of n code points is n * size / 2 wide. "HELLO WORLD" at 20 fills 110 x 20 exactly. In a
// 60-pixel box it wraps, and the five-letter words allow 60 / 2.5 = 24, with two lines taking 48
// of the 100 pixels of height.
TEST(UiTextLayout, BestFitPicksTheLargestSizeThatFits) {
    const FitCase cases[] = {
        {"one line limited by height", "HELLO WORLD", {110, 20}, 20, {"HELLO WORLD"}},
        {"wrapping lets it grow", "HELLO WORLD", {60, 100}, 24, {"HELLO", "WORLD"}},
        {"capped at the maximum", "HI", {1000, 1000}, 40, {"HI"}},
        {"nothing fits: the minimum", "UNBREAKABLEWORD", {20, 5}, 10, {"UNBREAKABLEWORD"}},
    };
    RecordingRenderer renderer({1280, 720});
    TextLayoutRequest request;
    request.bestFit = true;
    request.minFontSize = 10;
    request.maxFontSize = 40;
    // The request is reused, so only the box changes between rows; the size limits of 10 and 40
    // hold for all of them. The last row overflows its box even at 10, and the minimum is still
    // returned.
    for (const FitCase& c : cases) {
        request.maxWidth = c.box.x;
        request.maxHeight = c.box.y;
        const TextLayoutResult result = TextLayout::Compute(renderer, c.text, TextStyle{}, request);
        EXPECT_EQ(result.fontSize, c.expectedSize) << c.name;
        EXPECT_EQ(result.lines, c.lines) << c.name;
        EXPECT_FLOAT_EQ(result.lineHeight, static_cast<float>(c.expectedSize)) << c.name;
    }
}

class UiTextTest : public ::testing::Test {
protected:
    // The rect covers layout x 100..300 and y 100..200. On the 720-pixel-high canvas that is
    // screen y 520..620.
    Text* Label(const std::string& value) {
        GameObject* go = world.Element(canvas, "Label", Alignment::BottomLeft, {100, 100}, {200, 100});
        auto* text = go->AddComponent<Text>();
        text->text = value;
        text->fontSize = 20;
        return text;
    }
    // The returned reference is to the renderer's own list, which the next frame replaces. Copy
    // out anything that has to survive another Draw.
    const std::vector<RecordingRenderer::Text>& Draw() {
        world.Frame();
        return world.renderer->texts;
    }

    // Has to precede canvas, whose initializer uses it.
    UiWorld world;
    GameObject* canvas = world.MakeCanvas("Canvas");
};

TEST_F(UiTextTest, AlignmentPlacesTheLinesInTheRect) {
    struct AlignCase {
        // Carries both directions: the vertical part becomes the first line's top, the horizontal
        // part is handed on as TextAlign.
        Alignment alignment;
        float firstLineTop;  ///< screen y
        TextAlign horizontal;
    };
    // The rect spans screen y 520..620; two lines of 20 take 40 of its 100.
    const AlignCase cases[] = {
        {Alignment::TopLeft, 520, TextAlign::Left},
        {Alignment::Center, 550, TextAlign::Center},
        {Alignment::BottomRight, 580, TextAlign::Right},
        {Alignment::Bottom, 580, TextAlign::Center},
    };
    Text* text = Label("first line\nsecond");
    // The free height is 100 - 40 = 60 pixels: none of it goes above the text at the top, half at
    // the centre (520 + 30 = 550) and all of it at the bottom (520 + 60 = 580).
    for (const AlignCase& c : cases) {
        text->alignment = c.alignment;
        const auto& drawn = Draw();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_FLOAT_EQ(drawn[0].topLeft.x, 100);
        // The left edge and width stay those of the whole rect in every case. Horizontal placement
        // is left to the renderer through the align value, not done by shifting x.
        EXPECT_FLOAT_EQ(drawn[0].topLeft.y, c.firstLineTop);
        EXPECT_FLOAT_EQ(drawn[1].topLeft.y, c.firstLineTop + 20);
        EXPECT_FLOAT_EQ(drawn[0].width, 200);
        EXPECT_EQ(drawn[0].align, c.horizontal);
    }
}

TEST_F(UiTextTest, StyleCarriesColourOutlineAndTheGroupAlpha) {
    Text* text = Label("KO");
    text->bold = true;
    text->color = Color(1, 0.5f, 0, 0.8f);
    text->outlineWidth = 2;
    text->outlineColor = Color(0, 0, 0, 1);
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // Copied by value, so it does not depend on the renderer's list.
    const TextStyle style = Draw().at(0).style;
    EXPECT_TRUE(style.bold);
    EXPECT_EQ(style.pixelSize, 20);
    // The text's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(style.color.a, 0.4f);
    EXPECT_FLOAT_EQ(style.outlineWidth, 2);
    // The outline is opaque by itself but fades with the text it surrounds: 1 * 0.8 * 0.5 = 0.4.
    // Applying only the group's alpha would give 0.5.
    EXPECT_FLOAT_EQ(style.outlineColor.a, 0.4f);
}

TEST_F(UiTextTest, ShadowDrawsFirstAndOffset) {
    Text* text = Label("KO");
    text->alignment = Alignment::TopLeft;
    text->shadow = true;
    const auto& drawn = Draw();
    // One line of text makes two draws. The shadow has to come first, or it would cover the label.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].style.color.r, text->shadowColor.r);
    EXPECT_FLOAT_EQ(drawn[0].topLeft.x, drawn[1].topLeft.x + 2);
    EXPECT_FLOAT_EQ(drawn[0].topLeft.y, drawn[1].topLeft.y + 2);  // down on screen
}

TEST_F(UiTextTest, ScalingAboveTheLabelScalesTheFont) {
    Text* text = Label("PRESS");
    // The scale goes into the font size and the width handed to the renderer: 20 becomes 10, and
    // the 200-pixel rect becomes 100.
    text->transform().localScale = {0.5f, 0.5f, 1};
    const auto& drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].style.pixelSize, 10);
    EXPECT_FLOAT_EQ(drawn[0].width, 100);
}

TEST_F(UiTextTest, LongLabelsWrapOrShrinkToTheirBox) {
    Text* text = Label("a rather long label for a button");
    text->alignment = Alignment::TopLeft;
    // "a rather long label" is 19 code points, and "for" no longer fits behind it, so the
    // remainder makes the second line.
    EXPECT_EQ(Draw().size(), 2u);  // 20 code points a line at size 20 in 200 pixels
    text->wrap = false;
    text->bestFit = true;
    text->maxFontSize = 40;
    const auto& drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].style.pixelSize, 12);  // 32 code points in 200 pixels
}

TEST_F(UiTextTest, LayoutIsMeasuredOnlyWhenSomethingChanges) {
    Text* text = Label("steady label");
    // The first frame does the measuring; the count is taken after it so that only later work
    // shows up.
    Draw();
    const int measured = world.renderer->measureCalls;
    Draw();
    EXPECT_EQ(world.renderer->measureCalls, measured);
    // A change of text has to invalidate the kept layout, otherwise the old lines would still be
    // drawn.
    text->text = "changed label";
    Draw();
    EXPECT_GT(world.renderer->measureCalls, measured);
}

TEST_F(UiTextTest, EmptyTextDrawsNothingAndLabelsAreNotRaycastTargets) {
    Text* text = Label("");
    EXPECT_TRUE(Draw().empty());
    EXPECT_FALSE(text->raycastTarget);
    // The point is inside the label's rect, and nothing else on the canvas has a graphic, so an
    // empty name shows that the label lets pointers through.
    EXPECT_EQ(world.HitAt({150, 150}), "");
}

}  // namespace
}  // namespace platform
