// The single-fighter choice: set-up from the last choice, taps on unlocked and locked tiles through the
// event system, the trial, the fight and back buttons, and the redraw and count-down after a purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "select_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using platform::LogLevel;
using select_testing::SelectHarness;
using select_testing::SelectOptions;

// --- set-up

struct LastChoiceCase {
    // Becomes the end of the test's name, so it may hold only letters and digits and must differ
    // between cases.
    const char* name;
    // The fighter index put in the player's record before the screen opens.
    int stored;
    // The index expected in the view and, after set-up, in the record too.
    int shown;
    // True only for an index that has no tile at all; a locked fighter has one and is replaced
    // without a warning.
    bool warned;
};

class SelectArcadeLastChoiceTest : public ::testing::TestWithParam<LastChoiceCase> {};

TEST_P(SelectArcadeLastChoiceTest, TheLastChoiceIsShownUnlessItCannotBeChosen) {
    const LastChoiceCase& c = GetParam();
    // Created before the harness, so that lines logged while the screen is being set up are
    // counted as well.
    testing_support::LogCapture log;
    SelectHarness h;
    h.Record().lastHeroChoose = c.stored;
    ArcadeView& view = h.OpenArcade();

    // The fallback is written back: a stored 99 becomes 0 in the record, not just on the screen.
    EXPECT_EQ(h.Record().lastHeroChoose, c.shown);
    EXPECT_EQ(view.currentIndex, c.shown);
    EXPECT_EQ(SelectHarness::Name(view.namePlayer), SelectHarness::Fighter(c.shown).name);
    EXPECT_EQ(SelectHarness::Skin(view.charImage), SelectHarness::Fighter(c.shown).skin_name);
    EXPECT_EQ(SelectHarness::Tile(view, c.shown).IMG_BG->gradientTop,
              SelectHarness::Tile(view, c.shown).SPR_ACTIVE.top);
    EXPECT_EQ(SelectHarness::Name(view.txt_bar), "SURVIVAL");
    EXPECT_EQ(log.Contains(LogLevel::Warning, "has no tile"), c.warned);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Fighter 12 exists but is locked, so it falls back to 0 quietly. 99 and -4 lie outside the roster
// on either side and fall back with a warning.
INSTANTIATE_TEST_SUITE_P(Choices, SelectArcadeLastChoiceTest,
                         ::testing::Values(LastChoiceCase{"Unlocked", 2, 2, false},
                                           LastChoiceCase{"Locked", 12, 0, false},
                                           LastChoiceCase{"PastTheRoster", 99, 0, true},
                                           LastChoiceCase{"Negative", -4, 0, true}),
                         [](const ::testing::TestParamInfo<LastChoiceCase>& info) { return info.param.name; });

TEST(SelectArcade, SetUpShowsTheBalanceAndClearsTheTrialFlag) {
    SelectHarness h;
    DataManager::I()->AddZeni(1234);
    // Left set as if by an earlier trial, so the zero read below shows that opening the screen
    // clears it.
    h.engine->Storage().SetInt("TRY_CHARACTER", 1);
    ArcadeView& view = h.OpenArcade();
    EXPECT_EQ(SelectHarness::Name(view.LBL_ZENIE), "1234");
    EXPECT_EQ(view.temp_coin, 1234);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 0);
    EXPECT_EQ(ArcadeView::arcadeView->Get(), &view);
    EXPECT_TRUE(view.choose);
}

// --- taps

TEST(SelectArcade, TappingAnUnlockedFighterChoosesAndStoresIt) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    h.Hush();
    ASSERT_TRUE(h.TapTile(view, 2));

    EXPECT_EQ(h.Record().lastHeroChoose, 2);
    EXPECT_EQ(view.currentIndex, 2);
    EXPECT_EQ(view.tempindex, 2);
    EXPECT_EQ(SelectHarness::Name(view.namePlayer), "Grumhal");
    EXPECT_EQ(SelectHarness::Skin(view.charImage), "Grumhal_1");
    EXPECT_EQ(view.charImage->Body(), "brute");
    EXPECT_EQ(SelectHarness::Tile(view, 2).IMG_BG->gradientTop, SelectHarness::Tile(view, 2).SPR_ACTIVE.top);
    // The tile chosen before must go back to its normal colour, or two fighters would look
    // selected.
    EXPECT_EQ(SelectHarness::Tile(view, 0).IMG_BG->gradientTop, SelectHarness::Tile(view, 0).SPR_NORMAL.top);
    EXPECT_TRUE(h.Playing(MenuSoundIndex::SELECT_CHARACTER));
    EXPECT_EQ(h.Shown(DialogIndex::BuyACharacterDialog), 0);
}

TEST(SelectArcade, TappingALockedFighterOpensTheOfferForIt) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    ASSERT_TRUE(h.TapTile(view, 12));

    // The tapped fighter is remembered apart from the choice, for a trial to pick up, while the
    // stored choice stays on fighter 0.
    EXPECT_EQ(view.temptry, 12);
    EXPECT_EQ(ViewManager::getlockchar(), 12);
    EXPECT_EQ(h.Record().lastHeroChoose, 0) << "a locked fighter is not chosen";
    ASSERT_EQ(h.Shown(DialogIndex::BuyACharacterDialog), 1);
    // The offer in this harness is a dialog that keeps the parameters it was shown with, which
    // lets the test see what the screen handed over.
    auto* offer = dynamic_cast<dialog_testing::RecordingDialog*>(h.TopDialog());
    ASSERT_NE(offer, nullptr);
    auto params = std::dynamic_pointer_cast<const FighterOfferParams>(offer->lastParams);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->currentGameMode, GameMode::ARCADE);
    EXPECT_EQ(params->fighter, 12);
}

TEST(SelectArcade, WithoutTheOfferDialogALockedTapLogsOneLineAndOpensNothing) {
    testing_support::LogCapture log;
    SelectHarness h(SelectOptions{.offerDialog = false});
    ArcadeView& view = h.OpenArcade();
    // Drops what opening the screen logged, so that the count of one below belongs to the tap
    // alone.
    log.Clear();
    ASSERT_TRUE(h.TapTile(view, 12));
    EXPECT_EQ(view.temptry, 12);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BuyACharacterDialog"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// --- trial

TEST(SelectArcade, ATrialChoosesTheLockedFighterForOneFightAndATapNoLongerReopensTheOffer) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    // Fighter 2 is chosen first so that the trial has an earlier choice to return to, distinct
    // from the default 0.
    ASSERT_TRUE(h.TapTile(view, 2));
    ASSERT_TRUE(h.TapTile(view, 7));
    // Takes the fighter from the last locked tap, here 7, so a trial needs that tap before it.
    view.SetTry();

    EXPECT_EQ(view.TRIAL, 7);
    EXPECT_TRUE(view.bltry);
    EXPECT_EQ(view.tempindex, 2) << "back returns to the fighter chosen before";
    EXPECT_EQ(view.currentIndex, 7);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 1);
    const CharacterItem& tried = SelectHarness::Tile(view, 7);
    EXPECT_FALSE(SelectHarness::Shown(tried.Lock_item)) << "the tried fighter looks unlocked";
    for (int i = 0; i < CharacterItem::kTrialLimit; ++i) {
        EXPECT_FALSE(SelectHarness::Shown(SelectHarness::Tile(view, i).Trial)) << i;
    }

    // Moves away and back to show that the trial outlasts another choice. The offer count stays at
    // the one from the first tap on 7.
    ASSERT_TRUE(h.TapTile(view, 2));
    ASSERT_TRUE(h.TapTile(view, 7));
    EXPECT_EQ(h.Shown(DialogIndex::BuyACharacterDialog), 1) << "the fighter on trial is chosen again at once";
    EXPECT_EQ(view.currentIndex, 7);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 1);
}

// --- fight and back

TEST(SelectArcade, FightHandsTheHighlightedFighterOnAndOpensTheBoosterOffer) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    ASSERT_TRUE(h.TapTile(view, 3));
    // A leftover from a locked tap. The fight must take the highlighted fighter 3 and not 9, and
    // must clear this value.
    view.temptry = 9;
    ASSERT_TRUE(h.Tap("BTN_FIGHT"));
    EXPECT_EQ(h.Game().player, 3);
    EXPECT_EQ(view.temptry, 0);
    EXPECT_EQ(view.TRIAL, 0);
    EXPECT_EQ(h.Shown(DialogIndex::BoosterDialog), 1);
    EXPECT_EQ(h.views->currentViewIndex, ViewIndex::ArcadeView) << "the booster offer starts the fight";
}

TEST(SelectArcade, FightInTrainingSkipsTheBoosterOffer) {
    SelectHarness h;
    // Opens the same screen for training, where the fight button leads straight to the preparation
    // view.
    ArcadeView& view = h.OpenArcade(GameMode::TRANING);
    ASSERT_TRUE(h.TapTile(view, 1));
    ASSERT_TRUE(h.Tap("BTN_FIGHT"));
    EXPECT_EQ(h.Shown(DialogIndex::BoosterDialog), 0);
    EXPECT_EQ(h.views->currentViewIndex, ViewIndex::PrepareFightView);
    EXPECT_EQ(h.Game().player, 1);
}

TEST(SelectArcade, WithoutTheBoosterDialogFightLogsOneLineAndStays) {
    testing_support::LogCapture log;
    SelectHarness h(SelectOptions{.boosterDialog = false});
    h.OpenArcade();
    // Clears the lines from opening, so the single warning counted is the one from the fight
    // button.
    log.Clear();
    ASSERT_TRUE(h.Tap("BTN_FIGHT"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BoosterDialog"));
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::ArcadeView);
}

TEST(SelectArcade, BackEndsTheTrialShowsTheFighterBeforeAndReturnsToTheModeSelect) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    ASSERT_TRUE(h.TapTile(view, 3));
    // Fighter 8 is locked, so this tap only offers it, and 3 remains the choice that back must
    // restore.
    ASSERT_TRUE(h.TapTile(view, 8));
    view.SetTry();
    h.Hush();
    ASSERT_TRUE(h.Tap("BackButton"));
    EXPECT_TRUE(h.Playing(MenuSoundIndex::BACK));
    EXPECT_EQ(view.TRIAL, 0);
    EXPECT_EQ(view.temptry, 0);
    // The earlier fighter is already shown before the view switch has settled.
    EXPECT_EQ(SelectHarness::Name(view.namePlayer), SelectHarness::Fighter(3).name);
    EXPECT_EQ(ViewManager::getTRYCHARACTER(), 0);
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::SelectModeView);
}

// --- after a purchase

TEST(SelectArcade, ABuyWithZeniCountsTheBalanceDownAndChoosesTheNewFighter) {
    SelectHarness h;
    DataManager::I()->AddZeni(500);
    ArcadeView& view = h.OpenArcade();
    ASSERT_TRUE(h.TapTile(view, 9));
    // The purchase comes first, because the count-down runs from the old balance on screen towards
    // the new one in the data: 500 - 50 = 450.
    DataManager::I()->UnlockNewCharacterZENIE(50, SelectHarness::Fighter(9).name);

    view.update_coin(9);
    // The first step of 20 is taken at once, within the call, and the next ones come one per
    // frame.
    EXPECT_EQ(SelectHarness::Name(view.LBL_ZENIE), "480");
    h.Steps(1);
    EXPECT_EQ(SelectHarness::Name(view.LBL_ZENIE), "460");
    h.Steps(1);
    // A full step from 460 would give 440, so the last one stops at the real balance of 450.
    EXPECT_EQ(SelectHarness::Name(view.LBL_ZENIE), "450");
    EXPECT_EQ(view.temp_coin, 450);
    // Further frames must not take the label below the balance.
    h.Steps(3);
    EXPECT_EQ(SelectHarness::Name(view.LBL_ZENIE), "450");

    EXPECT_EQ(h.Record().lastHeroChoose, 9);
    EXPECT_EQ(view.currentIndex, 9);
    EXPECT_FALSE(SelectHarness::Shown(SelectHarness::Tile(view, 9).Lock_item));
}

TEST(SelectArcade, ABuyDuringATrialEndsItAndLeavesNoTrialBadge) {
    SelectHarness h;
    ArcadeView& view = h.OpenArcade();
    ASSERT_TRUE(h.TapTile(view, 6));
    view.SetTry();
    // This unlock costs no zeni, so updatecharacter redraws and chooses the fighter without a
    // count-down.
    DataManager::I()->UnlockNewCharacterADS(SelectHarness::Fighter(6).name);
    view.updatecharacter(6);
    // Once the fighter is owned the trial must end, or it would still be treated as borrowed for
    // one fight.
    EXPECT_FALSE(view.bltry);
    EXPECT_EQ(h.Record().lastHeroChoose, 6);
    // Goes through the tiles below the trial limit, since the badge must be gone from each of them
    // and not just from the fighter bought.
    for (int i = 0; i < CharacterItem::kTrialLimit; ++i) {
        EXPECT_FALSE(SelectHarness::Shown(SelectHarness::Tile(view, i).Trial)) << i;
    }
}

}  // namespace
}  // namespace aura
