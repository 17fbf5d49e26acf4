// The two-fighter choice: training's fixed pair, versus' random sides and their per-frame draws, the two
// steps with their done and back buttons, taps through the event system, and the trial.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "select_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using platform::LogLevel;
using select_testing::SelectHarness;
using select_testing::SelectOptions;

// Solid black marks a side left to chance. A missing figure gives false, so a test expecting false
// does not by itself prove that a figure is there.
bool IsBlack(const Ref<FightFigure>& figure) { return figure && figure->color == Color(0.0f, 0.0f, 0.0f, 1.0f); }

// --- training

struct TrainingCase {
    // The saved lastHeroChoose before the screen opens. It becomes the player's fighter, and the
    // opponent is 1 when it is 0, or 0 when it is 3, so the pair differs.
    int last;
    int p1;
    int p2;
};

class SelectVersusTrainingTest : public ::testing::TestWithParam<TrainingCase> {};

TEST_P(SelectVersusTrainingTest, TrainingOpensOnAFixedPairWithoutTheRandomButton) {
    const TrainingCase& c = GetParam();
    SelectHarness h;
    // Has to be written before the screen opens, since opening is when training reads it to pick
    // the pair.
    h.Record().lastHeroChoose = c.last;
    VersusView& view = h.OpenVersus(GameMode::TRANING);

    EXPECT_EQ(h.Game().player, c.p1);
    EXPECT_EQ(h.Game().npc, c.p2);
    // Each choice overwrites this field, whichever side it is for. With 3 saved, choosing opponent
    // 0 after the player would leave 0 here, so finding 3 shows the order.
    EXPECT_EQ(h.Record().lastHeroChoose, c.p1) << "the player's side is chosen last";
    EXPECT_EQ(SelectHarness::Name(view.namePlayer), SelectHarness::Fighter(c.p1).name);
    EXPECT_EQ(SelectHarness::Name(view.nameEnemy), SelectHarness::Fighter(c.p2).name);
    EXPECT_EQ(SelectHarness::Skin(view.P2Image), SelectHarness::Fighter(c.p2).skin_name);
    EXPECT_FALSE(IsBlack(view.P1Image));
    EXPECT_FALSE(IsBlack(view.P2Image));
    EXPECT_FALSE(view.NPCRandom);
    EXPECT_TRUE(view.p1Choose);
    EXPECT_FALSE(SelectHarness::Shown(view.BtnRandom));
    EXPECT_TRUE(SelectHarness::Shown(view.P1DoneBtn));
    EXPECT_FALSE(SelectHarness::Shown(view.P2DoneBtn));
    EXPECT_EQ(SelectHarness::Name(view.txt_bar), "TRANING");
}

INSTANTIATE_TEST_SUITE_P(LastChoices, SelectVersusTrainingTest,
                         ::testing::Values(TrainingCase{0, 0, 1}, TrainingCase{3, 3, 0}),
                         [](const ::testing::TestParamInfo<TrainingCase>& info) {
                             return "Last" + std::to_string(info.param.last);
                         });

TEST(SelectVersus, TrainingDoneTwiceStartsTheFightWithoutTheBoosterOffer) {
    SelectHarness h;
    VersusView& view = h.OpenVersus(GameMode::TRANING);
    ASSERT_TRUE(h.TapTile(view, 2));
    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    ASSERT_TRUE(h.TapTile(view, 3));
    ASSERT_TRUE(h.Tap("P2DoneBtn"));
    EXPECT_EQ(h.views->currentViewIndex, ViewIndex::PrepareFightView);
    // The same two done buttons in versus mode do show the booster dialog once; training goes
    // straight to the fight preparation.
    EXPECT_EQ(h.Shown(DialogIndex::BoosterDialog), 0);
    EXPECT_EQ(h.Game().player, 2);
    EXPECT_EQ(h.Game().npc, 3);
}

// --- versus and random mode

TEST(SelectVersus, VersusOpensWithBothSidesLeftToChance) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    EXPECT_TRUE(IsBlack(view.P1Image));
    EXPECT_TRUE(IsBlack(view.P2Image));
    // The blacked-out figure is not the drawn fighter but the fixed kRandomLook one, so the
    // silhouette gives nothing away while draws go on behind it.
    EXPECT_EQ(SelectHarness::Skin(view.P1Image), SelectHarness::Fighter(VersusView::kRandomLook).skin_name);
    EXPECT_EQ(SelectHarness::Name(view.namePlayer), "Random");
    EXPECT_EQ(SelectHarness::Name(view.nameEnemy), "Random");
    EXPECT_TRUE(view.NPCRandom);
    EXPECT_TRUE(view.chooserandom);
    EXPECT_TRUE(SelectHarness::Shown(view.BtnRandom));
    EXPECT_TRUE(SelectHarness::Shown(view.UNLOCKRANDOM));
    EXPECT_FALSE(SelectHarness::Shown(view.LOCKRANDOM));
    EXPECT_TRUE(SelectHarness::Shown(view.P1DoneBtn));
    EXPECT_FALSE(SelectHarness::Shown(view.P2DoneBtn));
    EXPECT_EQ(SelectHarness::Name(view.stepLabel), "CHOOSE YOUR FIGHTER");
    EXPECT_EQ(VersusView::versusView->Get(), &view);
}

TEST(SelectVersus, DoneTwiceWithoutATapFightsTwoRandomUnlockedFighters) {
    SelectHarness h;
    // No fighter has index -1, so a valid index seen later must have come from a draw and not from
    // a value left in the game state.
    h.Game().player = -1;
    h.Game().npc = -1;
    VersusView& view = h.OpenVersus();
    std::set<int> players;
    for (int i = 0; i < 20; ++i) {
        h.Steps(1);
        players.insert(h.Game().player);
    }
    // Ends the player's draws on whichever fighter came last and turns the draws to the opponent,
    // which is why the player's value is captured now and compared on each later frame.
    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    EXPECT_FALSE(view.p1Choose);
    EXPECT_TRUE(IsBlack(view.P2Image));
    const int player = h.Game().player;
    std::set<int> opponents;
    for (int i = 0; i < 20; ++i) {
        h.Steps(1);
        opponents.insert(h.Game().npc);
        EXPECT_EQ(h.Game().player, player) << "P1 keeps the last fighter drawn for it";
    }
    ASSERT_TRUE(h.Tap("P2DoneBtn"));
    EXPECT_EQ(h.Shown(DialogIndex::BoosterDialog), 1);
    // Runs on after the second done so that the final pair is read once any late change has had
    // time to happen.
    h.Steps(20);

    for (const std::set<int>* draws : {&players, &opponents}) {
        // A draw may repeat the previous fighter, so the test asks only for two different values
        // in twenty frames, not for a change on each one.
        EXPECT_GT(draws->size(), 1u) << "a new fighter is drawn every frame";
        for (int fighter : *draws) {
            // Stops before IsUnlocked, which casts the index to an unsigned type for a
            // bounds-checked lookup; a negative one would throw there.
            ASSERT_GE(fighter, 0);
            EXPECT_TRUE(h.IsUnlocked(fighter)) << fighter;
        }
    }
    EXPECT_TRUE(h.IsUnlocked(h.Game().player));
    EXPECT_TRUE(h.IsUnlocked(h.Game().npc));
}

TEST(SelectVersus, ChoosingTheOpponentAlsoOverwritesTheLastChoice) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.TapTile(view, 2));
    EXPECT_EQ(h.Game().player, 2);
    EXPECT_EQ(h.Record().lastHeroChoose, 2);
    // NPCRandom covers the player's side as well, despite its name: choosing a fighter on the
    // player step is enough to clear it.
    EXPECT_FALSE(view.NPCRandom) << "a choice ends random mode on both sides";
    EXPECT_FALSE(IsBlack(view.P1Image));
    EXPECT_TRUE(SelectHarness::Shown(view.LOCKRANDOM));
    EXPECT_FALSE(SelectHarness::Shown(view.UNLOCKRANDOM));
    h.Steps(5);
    EXPECT_EQ(h.Game().player, 2) << "no draw outlives the choice";

    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    EXPECT_EQ(SelectHarness::Name(view.stepLabel), "CHOOSE YOUR OPPONENT");
    ASSERT_TRUE(h.TapTile(view, 3));
    EXPECT_EQ(h.Game().npc, 3);
    EXPECT_EQ(h.Game().player, 2);
    // One field serves both steps, so the opponent's 3 replaces the player's 2, while
    // Game().player keeps 2.
    EXPECT_EQ(h.Record().lastHeroChoose, 3);
    EXPECT_EQ(SelectHarness::Name(view.nameEnemy), SelectHarness::Fighter(3).name);
    EXPECT_EQ(SelectHarness::Name(view.namePlayer), SelectHarness::Fighter(2).name);
}

TEST(SelectVersus, TheRandomButtonPutsTheSideBeingChosenBackToChance) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.TapTile(view, 1));
    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    ASSERT_TRUE(h.TapTile(view, 2));
    ASSERT_FALSE(IsBlack(view.P2Image));
    // Silences what the earlier taps started, so the click found below can only belong to the
    // random button.
    h.Hush();
    ASSERT_TRUE(h.Tap("BtnRandom"));
    EXPECT_TRUE(IsBlack(view.P2Image));
    EXPECT_FALSE(IsBlack(view.P1Image));
    EXPECT_EQ(SelectHarness::Name(view.nameEnemy), "Random");
    EXPECT_TRUE(view.NPCRandom);
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    // Going back to chance also removes the highlight from the tile chosen before, as no tile
    // stands for a random side.
    EXPECT_EQ(SelectHarness::Tile(view, 2).IMG_BG->gradientTop, SelectHarness::Tile(view, 2).SPR_NORMAL.top);
    h.Steps(5);
    EXPECT_EQ(h.Game().player, 1) << "the player's choice stands";
}

// --- back

TEST(SelectVersus, BackOnTheOpponentStepReturnsToThePlayerStep) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.TapTile(view, 2));
    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    ASSERT_TRUE(h.TapTile(view, 3));
    h.Hush();
    ASSERT_TRUE(h.Tap("BackButton"));

    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    EXPECT_TRUE(view.p1Choose);
    EXPECT_TRUE(view.chooserandom);
    EXPECT_TRUE(SelectHarness::Shown(view.P1DoneBtn));
    EXPECT_FALSE(SelectHarness::Shown(view.P2DoneBtn));
    // The opponent's choice had moved this to 3. Going back selects the player's fighter again, so
    // the highlight and the game state agree on 2.
    EXPECT_EQ(view.currentIndex, 2) << "P1's fighter is chosen again";
    EXPECT_EQ(h.Game().player, 2);
    // Gives a view switch time to finish if back had wrongly started one; only then does the index
    // show that the screen stayed.
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::VersusView);
}

TEST(SelectVersus, BackOnTheOpponentStepRestartsChanceOnARandomPlayerSide) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    // Choosing the opponent ends random mode, although the player's side is still black. Going
    // back must therefore turn it on again, or the player would keep the last fighter drawn.
    ASSERT_TRUE(h.TapTile(view, 3));
    ASSERT_TRUE(h.Tap("BackButton"));
    EXPECT_TRUE(IsBlack(view.P1Image));
    EXPECT_TRUE(view.NPCRandom);
    EXPECT_TRUE(view.chooserandom);
    const int before = h.Game().npc;
    std::set<int> players;
    for (int i = 0; i < 20; ++i) {
        h.Steps(1);
        players.insert(h.Game().player);
    }
    EXPECT_GT(players.size(), 1u) << "the draws go to P1 again";
    // Draws write only to the side being chosen, so the opponent's fighter survives twenty frames
    // on the player step.
    EXPECT_EQ(h.Game().npc, before);
}

TEST(SelectVersus, BackOnThePlayerStepEndsTheTrialAndReturnsToTheModeSelect) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.TapTile(view, 5));
    // Fighter 5 is locked, so the tap only offers it. The offer dialog here is a recording one, so
    // the test starts the trial itself.
    view.SetTry();
    ASSERT_TRUE(h.Tap("BackButton"));
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::SelectModeView);
    // Read after the switch to the mode select: the view object outlives its time on screen, so
    // trial values not reset here would still be there when it opens again.
    EXPECT_EQ(view.temptry, 0);
    EXPECT_EQ(view.trial_temp, 0);
    EXPECT_FALSE(view.bltry);
}

// --- trial

TEST(SelectVersus, ALockedTapOffersTheFighterForVersusAndATrialPutsItOnTheSide) {
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.TapTile(view, 4));
    auto* offer = dynamic_cast<dialog_testing::RecordingDialog*>(h.TopDialog());
    ASSERT_NE(offer, nullptr);
    auto params = std::dynamic_pointer_cast<const FighterOfferParams>(offer->lastParams);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->currentGameMode, GameMode::VERSUS);

    view.SetTry();
    EXPECT_EQ(view.trial_temp, 4);
    EXPECT_EQ(h.Game().player, 4);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 1);
    h.Hush();
    ASSERT_TRUE(h.TapTile(view, 4));
    // The count stays at the one offer from the first tap: a fighter on trial is chosen like an
    // unlocked one instead of being offered again.
    EXPECT_EQ(h.Shown(DialogIndex::BuyACharacterDialog), 1);
    EXPECT_TRUE(h.Playing(MenuSoundIndex::SELECT_CHARACTER));

    ASSERT_TRUE(h.Tap("P1DoneBtn"));
    ASSERT_TRUE(h.TapTile(view, 1));
    // Fighter 1 is unlocked, so choosing it as the opponent turns the flag from 1 to 0 even though
    // the player's side was filled by a trial.
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 0) << "the flag follows the side chosen last";
}

TEST(SelectVersus, AChoiceWithoutATileIsLoggedAndChangesNothing) {
    testing_support::LogCapture log;
    SelectHarness h;
    VersusView& view = h.OpenVersus();
    ASSERT_TRUE(h.TapTile(view, 2));
    // The list holds no tile 120, so the call must stop before touching the state: both the game's
    // player and the view's currentIndex stay at 2, and the error gives the index.
    view.OnChooseFighter(120);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "120"));
    EXPECT_EQ(h.Game().player, 2);
    EXPECT_EQ(view.currentIndex, 2);
}

}  // namespace
}  // namespace aura
