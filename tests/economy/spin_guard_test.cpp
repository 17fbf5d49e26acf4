// The spin guards: no diamond spin without 10 diamonds (with the message), no zeni spin without 30 zeni
// while the free spin cools down (the button shut, and a tap that slips through charges nothing), no
// advert spin without an advert (with the message), never two spins at once, and never a balance below
// zero; a spin's prize is still paid when the screen is left while the wheel turns.
#include <gtest/gtest.h>

#include <string>

#include "core/global_gui.hpp"
#include "menus/menu_screens.hpp"
#include "spin_harness.hpp"

namespace aura {
namespace {

using spin_testing::SpinHarness;

// Tries to start spins that must be refused, and checks that balances, quest progress and daily
// count stay put. Each test opens the spin screen through OpenCooling, taps a button and compares
// the save data with the view's state. A test queues draws only for a spin it expects, and the
// harness fails on a draw from an empty queue, so a refused spin that still drew would be caught.
// Setting interactable by hand reopens a shut button, which puts the guard behind the button to
// the test.
constexpr int kPowerSlot = 3;

// Every test gets its own harness, so balances, storage and queued draws never carry over from one
// test to the next.
class SpinGuardTest : public ::testing::Test {
protected:
    /// The lucky spin opened with the balances given and the free spin cooling down.
    CasinoView* OpenCooling(int zeni, int diamonds) {
        // Balances and the last free spin are set before the screen opens, so it is set up with
        // them already in place. With the free spin 60 seconds old, the FreeButton asks for zeni.
        h.Data().AddZeni(zeni);
        h.Data().AddDiamond(diamonds);
        h.LastFreeSpinAgo(60);
        return h.OpenSpin();
    }
    /// The spin's wheel has left its rest and not reached the stop of a spin drawn by FixSlot.
    static bool Turning(const CasinoView& view, int slot) {
        // Works only for the first spin on a fresh screen, where the wheel rests at exactly 0, and
        // only for FixSlot's draws of jitter 0 and kTurnsMin turns. Other draws stop at another
        // angle, and a wheel already stopped would still pass as turning.
        const float rotation = view.RotateObject->transform().localRotation;
        return view.mIsSpinning && rotation != 0.0f &&
               rotation != CasinoWheel::StopAngle(slot, 0, CasinoWheel::kTurnsMin);
    }

    SpinHarness h;
};

struct DiamondCase {
    int diamonds;
    bool spins;
};

// The values 9 and 10 sit on either side of the price; 0 and 25 lie well clear of it.
class SpinDiamondGuardTest : public SpinGuardTest, public ::testing::WithParamInterface<DiamondCase> {};

TEST_P(SpinDiamondGuardTest, ADiamondSpinNeedsTenDiamonds) {
    CasinoView* view = OpenCooling(0, GetParam().diamonds);
    ASSERT_NE(view, nullptr);
    // Draws are queued only when a spin is due. On a refused tap the queue stays empty, so a draw
    // made anyway is reported as a failure.
    if (GetParam().spins) h.FixSlot(kPowerSlot);
    ASSERT_TRUE(h.Tap("DiamondButton"));
    if (GetParam().spins) {
        // Read straight after the tap, before the spin has been run out: the price is taken and
        // the daily count raised when the spin starts, not when it pays. 25 diamonds show as 15 at
        // once.
        EXPECT_EQ(h.Data().diamond(), GetParam().diamonds - 10);
        EXPECT_TRUE(view->mIsSpinning);
        EXPECT_EQ(h.DailySpins(), 1);
        EXPECT_EQ(SpinHarness::TextOf(view->diamondText), std::to_string(GetParam().diamonds - 10));
    } else {
        EXPECT_EQ(h.TopMessage(), "You don't have enough resources to spin!!");
        EXPECT_EQ(h.Data().diamond(), GetParam().diamonds);
        EXPECT_FALSE(view->mIsSpinning);
        EXPECT_EQ(h.DailySpins(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SpinBalances, SpinDiamondGuardTest,
                         ::testing::Values(DiamondCase{0, false}, DiamondCase{9, false}, DiamondCase{10, true},
                                           DiamondCase{25, true}));

// 29 is one short of the price. The tap is tried twice, first on the shut button and then on one
// forced open, so both the button and the check behind it have to refuse.
TEST_F(SpinGuardTest, TwentyNineZeniShutTheZeniSpinAndASlippedTapChargesNothing) {
    CasinoView* view = OpenCooling(29, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(h.Interactable(view->FreeButton));
    // The free-spin stamp and the quest counter are kept from before the taps, because a refused
    // spin must not restart the cooldown or advance the quest.
    const platform::DateTime stamp = h.Record().lastFreeCasino;
    const int quest = h.Storage("QUESTS_3");
    EXPECT_TRUE(h.Tap("FreeButton"));
    // A tap that got past the shut button.
    view->FreeButton->interactable = true;
    EXPECT_TRUE(h.Tap("FreeButton"));
    EXPECT_EQ(h.Data().zeni(), 29);
    EXPECT_FALSE(view->mIsSpinning);
    EXPECT_EQ(h.DailySpins(), 0);
    EXPECT_EQ(h.Storage("QUESTS_3"), quest);
    EXPECT_EQ(h.Record().lastFreeCasino, stamp);
    EXPECT_TRUE(h.dialogs->dialogStack.empty()) << "a short balance is shown by the shut button alone";
}

// Slot 3 pays boosters and no zeni, so only the price moves the balance: 100, 70, 40, 10. Three
// prizes of 2 boosters make the 6 checked at the end.
TEST_F(SpinGuardTest, ZeniSpinsRunTheBalanceDownToWhatIsLeftAndNoFurther) {
    CasinoView* view = OpenCooling(100, 0);
    ASSERT_NE(view, nullptr);
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE("spin " + std::to_string(spin));
        ASSERT_TRUE(h.Interactable(view->FreeButton));
        h.FixSlot(kPowerSlot);
        ASSERT_TRUE(h.SpinWith("FreeButton"));
        ASSERT_TRUE(h.DismissMessage());
    }
    EXPECT_EQ(h.Data().zeni(), 10);
    EXPECT_FALSE(h.Interactable(view->FreeButton)) << "shut after the prize that left 10 zeni";
    view->FreeButton->interactable = true;
    EXPECT_TRUE(h.Tap("FreeButton"));
    EXPECT_EQ(h.Data().zeni(), 10);
    EXPECT_EQ(h.Storage("boostPower"), 6);
}

// Slot 2 pays 20 zeni, so the balance goes 30 - 30 + 20 = 20, which is again below the price. The
// button must follow the balance after the prize, not just after the charge.
TEST_F(SpinGuardTest, ThirtyZeniPayOneSpinAndAPrizeThatLeavesTooLittleShutsTheButtonAgain) {
    CasinoView* view = OpenCooling(30, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(h.Interactable(view->FreeButton));
    h.FixSlot(2);
    ASSERT_TRUE(h.SpinWith("FreeButton"));
    EXPECT_EQ(h.Data().zeni(), 20);
    EXPECT_FALSE(h.Interactable(view->FreeButton));
    EXPECT_TRUE(h.Interactable(view->DiamondButton)) << "the diamond spin tells its own shortfall";
}

TEST_F(SpinGuardTest, AnAdvertSpinWithoutAnAdvertSaysSoAndChargesNothing) {
    // 50 zeni and 20 diamonds would pay for either of the other spins, so the missing advert is
    // the only reason left to refuse.
    CasinoView* view = OpenCooling(50, 20);
    ASSERT_NE(view, nullptr);
    const platform::Image* face = view->AdsButton->gameObject().GetComponent<platform::Image>();
    EXPECT_EQ(face->material, GlobalGUI::I()->GrayscaleMaterial) << "greyed while no advert is ready";
    ASSERT_TRUE(h.Tap("AdsButton"));
    EXPECT_EQ(h.TopMessage(), "Ads not available! Please come back later!");
    EXPECT_FALSE(view->mIsSpinning);
    EXPECT_EQ(view->indexads, CasinoView::kAdvertNone);
    EXPECT_EQ(h.Data().zeni(), 50);
    EXPECT_EQ(h.Data().diamond(), 20);
    EXPECT_EQ(h.adverts->RewardedShowCount(), 0);

    h.adverts->SetRewardedReady(true);
    // One frame is enough for the screen to notice the advert and give the button its colour back.
    h.engine->Step();
    EXPECT_EQ(face->material, nullptr) << "in colour once an advert is ready";
}

// The advert is started but FinishRewarded is never called, so the spinning flag set by the tap
// stays up and keeps the other two buttons shut. Opening the screen again has to clear it.
TEST_F(SpinGuardTest, AnAdvertThatNeverFinishesBlocksSpinsUntilTheScreenIsSetUpAgain) {
    CasinoView* view = OpenCooling(50, 20);
    ASSERT_NE(view, nullptr);
    h.adverts->SetRewardedReady(true);
    ASSERT_TRUE(h.Tap("AdsButton"));
    EXPECT_TRUE(view->mIsSpinning);
    EXPECT_EQ(view->indexads, CasinoView::kAdvertSpin);
    EXPECT_FALSE(h.Interactable(view->FreeButton));
    EXPECT_FALSE(h.Interactable(view->DiamondButton));
    EXPECT_EQ(h.DailySpins(), 0) << "nothing is drawn before the advert is watched";

    h.Open(ViewIndex::MenuView);
    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->mIsSpinning);
    EXPECT_TRUE(h.Interactable(view->FreeButton));
}

// Draws for one spin only are queued, and both balances would cover another, so the running spin
// alone must stop the three slipped taps.
TEST_F(SpinGuardTest, NoSecondSpinWhileTheWheelTurns) {
    CasinoView* view = OpenCooling(100, 30);
    ASSERT_NE(view, nullptr);
    h.FixSlot(kPowerSlot);
    ASSERT_TRUE(h.Tap("FreeButton"));
    ASSERT_TRUE(Turning(*view, kPowerSlot));
    EXPECT_FALSE(h.Interactable(view->FreeButton));
    EXPECT_FALSE(h.Interactable(view->DiamondButton));
    EXPECT_FALSE(h.Interactable(view->AdsButton));
    // Taps that slip past the shut buttons.
    view->FreeButton->interactable = true;
    view->DiamondButton->interactable = true;
    view->AdsButton->interactable = true;
    // With an advert ready, a refusal of the AdsButton can't be put down to a missing one.
    h.adverts->SetRewardedReady(true);
    EXPECT_TRUE(h.Tap("FreeButton"));
    EXPECT_TRUE(h.Tap("DiamondButton"));
    EXPECT_TRUE(h.Tap("AdsButton"));
    EXPECT_EQ(h.Data().zeni(), 70);
    EXPECT_EQ(h.Data().diamond(), 30);
    EXPECT_EQ(h.adverts->RewardedShowCount(), 0);
    h.Steps(spin_testing::kSpinFrames);
    // One daily spin and 2 boosters show that a single spin was counted and paid, even after the
    // wheel has run its full time.
    EXPECT_EQ(h.DailySpins(), 1);
    EXPECT_EQ(h.Storage("boostPower"), 2);
}

TEST_F(SpinGuardTest, LeavingWhileTheWheelTurnsStillPaysThePrize) {
    CasinoView* view = OpenCooling(100, 0);
    ASSERT_NE(view, nullptr);
    // Slot 6 pays 60 zeni, so a prize paid on leaving can be told from the 30 charged: 100 - 30 +
    // 60 = 130.
    h.FixSlot(6);
    ASSERT_TRUE(h.Tap("FreeButton"));
    h.Steps(40);
    ASSERT_TRUE(Turning(*view, 6));
    ASSERT_TRUE(h.Tap("BackButton"));
    h.Settle();
    EXPECT_EQ(h.CurrentIndex(), ViewIndex::MenuView);
    EXPECT_EQ(h.Data().zeni(), 100 - 30 + 60);
    EXPECT_EQ(h.TopMessage(), "Congratulations! You get 60 Coin!!");
    Uncover();  // as the menu does when it has walked in
    h.Settle();
    // Nothing is paid twice once the wheel's time is up.
    ASSERT_TRUE(h.DismissMessage());
    // Waits out a whole spin's frames after leaving, so a payment still pending from the abandoned
    // wheel would show up as more than 130 zeni or a second message.
    h.Steps(spin_testing::kSpinFrames);
    EXPECT_EQ(h.Data().zeni(), 130);
    EXPECT_TRUE(h.dialogs->dialogStack.empty());

    view = h.OpenSpin();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->mIsSpinning);
    EXPECT_TRUE(h.Interactable(view->FreeButton));
}

}  // namespace
}  // namespace aura
