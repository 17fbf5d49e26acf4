// The pre-fight screen: the two figures, their walk, the fight scene loading behind the screen and the
// hand-over to the empty view; and the battle loading panel's fade.
#include <cmath>
#include <numbers>

#include "battle/prepare_fight_view.hpp"
#include "battle_fixture.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace battle_testing {
namespace {

using aura::FightFigure;
using aura::PrepareFightView;

// Roster indexes of the shipped table: a fighter on the default body and one on the brute body.
constexpr int kArdan = 0;
constexpr int kGrumhal = 2;

class PrepareFightTest : public BattleScreensFixture {
protected:
    /// Switches to the screen and stops in the frame it has walked in.
    PrepareFightView* WalkIn() {
        // The result is null when another view is current after the switch, so callers check it
        // first.
        aura::ViewManager::SwitchView(ViewIndex::PrepareFightView);
        Step(kSwitchFrames);
        return ShownAs<PrepareFightView>();
    }
    static float X(const platform::Ref<FightFigure>& figure) { return figure->transform().localPosition.x; }
    bool BattleActive() const { return engine->Scenes().ActiveSceneIndex() == aura::SceneIndex::Battle; }
};

// Stops one frame before the walk-in ends: the set-up has dressed the figures and filled the
// texts, but both still stand at their start positions. The match is filled in before the switch
// because the set-up reads it.
TEST_F(PrepareFightTest, EachFigureWearsItsFighterAndStandsOffScreen) {
    match->player = kArdan;
    match->npc = kGrumhal;
    match->gameMode = GameMode::ARCADE;
    aura::ViewManager::SwitchView(ViewIndex::PrepareFightView);
    Step(kSwitchFrames - 1);
    auto* view = dynamic_cast<PrepareFightView*>(views->currentView.Get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->p1Image->Body(), "fighter");
    EXPECT_EQ(view->p1Image->SkinName(), "Ardan_1");
    EXPECT_EQ(view->p2Image->Body(), "brute");
    EXPECT_EQ(view->p2Image->SkinName(), "Grumhal_1");
    EXPECT_FALSE(view->p1Image->faceLeft);
    EXPECT_TRUE(view->p2Image->faceLeft) << "the two face each other";
    EXPECT_EQ(view->p1Name->text, "ARDAN");
    EXPECT_EQ(view->p2Name->text, "GRUMHAL");
    EXPECT_EQ(view->modeTx->text, "STORY MODE");
    EXPECT_FLOAT_EQ(X(view->p1Image), view->p1StartX);
    EXPECT_FLOAT_EQ(X(view->p2Image), view->p2StartX);
    EXPECT_LT(view->p1StartX, 0.0f);
    EXPECT_GT(view->p2StartX, 0.0f);
}

TEST_F(PrepareFightTest, TheFightSceneLoadsHeldBackAndActivatesAfterOneSecond) {
    PrepareFightView* view = WalkIn();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->BattleLoad(), nullptr);
    EXPECT_FALSE(view->BattleLoad()->allowSceneActivation);
    Step(kFrameRate - 1);
    EXPECT_FLOAT_EQ(view->BattleLoad()->progress(), 0.9f) << "loaded, waiting to activate";
    EXPECT_FALSE(BattleActive());
    Step();
    EXPECT_TRUE(BattleActive()) << "the fight scene replaces the main scene 1 s after the walk-in";
    EXPECT_EQ(sceneBuilds[aura::SceneIndex::Battle], 1);
    EXPECT_EQ(Shown(), ViewIndex::PrepareFightView) << "the kept screen stays over the new scene";

    Step(kFrameRate / 2 - 1);
    EXPECT_EQ(views->currentViewIndex, ViewIndex::PrepareFightView);
    Step();
    EXPECT_EQ(views->currentViewIndex, ViewIndex::EmptyView) << "EnterBattle at 1.5 s";
    Step(kSwitchFrames);
    EXPECT_EQ(Shown(), ViewIndex::EmptyView);
    EXPECT_EQ(sceneBuilds[aura::SceneIndex::Battle], 1) << "one load per showing";
}

TEST_F(PrepareFightTest, TheFiguresWalkToTheirMarksWithAnOutSineEase) {
    PrepareFightView* view = WalkIn();
    ASSERT_NE(view, nullptr);
    const float p1Start = view->p1StartX;
    const float p2Start = view->p2StartX;
    Step(kFrameRate / 2);
    // Dividing by the signed distance gives a share from 0 to 1 for both figures, although they
    // walk in opposite directions.
    const float p1Done = (X(view->p1Image) - p1Start) / (PrepareFightView::kP1MarkX - p1Start);
    const float p2Done = (X(view->p2Image) - p2Start) / (PrepareFightView::kP2MarkX - p2Start);
    // Half the time gone covers sin(pi/4) of the way, within a frame's worth of the curve.
    const float outSine = std::sin(0.5f * std::numbers::pi_v<float> / 2.0f);
    // Halfway through, the curve rises about 1.11 per second and a frame lasts 1/30 s, so one
    // frame is worth about 0.037. The tolerance allows for one frame of offset but not two.
    EXPECT_NEAR(p1Done, outSine, 0.05f);
    EXPECT_NEAR(p2Done, p1Done, 1e-4f);
    Step(kFrameRate / 2);
    EXPECT_FLOAT_EQ(X(view->p1Image), 250.0f);
    EXPECT_FLOAT_EQ(X(view->p2Image), -250.0f);
}

TEST_F(PrepareFightTest, ASecondShowingStartsTheWalkFromTheLayoutAgain) {
    PrepareFightView* view = WalkIn();
    ASSERT_NE(view, nullptr);
    // The first showing needs 45 frames to the hand-over and 5 for the switch, so 60 see it
    // finished.
    Step(2 * kFrameRate);
    ASSERT_EQ(Shown(), ViewIndex::EmptyView);
    aura::ViewManager::SwitchView(ViewIndex::PrepareFightView);
    Step(kSwitchFrames - 1);
    // The same object is shown again, so the set-up has to move the figures back from the marks
    // where the first walk left them.
    ASSERT_EQ(views->currentView.Get(), view);
    EXPECT_FLOAT_EQ(X(view->p1Image), view->p1StartX);
    EXPECT_FLOAT_EQ(X(view->p2Image), view->p2StartX);
    // The first showing's load has been dropped, and the second has not started its own before the
    // walk-in.
    EXPECT_EQ(view->BattleLoad(), nullptr);
}

// An index without a roster entry is logged and costs only its own figure and name; the other
// fighter is still dressed.
TEST_F(PrepareFightTest, AFighterMissingFromTheRosterLeavesItsFigureEmpty) {
    match->npc = 9999;
    PrepareFightView* view = WalkIn();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No fighter 9999"));
    EXPECT_EQ(view->p2Image->Body(), "");
    EXPECT_EQ(view->p2Name->text, "");
    EXPECT_EQ(view->p1Image->Body(), "fighter");
}

// Only six frames pass after the walk-in, far short of the 30 after which the screen itself
// releases the load, so the activation has to come from leaving the screen.
TEST_F(PrepareFightTest, ALoadLeftHeldWhenTheScreenGoesIsLetThrough) {
    PrepareFightView* view = WalkIn();
    ASSERT_NE(view, nullptr);
    aura::ViewManager::SwitchView(ViewIndex::MenuView);
    Step(kSwitchFrames + 1);
    ASSERT_EQ(Shown(), ViewIndex::MenuView);
    EXPECT_TRUE(BattleActive()) << "a held load would hold every later scene load behind it";
}

// --- the battle loading panel

TEST_F(PrepareFightTest, TheBattlePanelFadesOutAndGoes) {
    aura::LoadBattle* panel = aura::GlobalGUI::I()->loadBattle.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "built hidden";
    panel->gameObject().SetActive(true);
    panel->canv->alpha = 1.0f;
    panel->HideLoadBattle();
    // The fade lasts nine frames, 0.3 s: the panel is still partly visible after eight, and the
    // ninth brings both alphas to 0 and switches it off.
    Step(8);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_GT(panel->canv->alpha, 0.0f);
    Step();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->canv->alpha, 0.0f);
    EXPECT_FLOAT_EQ(panel->LoadingImage->color.a, 0.0f);

    panel->HideLoadBattle();
    // Longer than the nine-frame fade, so a fade started by the second call would have had time to
    // run.
    Step(12);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "hiding a hidden panel changes nothing";
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace battle_testing
