// The one card and button face: what a card draws stays inside the rect it is given (only the shadow
// spills out), and a button built on the face shows its press, refuses taps while disabled and wears
// its disabled tint until it is enabled again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ui_node.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_event.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "support/fake_backend.hpp"
#include "support/temp_dir.hpp"
#include "ui/card_frame.hpp"
#include "ui/dialog_frame.hpp"

namespace aura {
namespace {

// The card sits away from the centre, so drawing that ignored its position would fall outside the
// rect and be caught.
constexpr Vec2 kCardSize{300.0f, 120.0f};
constexpr Vec2 kCardOffset{-200.0f, 80.0f};
// Rasterising rounds to pixels; a vertex this close to an edge is on it.
constexpr float kEdgeSlack = 0.01f;

// Puts a screen-wide canvas on an engine whose backend records draw calls, so tests can compare
// the vertices of a frame with the rect a card was given, and can feed pointer events straight to
// the event system.
class CardFrameTest : public ::testing::Test {
protected:
    CardFrameTest() {
        auto backend = std::make_unique<testing_support::FakeBackend>();
        // The plain pointer is taken before ownership moves into the engine options. It stays
        // usable only as long as engine_ lives.
        backend_ = backend.get();
        platform::EngineOptions options;
        options.backend = std::move(backend);
        engine_ = std::make_unique<Engine>(std::move(options));
        platform::RectTransform* root = UiNode(*engine_, "Screen", nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<platform::Canvas>();
        screen_ = &root->gameObject();
    }

    /// Draws one frame and answers every vertex of it.
    std::vector<platform::Vertex> DrawnVertices() {
        engine_->Step();
        std::vector<platform::Vertex> out;
        // Flattens the draw calls, so the checks do not depend on how a card is split into
        // batches.
        for (const auto& call : backend_->renderer.draws) {
            out.insert(out.end(), call.vertices.begin(), call.vertices.end());
        }
        return out;
    }

    static platform::Rect ScreenRectOf(const platform::Image& image) {
        return image.gameObject().GetComponent<platform::RectTransform>()->ScreenRect();
    }

    // Edges count as inside, with the slack on both sides: for a right edge at 300, 300.005 passes
    // and 300.02 does not.
    static bool Inside(Vec2 p, const platform::Rect& rect) {
        return p.x >= rect.x - kEdgeSlack && p.x <= rect.x + rect.w + kEdgeSlack && p.y >= rect.y - kEdgeSlack &&
               p.y <= rect.y + rect.h + kEdgeSlack;
    }

    /// A tap at the centre of `button`'s rect, handled at once.
    void TapOn(const platform::Button& button) {
        engine_->Events().Tap(button.GetComponent<platform::RectTransform>()->ScreenRect().Center());
    }

    // Sends half of a tap, so a test can run frames while the button is held. Down and up carry
    // the same pointer id, which makes the release belong to the press.
    void Press(const platform::Button& button, platform::InputEventType type) {
        platform::InputEvent event;
        event.type = type;
        event.pointerId = 7;
        event.position = button.GetComponent<platform::RectTransform>()->ScreenRect().Center();
        engine_->Events().Process({event});
    }

    testing_support::FakeBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
    GameObject* screen_ = nullptr;
};

struct StyleCase {
    std::string name;
    CardStyle style;
};

// A shadow reaches beyond the rect by design, so it is removed where every drawn vertex has to
// stay inside.
CardStyle WithoutShadow(CardStyle style) {
    style.shadowColor = Color::Clear();
    return style;
}

// The pill's radius is 60, exactly half the height of 120, while the over-rounded case asks for
// 120, twice what fits. Inset and chip go in unchanged, so their own styles must draw nothing
// beyond the rect.
std::vector<StyleCase> StyleCases() {
    return {
        {"panel", WithoutShadow(kPanelCard)},
        {"tile", WithoutShadow(kTileCard)},
        {"inset", kInsetCard},
        {"chip", kChipCard},
        {"pill button", WithoutShadow(ButtonCard(kGoldButton, kCardSize.y * 0.5f))},
        // Corners rounder than the card is tall must not bulge past its edges.
        {"over-rounded", WithoutShadow(Rounded(kPanelCard, kCardSize.y))},
        {"thick rim", WithoutShadow(Shaded(Rounded(kTileCard, 8.0f), Color::White(), Color::Black(), Color::White()))},
    };
}

TEST_F(CardFrameTest, RimAndBodyStayInsideTheRectAndReachItsEdges) {
    // The loop keeps the returned vector alive and takes each case by reference, which lets the
    // rim width be changed in place.
    for (StyleCase& c : StyleCases()) {
        SCOPED_TRACE(c.name);
        // The rim of 30 is wider than the corner radius of 8, so the body's corner cannot simply
        // be the outer radius less the rim: 8 - 30 would be negative.
        if (c.name == "thick rim") c.style.rimWidth = 30.0f;
        platform::Image* card =
            AddCard(*engine_, *screen_, "Card", platform::Alignment::Center, kCardOffset, kCardSize, c.style);
        const std::vector<platform::Vertex> vertices = DrawnVertices();
        ASSERT_FALSE(vertices.empty());
        const platform::Rect rect = ScreenRectOf(*card);
        ASSERT_FLOAT_EQ(rect.w, kCardSize.x);
        ASSERT_FLOAT_EQ(rect.h, kCardSize.y);
        // Both bounds start from a real vertex, which is why the list must be known not to be
        // empty by now. Starting from zero could stretch the box beyond what was drawn.
        Vec2 low = vertices.front().position;
        Vec2 high = low;
        for (const platform::Vertex& v : vertices) {
            EXPECT_TRUE(Inside(v.position, rect)) << v.position.x << "," << v.position.y;
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
        }
        // A card drawn smaller than its rect (or shifted inside it) would leave a gap at some edge.
        EXPECT_NEAR(low.x, rect.x, 0.5f);
        EXPECT_NEAR(low.y, rect.y, 0.5f);
        EXPECT_NEAR(high.x, rect.x + rect.w, 0.5f);
        EXPECT_NEAR(high.y, rect.y + rect.h, 0.5f);
        // The old card has to go before the next style is drawn. Left in the same place, it would
        // still reach all four edges and hide a gap in its successor.
        engine_->Destroy(&card->gameObject());
        engine_->Step();
    }
}

TEST_F(CardFrameTest, OnlyTheShadowSpillsOutsideTheRect) {
    platform::Image* card =
        AddCard(*engine_, *screen_, "Card", platform::Alignment::Center, kCardOffset, kCardSize, kPanelCard);
    const platform::Rect rect = ScreenRectOf(*card);
    int outside = 0;
    for (const platform::Vertex& v : DrawnVertices()) {
        // Whatever lies inside may be rim, body or shadow and is not judged here. A vertex outside
        // must have the shadow's red, green and blue; alpha is not compared.
        if (Inside(v.position, rect)) continue;
        ++outside;
        EXPECT_FLOAT_EQ(v.color.r, kPanelCard.shadowColor.r);
        EXPECT_FLOAT_EQ(v.color.g, kPanelCard.shadowColor.g);
        EXPECT_FLOAT_EQ(v.color.b, kPanelCard.shadowColor.b);
    }
    // Without this count, a card that drew no shadow at all would pass the loop above unnoticed.
    EXPECT_GT(outside, 0) << "the panel's shadow should show beyond its rect";
}

TEST_F(CardFrameTest, ButtonLabelNeverShrinksBelowReadableType) {
    // Pairs a requested size with the smallest size the label may shrink to, which is the lower of
    // the request and the readable floor.
    struct LabelCase {
        int fontSize;
        int expectedMin;
    };
    // A label asked for type below the floor keeps what it asked for: it is a badge's, not shrunk to it.
    const LabelCase cases[] = {{46, kMinReadableFontSize}, {kMinReadableFontSize, kMinReadableFontSize}, {12, 12}};
    for (const LabelCase c : cases) {
        SCOPED_TRACE(c.fontSize);
        GameObject& object = UiNodeAt(*engine_, "Button", screen_, platform::Alignment::Center, {0, 0}, {200, 60})
                                 ->gameObject();
        platform::Text* label = AddButtonLabel(*engine_, object, "A LONG LABEL THAT MUST SHRINK", kSlateButton,
                                               c.fontSize, {12, 0, 12, 0});
        EXPECT_EQ(label->gameObject().name(), "Label");
        EXPECT_EQ(label->maxFontSize, c.fontSize);
        EXPECT_EQ(label->minFontSize, c.expectedMin);
        // With wrapping off, the long text cannot escape to a second line and has to shrink to
        // fit.
        EXPECT_FALSE(label->wrap);
        engine_->Destroy(&object);
    }
}

TEST_F(CardFrameTest, APressedButtonShowsItsPressedFaceUntilReleased) {
    GameObject& object =
        UiNodeAt(*engine_, "Button", screen_, platform::Alignment::Center, {0, 0}, {240, 66})->gameObject();
    // A radius of 33 is half the button's height of 66, which gives fully round ends.
    const ButtonFace face = AddButtonFace(object, ButtonCard(kGoldButton, 33.0f));
    engine_->Step();
    EXPECT_EQ(face.image->tint(), Color::White());

    // Only the down event is sent, so the button is still held during the next frame, when its
    // tint is read.
    Press(*face.button, platform::InputEventType::PointerDown);
    engine_->Step();
    EXPECT_EQ(face.image->tint(), kButtonPressedTint);

    Press(*face.button, platform::InputEventType::PointerUp);
    engine_->Step();
    EXPECT_EQ(face.image->tint(), Color::White());
}

TEST_F(CardFrameTest, ADisabledButtonIgnoresTapsAndWearsItsDisabledFace) {
    // The dialogs' own buttons stand for every builder on the shared face.
    const DialogFrame frame = BuildDialogFrame(*engine_, "Dialog", "TITLE", {640, 360});
    // Hangs the dialog under the fixture's screen object, which carries the canvas.
    frame.root->transform().SetParent(&screen_->transform(), false);
    const DialogButton ok = AddDialogButton(*engine_, frame, "OkButton", "OK", DialogButtonStyle::Primary, 0.0f);
    int clicks = 0;
    ok.button->onClick.AddListener([&clicks] { ++clicks; });
    for (int i = 0; i < 12; ++i) engine_->Step();  // past the pop-in

    // Only the flag changes here; the tint is read after the next step, once the button has taken
    // up its new state.
    ok.button->interactable = false;
    engine_->Step();
    const auto* face = ok.button->GetComponent<platform::Image>();
    EXPECT_EQ(face->tint(), kButtonDisabledTint);
    // The tap is checked for two effects: the listener must not run, and the face must not pass
    // through its pressed or normal tint and stay there.
    TapOn(*ok.button);
    engine_->Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face->tint(), kButtonDisabledTint) << "a refused tap must not light the face back up";

    ok.button->interactable = true;
    engine_->Step();
    EXPECT_EQ(face->tint(), Color::White());
    // The listener added before the button was disabled must still be attached. The tap is handled
    // at once, so the count needs no further step.
    TapOn(*ok.button);
    EXPECT_EQ(clicks, 1);
}

// Every look in its three states, side by side, for checking by eye; kept in $AURA_DIALOG_SHOTS.
TEST(CardFrameGallery, ButtonStatesRenderAtBothAspects) {
    namespace fs = std::filesystem;
    // Lives for the whole test because the output folder may be this one.
    const testing_support::TempDir temp;
    const char* kept = std::getenv("AURA_DIALOG_SHOTS");
    // An unset or empty variable falls back to the temporary folder; the null test has to come
    // before the character is read.
    const fs::path folder = kept && *kept ? fs::path(kept) : temp.Path();
    fs::create_directories(folder);
    // The row loop below counts to 7 to match this list, so a new look needs a higher bound there
    // and a tighter row spacing.
    const ButtonLook* looks[] = {&kGoldButton, &kVioletButton, &kSlateButton, &kBlueButton,
                                 &kSkyButton,  &kRedButton,    &kGreenButton};
    // At a height of 720 the widths give 16:9 and the longer 19.5:9.
    for (const int width : {1280, 1560}) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        Engine engine(std::move(options));
        platform::RectTransform* root = UiNode(engine, "Gallery", nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<platform::Canvas>();
        AddStretchedCard(engine, root->gameObject(), "Panel", {40, 40, 40, 40}, kPanelCard);
        std::vector<platform::Button*> disabled;
        for (int row = 0; row < 7; ++row) {
            for (int state = 0; state < 3; ++state) {
                // Columns sit at -300, 0 and 300, and rows run from 255 down to 255 - 6 * 85 =
                // -255. Buttons of 240 by 66 therefore have gaps of 60 across and 19 down.
                const Vec2 at{-300.0f + 300.0f * static_cast<float>(state), 255.0f - 85.0f * static_cast<float>(row)};
                GameObject& object =
                    UiNodeAt(engine, "Button", &root->gameObject(), platform::Alignment::Center, at, {240, 66})
                        ->gameObject();
                const ButtonFace face = AddButtonFace(object, ButtonCard(*looks[row], 33.0f));
                const char* words[] = {"NORMAL", "PRESSED", "DISABLED"};
                AddButtonLabel(engine, object, words[state], *looks[row], 28, {16, 0, 16, 0});
                // Held down: the tint a press shows (the gallery takes no real pointer).
                if (state == 1) face.button->normalColor = face.button->pressedColor;
                if (state == 2) disabled.push_back(face.button);
            }
        }
        // Done once every button is built; the step that follows lets the disabled tint settle
        // before the picture is asked for.
        for (platform::Button* button : disabled) button->interactable = false;
        engine.Step();
        const fs::path file = folder / ("button_states_" + std::to_string(width) + ".png");
        // This only places the request. The next step draws the frame and saves it, so the result
        // can be checked only after that.
        engine.RequestScreenshot(file.string());
        engine.Step();
        EXPECT_TRUE(engine.LastScreenshotSucceeded());
    }
}

}  // namespace
}  // namespace aura
