// The overlay that covers a view change.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui_node.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/image.hpp"
#include "support/test_engine.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"

namespace aura {
namespace {

// Nine frames at 30 per second make the 0.3 s fade.
constexpr int kFadeFrames = 9;

// These tests take the overlay through its cycle: StartoadView shows it and fades it in before
// running a callback, and EndLoadView fades it out, runs its own callback and then hides it. Time
// moves only when a test steps the engine, so fades are measured in exact frame counts. Each test
// builds a new engine and overlay, and reads the state through the canvas group's alpha and the
// object's active flag.
class LoadUIViewTest : public ::testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    float Alpha() const { return overlay->canv->alpha; }
    bool Shown() const { return overlay->gameObject().activeSelf(); }

    // The engine must stay declared above the overlay, because members are initialised in
    // declaration order and the overlay is built from the engine.
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    LoadUIView* overlay = CreateLoadUIView(*engine, nullptr);
};

TEST_F(LoadUIViewTest, IsBuiltHiddenAndTransparent) {
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(overlay->canv);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(overlay->pulse);
}

TEST_F(LoadUIViewTest, StartCoversTheScreenThenRunsItsCallbackOnce) {
    int calls = 0;
    overlay->StartoadView([&] { ++calls; });
    EXPECT_TRUE(Shown());
    // After eight of the nine frames the cover is still partly transparent, so switching the view
    // now would be visible. The ninth frame completes it and runs the callback.
    Steps(kFadeFrames - 1);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(Alpha(), 1.0f);
    Steps(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // Another full fade's worth of frames shows that the callback does not repeat and that the
    // cover stays up until it is told to lift.
    Steps(kFadeFrames);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown());
}

TEST_F(LoadUIViewTest, EndUncoversRunsItsCallbackAndThenHides) {
    overlay->StartoadView(nullptr);
    Steps(kFadeFrames);
    bool shownAtCallback = false;
    // The lambda records the active flag at the moment of the callback, since by the time the
    // steps finish the overlay is already hidden.
    overlay->EndLoadView([&] { shownAtCallback = Shown(); });
    Steps(kFadeFrames);
    EXPECT_TRUE(shownAtCallback) << "the callback runs before the overlay is hidden";
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(LoadUIViewTest, FadesRunWhileTheGameIsPaused) {
    // A time scale of zero stops scaled time, so the fade has to advance on unscaled time or the
    // callback would never come.
    engine->SetTimeScale(0.0f);
    int calls = 0;
    overlay->StartoadView([&] { ++calls; });
    Steps(kFadeFrames);
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadUIViewTest, ACoverAskedForWhileTheLastOneLiftsStaysUp) {
    overlay->StartoadView(nullptr);
    Steps(kFadeFrames);
    overlay->EndLoadView(nullptr);
    // Nine halved in integers is 4 frames, so the lifting fade is still under way when the new
    // cover is requested.
    Steps(kFadeFrames / 2);
    int calls = 0;
    overlay->StartoadView([&] { ++calls; });
    // Eighteen frames outlast both the rest of the old fade and the whole new one, so a late hide
    // from the old fade would show up here.
    Steps(kFadeFrames * 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown()) << "the lifting fade must not hide the new cover";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(LoadUIViewTest, UncoveringBeforeTheCoverIsUpStillRunsTheCoversSwitch) {
    int switches = 0;
    overlay->StartoadView([&] { ++switches; });
    Steps(2);
    overlay->EndLoadView(nullptr);
    // No frame has passed since EndLoadView, so the waiting callback must have run inside that
    // call. Losing it would mean the view change never happens.
    EXPECT_EQ(switches, 1);
    Steps(kFadeFrames);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadUIViewTest, WithoutACanvasGroupItCoversAndUncoversAtOnce) {
    // With no alpha to fade, both calls finish immediately, which is why this test never steps the
    // engine.
    overlay->canv = nullptr;
    int calls = 0;
    overlay->StartoadView([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown());
    overlay->EndLoadView([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Shown());
}

TEST_F(LoadUIViewTest, WhileShownItTakesTapsMeantForTheScreenBelow) {
    platform::RectTransform* screen = UiNode(*engine, "Screen", nullptr);
    screen->gameObject().AddComponent<platform::Canvas>();
    platform::RectTransform* button = UiNode(*engine, "Button", &screen->gameObject());
    button->StretchToParent();
    button->gameObject().AddComponent<platform::Image>();
    // The button must be hit while the overlay is hidden; otherwise the later check would not
    // prove that the overlay took the tap.
    ASSERT_NE(engine->Events().Raycast(platform::Canvas::SizeOf(*engine) * 0.5f), nullptr);
    overlay->StartoadView(nullptr);
    Steps(kFadeFrames);
    const Vec2 centre = platform::Canvas::SizeOf(*engine) * 0.5f;
    const platform::Graphic* hit = engine->Events().Raycast(centre);
    ASSERT_NE(hit, nullptr);
    // Any graphic under the overlay may take the hit, so the test asks for a descendant and not
    // for one particular object.
    EXPECT_TRUE(hit->gameObject().transform().IsChildOf(overlay->transform()));
}

TEST_F(LoadUIViewTest, ThePulseRunsOnlyWhileShown) {
    GameObject* orb = overlay->pulse.Get();
    overlay->StartoadView(nullptr);
    Steps(5);
    EXPECT_GT(orb->transform().localScale.x, 1.0f);
    overlay->EndLoadView(nullptr);
    Steps(kFadeFrames + 1);
    // The scale is sampled one frame after the fade should have ended. Five more frames must leave
    // it unchanged, since the pulse stops wherever it was when the overlay was hidden.
    const float scale = orb->transform().localScale.x;
    Steps(5);
    EXPECT_FLOAT_EQ(orb->transform().localScale.x, scale);
}

}  // namespace
}  // namespace aura
