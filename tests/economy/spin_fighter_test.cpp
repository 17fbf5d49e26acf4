// The prize fighter: fighters 6, 15 and 29 come up in turn, each unlocked once with its portrait shown
// while it is the prize; a fighter already bought is skipped; the fighter-unlock task counts the first
// win only; once all three are owned the fighter slot pays 10 diamonds instead, offered for doubling
// like any diamond prize, and no fighter is unlocked twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spin_harness.hpp"

namespace aura {
namespace {

using spin_testing::SpinHarness;

// Lands free spins on the fighter slot and follows the prize through the open view, the unlock
// entries and the stored number of the last fighter won. WinFighterSlot is the building block: one
// call wins the current prize, and three calls use up the sequence and leave the slot paying
// diamonds. The open view moves on to its next prize by itself after a win. Tests that change
// storage or ownership from outside go to the menu and reopen the spin, and must then take the new
// view pointer.
constexpr int kSlot = CasinoRewardTable::kFighterSlot;

// A constructor cannot use the ASSERT macros, so a missing screen is only recorded here and each
// test begins by asserting that view is not null.
class SpinFighterTest : public ::testing::Test {
protected:
    SpinFighterTest() {
        view = h.OpenSpin();
        if (!view) ADD_FAILURE() << "no lucky spin";
    }
    /// A free spin that lands on the fighter slot, its message read and dismissed.
    std::string WinFighterSlot() {
        // The previous win used up the free spin, so it is made ready again before each one. That
        // lets the helper be called in a row without any zeni.
        h.FreeSpinReady();
        h.FixSlot(kSlot);
        // EXPECT rather than ASSERT, because the fatal macros return without a value and would not
        // compile in a function that returns a string.
        EXPECT_TRUE(h.SpinWith("FreeButton"));
        const std::string message = h.TopMessage();
        EXPECT_TRUE(h.DismissMessage());
        return message;
    }
    /// Which of the three portraits shows: its place in the sequence, or -1 for none.
    int PortraitShown() const {
        // Doubles as the check that portraits exclude each other: a second active one finds shown
        // already set and fails the test.
        int shown = -1;
        for (std::size_t i = 0; i < view->Avatar.size(); ++i) {
            if (view->Avatar[i]->gameObject().activeInHierarchy()) {
                EXPECT_EQ(shown, -1) << "one portrait at a time";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    bool Active(const Ref<GameObject>& object) const { return object && object->activeInHierarchy(); }

    SpinHarness h;
    CasinoView* view = nullptr;
};

TEST_F(SpinFighterTest, FightersSixFifteenAndTwentyNineComeUpInTurnAndAreEachUnlockedOnce) {
    ASSERT_NE(view, nullptr);
    const std::vector<int> sequence{6, 15, 29};
    // Read before the first win, because the task is checked as a difference: three wins must
    // raise it by exactly 1.
    const int unlockQuest = h.Storage("QUESTS_4");
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const int fighter = sequence[i];
        SCOPED_TRACE("fighter " + std::to_string(fighter));
        // From the second round on, these checks also prove that the win just made moved the open
        // screen forward: after fighter 6 is won it must show 15 and portrait 1 without being
        // reopened.
        EXPECT_EQ(view->CasinoChracter, fighter);
        EXPECT_EQ(PortraitShown(), static_cast<int>(i));
        EXPECT_EQ(SpinHarness::TextOf(view->prizeName), SpinHarness::Fighter(fighter).name);
        EXPECT_EQ(SpinHarness::TextOf(view->prizeTitle), "PRIZE FIGHTER");
        EXPECT_TRUE(view->wheelFighter->gameObject().activeInHierarchy());
        EXPECT_FALSE(h.IsUnlocked(fighter));

        EXPECT_EQ(WinFighterSlot(), "Congratulations! You unlock " + SpinHarness::Fighter(fighter).name + " !!");
        EXPECT_EQ(h.UnlockEntries(fighter), 1);
        EXPECT_EQ(h.Storage(CasinoView::kCharactersKey), fighter);
    }
    EXPECT_TRUE(h.engine->Storage().HasKey(CasinoView::kFighterQuestKey));
    EXPECT_EQ(h.Storage("QUESTS_4"), unlockQuest + 1) << "the fighter-unlock task counts the first win only";
}

TEST_F(SpinFighterTest, OnceAllThreeAreOwnedTheFighterSlotPaysDiamondsAndUnlocksNobodyTwice) {
    ASSERT_NE(view, nullptr);
    // No advert is made ready in this test, so the later diamond prizes are paid at once and
    // WinFighterSlot finds their message without an offer in between.
    for (int i = 0; i < 3; ++i) WinFighterSlot();
    EXPECT_EQ(view->CasinoChracter, CasinoRewardTable::kNoPrizeFighter);
    EXPECT_EQ(PortraitShown(), -1);
    EXPECT_TRUE(Active(view->allWonArt));
    EXPECT_FALSE(view->wheelFighter->gameObject().activeInHierarchy());
    EXPECT_TRUE(Active(view->wheelDiamonds));
    EXPECT_EQ(SpinHarness::TextOf(view->RewardTexts[kSlot]), "10");
    EXPECT_EQ(SpinHarness::TextOf(view->prizeName), "10 DIAMONDS");
    EXPECT_EQ(SpinHarness::TextOf(view->prizeTitle), "ALL FIGHTERS WON");

    for (int spin = 0; spin < 2; ++spin) {
        EXPECT_EQ(WinFighterSlot(), "Congratulations! You get 10 Diamond!!");
    }
    // Two spins at 10 diamonds each. The stored number checked below stays 29, since a diamond
    // prize is not a fighter win.
    EXPECT_EQ(h.Data().diamond(), 20);
    for (int fighter : {6, 15, 29}) EXPECT_EQ(h.UnlockEntries(fighter), 1) << fighter;
    EXPECT_EQ(h.Storage(CasinoView::kCharactersKey), 29);

    // Reopened, the screen still knows there is no fighter left to win.
    h.Open(ViewIndex::MenuView);
    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Active(view->allWonArt));
    EXPECT_EQ(SpinHarness::TextOf(view->RewardTexts[kSlot]), "10");
}

TEST_F(SpinFighterTest, TheDiamondsInTheFightersPlaceCanBeDoubled) {
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 3; ++i) WinFighterSlot();
    h.adverts->SetRewardedReady(true);
    // The spin is spelled out instead of calling WinFighterSlot, which expects the prize message
    // straight after the spin; here the offer comes first.
    h.FreeSpinReady();
    h.FixSlot(kSlot);
    ASSERT_TRUE(h.SpinWith("FreeButton"));
    ASSERT_NE(h.Offer(), nullptr);
    EXPECT_EQ(SpinHarness::TextOf(h.Offer()->msg), "Watch ads to x2 your reward 20 Diamond");
    ASSERT_TRUE(h.TapDialog("OptionButton"));
    h.adverts->FinishRewarded();
    // The payout is checked one frame after the advert ends: 2 x 10 = 20 diamonds.
    h.engine->Step();
    EXPECT_EQ(h.TopMessage(), "Congratulations! You get 20 Diamond!!");
    EXPECT_EQ(h.Data().diamond(), 20);
}

TEST_F(SpinFighterTest, AFighterAlreadyBoughtIsSkipped) {
    ASSERT_NE(view, nullptr);
    // Unlocked at a price of 0, so no balance is needed. The screen was already open with fighter
    // 6 as its prize, hence the trip to the menu and back before the prize is read.
    h.Data().UnlockNewCharacter(CurrencyType::ZENIE, 0, SpinHarness::Fighter(6).name);
    h.Open(ViewIndex::MenuView);
    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CasinoChracter, 15);
    EXPECT_EQ(PortraitShown(), 1);
    EXPECT_EQ(WinFighterSlot(), "Congratulations! You unlock " + SpinHarness::Fighter(15).name + " !!");
    EXPECT_EQ(h.UnlockEntries(6), 1);
    EXPECT_EQ(h.Storage(CasinoView::kCharactersKey), 15);
    EXPECT_EQ(view->CasinoChracter, 29);
}

TEST_F(SpinFighterTest, TheStoredLastWinPicksThePrizeWhenTheScreenOpens) {
    ASSERT_NE(view, nullptr);
    // Pairs of stored number and expected prize, with no fighter owned in any of them. 0 and 12
    // are not in the sequence and start it at 6. 29 has no successor and stays 29, because running
    // out of prizes depends on owning the fighters, not on the stored number alone.
    const std::vector<std::pair<int, int>> cases{{0, 6}, {6, 15}, {15, 29}, {29, 29}, {12, 6}};
    for (const auto& [stored, prize] : cases) {
        h.engine->Storage().SetInt(CasinoView::kCharactersKey, stored);
        h.Open(ViewIndex::MenuView);
        view = h.OpenSpin();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CasinoChracter, prize) << "after " << stored;
    }
}

}  // namespace
}  // namespace aura
