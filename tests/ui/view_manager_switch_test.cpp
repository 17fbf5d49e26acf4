// The frames of a view switch, the start of the manager, interrupted switches and failed loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/sprite_library.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"
#include "ui/view_container_object.hpp"
#include "ui/view_manager.hpp"
#include "view_test_harness.hpp"

namespace aura {
namespace {

using view_testing::RecordingView;
using view_testing::ViewHarness;
using Lines = std::vector<std::string>;

// Pins down in which frame each phase of a view switch happens, and what is left when a switch is
// interrupted or its view cannot be loaded. RecordingView writes each phase to the harness's log
// with a frame number, and the tests compare those lines or the state of the manager and its pool.
// An uninterrupted switch walks the old view out, returns it to the pool, spawns and sets up the
// new one, walks it in and then runs the callback. The fixture starts each test with the menu
// settled on screen; tests of the start itself use a bare ViewHarness instead.
class ViewSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        views.Settle();
        // Drops the lines of the start switch and makes the current frame number zero, so the
        // tests can state frames relative to their own switch.
        views.log.StartHere();
    }
    ViewHarness views;
};

TEST(ViewManagerStart, ShowsTheScenesFirstViewAtTheEndOfTheFirstFrameWithoutAWalkOut) {
    ViewHarness views;
    views.Steps(3);
    // Everything up to WalkIn falls in one frame, and WalkedIn follows a frame later even though
    // the walk has zero length. No view was current, so there are no walk-out lines.
    EXPECT_EQ(views.log.lines, (Lines{"1 MenuView Spawned", "1 MenuView Setup", "1 MenuView PreWalkIn",
                                      "1 MenuView WalkIn", "2 MenuView WalkedIn"}));
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::MenuView);
    EXPECT_TRUE(views.History().empty());
    EXPECT_FALSE(views.manager->IsSwitching());
}

TEST(ViewManagerStart, ASwitchAskedForBeforeTheStartIsShownAtOnceAndNotRedone) {
    ViewHarness views;
    int callbacks = 0;
    // As the main scene's loaded handler does, before any component of the scene has started.
    ViewManager::SwitchView(ViewIndex::SelectModeView, [&] { ++callbacks; });
    // No frame has been stepped yet, so the zeros show that the view was loaded inside the
    // SwitchView call itself.
    EXPECT_EQ(views.log.lines, (Lines{"0 SelectModeView Spawned", "0 SelectModeView Setup",
                                      "0 SelectModeView PreWalkIn", "0 SelectModeView WalkIn"}));
    views.Settle();
    EXPECT_EQ(views.log.lines.back(), "1 SelectModeView WalkedIn");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::SelectModeView);
    // The manager was configured to start on the menu; the earlier switch has to suppress that,
    // not merely cover it.
    EXPECT_EQ(views.Pool().SpawnedCount("MenuView"), 0) << "the scene's first view is not shown over it";
    EXPECT_TRUE(views.History().empty());
}

TEST(ViewManagerStart, ClaimsTheFirstInstanceAndClearsTheStoryFlag) {
    ViewHarness views;
    EXPECT_EQ(ViewManager::Instance->Get(), views.manager);
    EXPECT_EQ(views.engine->Storage().GetInt("LEVELSTORY", -1), 0);
    // Set back to 1 so that the next check can tell whether adding another manager clears it
    // again.
    views.engine->Storage().SetInt("LEVELSTORY", 1);
    auto* second = views.engine->CreateGameObject("MoreViews")->AddComponent<ViewManager>();
    EXPECT_EQ(ViewManager::Instance->Get(), views.manager) << "the first one keeps the slot";
    EXPECT_EQ(views.engine->Storage().GetInt("LEVELSTORY", -1), 0);
    views.engine->Destroy(&views.manager->gameObject());
    // Destroy needs this step to take effect; only then is the slot free for the third manager.
    views.Steps(1);
    auto* third = views.engine->CreateGameObject("NewViews")->AddComponent<ViewManager>();
    EXPECT_NE(third, second);
    EXPECT_EQ(ViewManager::Instance->Get(), third) << "a destroyed first instance frees the slot";
}

TEST_F(ViewSwitchTest, ZeroLengthWalksRunTheirPhasesInFramesZeroOneThreeFourAndFive) {
    // Asking from a component's Update puts the request inside a frame being stepped, which
    // becomes frame 0. A call between steps would count from the frame already finished.
    views.hook->action = [this] {
        views.log.StartHere();
        ViewManager::SwitchView(ViewIndex::SelectModeView, [this] { views.log.Add("switch", "callback"); });
    };
    // The hook fires in the first of these steps, so they cover frames 0 to 6, one more than the
    // last expected phase needs.
    views.Steps(7);
    // After WalkedOut in frame 1 the old view stays until frame 3, and the new one is spawned only
    // in frame 4. The old view is therefore back in the pool before the new one appears.
    EXPECT_EQ(views.log.lines,
              (Lines{"0 MenuView PreWalkOut", "0 MenuView WalkOut", "1 MenuView WalkedOut", "3 MenuView Despawned",
                     "4 SelectModeView Spawned", "4 SelectModeView Setup", "4 SelectModeView PreWalkIn",
                     "4 SelectModeView WalkIn", "5 SelectModeView WalkedIn", "5 switch callback"}));
}

TEST_F(ViewSwitchTest, TheNewViewIsSetUpOffScreenAndShownAtTheOrigin) {
    ViewManager::SwitchView(ViewIndex::SelectModeView);
    views.Settle();
    RecordingView* shown = views.Current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->viewID, ViewIndex::SelectModeView);
    // RecordingView notes its x position in both phases: Setup runs while the view is parked far
    // to the left, and by WalkIn it has been moved to 0.
    EXPECT_FLOAT_EQ(shown->setupX, -1000000.0f);
    EXPECT_FLOAT_EQ(shown->walkInX, 0.0f);
    EXPECT_EQ(shown->parentAtSetup, &views.manager->transform());
    EXPECT_EQ(shown->transform().Parent(), &views.manager->transform());
    EXPECT_EQ(views.Pool().SpawnedCount("MenuView"), 0) << "the menu went back to the pool";
    EXPECT_FALSE(views.manager->nextView);
}

TEST_F(ViewSwitchTest, AViewShownAgainIsThePooledObjectSetUpAgainWithItsParameters) {
    // Kept to compare addresses later: the pool must hand back this very object, not an equal one.
    RecordingView* menu = views.Current();
    ViewManager::SwitchView(ViewIndex::SelectModeView);
    views.Settle();
    const auto params = std::make_shared<const ViewParams>();
    ViewManager::SwitchView(ViewIndex::MenuView, params, nullptr);
    views.Settle();
    EXPECT_EQ(views.Current(), menu);
    // One setup came from the start and one from the return to the menu, so pooling does not skip
    // Setup.
    EXPECT_EQ(menu->setups, 2);
    EXPECT_EQ(menu->lastParams, params);
    EXPECT_EQ(views.Pool().InstanceCount("MenuView"), 1);
}

TEST_F(ViewSwitchTest, RefreshViewRedrawsTheCurrentViewOnly) {
    ViewManager::RefreshView();
    EXPECT_EQ(views.Current()->refreshes, 1);
    views.manager->currentView = nullptr;
    ViewManager::RefreshView();  // nothing current: nothing to do
}

TEST_F(ViewSwitchTest, ASwitchDuringTheWalkOutAbandonsItAndWalksTheOldViewOutAgain) {
    int first = 0;
    int second = 0;
    ViewManager::SwitchView(ViewIndex::SelectModeView, [&] { ++first; });
    views.Steps(1);  // the menu has walked out but is still current
    ViewManager::SwitchView(ViewIndex::ArcadeView, [&] { ++second; });
    views.Settle();
    EXPECT_EQ(first, 0) << "an abandoned switch never runs its callback";
    EXPECT_EQ(second, 1);
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::ArcadeView);
    // The menu is still current when the second switch is asked for, so it is pushed again. Arcade
    // is not the top entry, so nothing is popped, and the entry of the abandoned switch stays.
    EXPECT_EQ(views.History(), (std::vector<ViewIndex>{ViewIndex::MenuView, ViewIndex::MenuView}));
    EXPECT_EQ(views.Pool().InstanceCount("SelectModeView"), 0) << "the abandoned target is never spawned";
    int walkOuts = 0;
    // The comparison adds 1 for each matching line and 0 otherwise; matching the end of the line
    // ignores the frame number.
    for (const std::string& line : views.log.lines) walkOuts += line.ends_with("MenuView PreWalkOut");
    EXPECT_EQ(walkOuts, 2);
}

TEST_F(ViewSwitchTest, ASwitchDuringTheWalkInAbandonsItBeforeWalkedIn) {
    int first = 0;
    ViewManager::SwitchView(ViewIndex::SelectModeView, [&] { ++first; });
    views.Steps(4);  // frame 4: mode select is on screen, WalkedIn is due next frame
    ASSERT_EQ(views.CurrentIndex(), ViewIndex::SelectModeView);
    views.log.StartHere();
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    views.Settle();
    EXPECT_EQ(first, 0);
    // Frame 4 became frame 0 above, so the abandoned WalkedIn would have been logged in frame 1.
    EXPECT_EQ(std::count(views.log.lines.begin(), views.log.lines.end(), "1 SelectModeView WalkedIn"), 0);
    // Mode select was already current, so it gets a full walk-out although its own walk-in was cut
    // short.
    EXPECT_EQ(views.log.lines.front(), "0 SelectModeView PreWalkOut");
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::ArcadeView);
    EXPECT_EQ(views.History(), (std::vector<ViewIndex>{ViewIndex::MenuView, ViewIndex::SelectModeView}));
}

TEST_F(ViewSwitchTest, ASwitchAfterTheOldViewLeftLoadsTheNewOneAtOnce) {
    ViewManager::SwitchView(ViewIndex::SelectModeView);
    views.Steps(3);  // frame 3: the menu is back in the pool, nothing is current
    ASSERT_FALSE(views.manager->currentView);
    views.log.StartHere();
    ViewManager::SwitchView(ViewIndex::ArcadeView);
    // With no view to walk out, the new one is spawned within the call, before another frame is
    // stepped.
    EXPECT_EQ(views.log.lines.front(), "0 ArcadeView Spawned");
    views.Settle();
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::ArcadeView);
    EXPECT_EQ(views.Pool().InstanceCount("SelectModeView"), 0);
}

TEST_F(ViewSwitchTest, ACallbackThatSwitchesAgainStartsAFreshSwitch) {
    int inner = 0;
    const Callback countInner = [&] { ++inner; };
    const Callback onToArcade = [&] { ViewManager::SwitchView(ViewIndex::ArcadeView, countInner); };
    ViewManager::SwitchView(ViewIndex::SelectModeView, onToArcade);
    views.Settle();
    // One settle is too short for both switches: the first ends in frame 5 and the second needs
    // about five more, while Settle runs 8 frames.
    views.Settle();
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::ArcadeView);
    EXPECT_EQ(views.History(), (std::vector<ViewIndex>{ViewIndex::MenuView, ViewIndex::SelectModeView}));
}

TEST_F(ViewSwitchTest, AViewSwitchingFromItsWalkedInAbandonsTheCallbackOfItsOwnSwitch) {
    // Shows mode select once just to get hold of its pooled object, then returns to the menu. The
    // same object comes back on the next switch, so the handler set on it below will run.
    ViewManager::SwitchView(ViewIndex::SelectModeView);
    views.Settle();
    RecordingView* select = views.Current();
    ViewManager::SwitchView(ViewIndex::MenuView);
    views.Settle();

    int first = 0;
    ViewIndex shownForSecond = ViewIndex::None;
    bool armed = true;
    select->onWalkedIn = [&] {
        // Disarms itself on the first run, so a later walk-in of this view would not start yet
        // another switch.
        if (!std::exchange(armed, false)) return;
        ViewManager::SwitchView(ViewIndex::ArcadeView, [&] { shownForSecond = views.CurrentIndex(); });
    };
    ViewManager::SwitchView(ViewIndex::SelectModeView, [&] { ++first; });
    // WalkedIn of mode select comes in frame 5, so these five steps end just as the handler has
    // asked for the second switch.
    views.Steps(5);
    EXPECT_EQ(shownForSecond, ViewIndex::None) << "the new switch's callback waits for its own walk-in";
    views.Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(shownForSecond, ViewIndex::ArcadeView);
}

TEST_F(ViewSwitchTest, TexturesOfTheLeavingViewAreReleasedAsItReturnsToThePool) {
    platform::SpriteLibrary& sprites = views.engine->Sprites();
    // Four bytes per pixel, so the 4 by 4 sprite needs 4 * 4 * 4 = 64 bytes.
    const platform::SpritePainter grey = [](int w, int h) { return std::vector<std::uint8_t>(w * h * 4, 200); };
    sprites.Register("Test/Portrait", {4, 4, grey, {}});
    ASSERT_NE(sprites.Get("Test/Portrait").Texture(), platform::kNoTexture);
    // Without a live texture at this point, the count of 0 at the end would prove nothing.
    ASSERT_EQ(sprites.LiveTextureCount(), 1);
    views.Current()->texturesUnloadWhenDestroy = {"", "Test/Portrait"};
    ViewManager::SwitchView(ViewIndex::SelectModeView);
    // The menu goes back to the pool in frame 3, so the texture must last through frame 2 and be
    // gone one step later.
    views.Steps(2);
    EXPECT_EQ(sprites.LiveTextureCount(), 1) << "still on screen in frame 2";
    views.Steps(1);
    EXPECT_EQ(sprites.LiveTextureCount(), 0);
}

TEST_F(ViewSwitchTest, APooledObjectWithoutAViewLogsNotFoundAndLeavesNoViewCurrent) {
    // The template yields a plain object with no View on it, so spawning succeeds and the failure
    // comes only when the manager looks for the view.
    views.Pool().RegisterTemplate("ShopView", [](Engine& engine) { return engine.CreateGameObject("ShopView"); });
    testing_support::LogCapture log;
    int callbacks = 0;
    ViewManager::SwitchView(ViewIndex::ShopView, [&] { ++callbacks; });
    views.Settle();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[ViewManager] Not found ShopView"));
    EXPECT_FALSE(views.manager->currentView);
    // A failed load ends the switch without its callback, so callers cannot take the callback as a
    // sign that every request finishes.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(views.Pool().SpawnedCount("ShopView"), 0) << "the useless object went back to the pool";

    views.log.StartHere();
    ViewManager::SwitchView(ViewIndex::MenuView);
    EXPECT_EQ(views.log.lines.front(), "0 MenuView Spawned") << "with nothing current the next switch loads at once";
}

TEST_F(ViewSwitchTest, ViewsWithoutAPooledObjectLogNotFound) {
    struct Case {
        ViewIndex index;
        const char* message;
    };
    // The harness registers no prefab for these. The first case still walks the menu out; the
    // later ones start with nothing current, because each failure leaves it that way.
    for (const Case& c : {Case{ViewIndex::UnlockFighterView, "[ViewManager] Not found UnlockFighterView"},
                          Case{ViewIndex::TutorialView, "[ViewManager] Not found TutorialView"},
                          Case{ViewIndex::None, "[ViewManager] Not found None"}}) {
        SCOPED_TRACE(c.message);
        // A new capture for each case keeps a message from an earlier one from satisfying the
        // check.
        testing_support::LogCapture log;
        ViewManager::SwitchView(c.index);
        views.Settle();
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.message));
        EXPECT_FALSE(views.manager->currentView);
    }
}

TEST_F(ViewSwitchTest, TheEmptyViewComesWithTheManager) {
    int callbacks = 0;
    // The overload that takes only a callback goes to EmptyView, which the harness does not
    // register, so the manager has to supply it.
    ViewManager::SwitchView([&] { ++callbacks; });
    views.Settle();
    EXPECT_EQ(views.CurrentIndex(), ViewIndex::EmptyView);
    EXPECT_EQ(callbacks, 1);
}

TEST(ViewContainerObjectTest, IsFoundByTypeAndKnowsItsTransform) {
    const auto engine = testing_support::MakeHeadlessEngine();
    GameObject* holder = engine->CreateGameObject("Container");
    holder->AddComponent<ViewContainerObject>();
    auto* container = engine->FindObjectOfType<ViewContainerObject>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(&container->transform_(), &holder->transform());
}

}  // namespace
}  // namespace aura
