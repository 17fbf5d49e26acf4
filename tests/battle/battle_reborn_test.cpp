// The continue offer: its countdown, the decline button, the revives for zeni and for an advert, and
// the reward screen when the offer lapses or is declined.
#include <string>

#include "battle/reborn.hpp"
#include "battle_fixture.hpp"
#include "fighter/in_game_gui.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/message_dialog.hpp"

namespace battle_testing {
namespace {

using aura::MenuSoundIndex;
using aura::reborn;

class RebornTest : public BattleScreensFixture {
protected:
    /// Switches to the offer and stops in the frame of its set-up: from here, n more frames are n
    /// frames of countdown.
    reborn* OpenOffer() {
        aura::ViewManager::SwitchView(ViewIndex::Reborn);
        Step(kSwitchFrames - 1);
        return dynamic_cast<reborn*>(views->currentView.Get());
    }
    // A missing text reads as a marker string, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string Seconds(const reborn& offer) { return offer.txt_sec ? offer.txt_sec->text : "<none>"; }
    static bool DeclineShown(const reborn& offer) { return offer.Btn_nothanks && offer.Btn_nothanks->activeSelf(); }
    // Null both when no dialog is current and when the current one is of another type.
    aura::MessageDialog* Message() const {
        return dynamic_cast<aura::MessageDialog*>(aura::DialogManager::CurrentDialog());
    }
};

TEST_F(RebornTest, TheCountdownShowsSixForAFifthOfASecondThenCountsDown) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Seconds(*offer), "6");
    EXPECT_FLOAT_EQ(offer->timein, reborn::kCountdownSeconds);
    EXPECT_FLOAT_EQ(offer->LoadingImage->fillAmount, 6.2f / 6.0f) << "above 1: a full bar";
    Step(6);
    EXPECT_EQ(Seconds(*offer), "6") << "0.2 s in";
    Step();
    EXPECT_EQ(Seconds(*offer), "5");
    Step(30);
    EXPECT_EQ(Seconds(*offer), "4") << "1.2 s in";
    Step(123);
    EXPECT_EQ(Seconds(*offer), "0") << "the last second";
    EXPECT_NEAR(offer->LoadingImage->fillAmount, (6.2f - 160.0f / 30.0f) / 6.0f, 1e-4f);
}

// The limit is strict: 96 frames take 3.2 s and leave 3.0, which is not yet enough; the 97th
// leaves 2.97.
TEST_F(RebornTest, TheDeclineButtonShowsOnceFewerThanThreeSecondsAreLeft) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(DeclineShown(*offer));
    Step(96);  // 3.0 s left
    EXPECT_FALSE(DeclineShown(*offer));
    Step();
    EXPECT_TRUE(DeclineShown(*offer));
}

// At 30 frames a second 6.2 s is 186 frames, so after 185 the offer must still stand. The lapse
// clears the history before it switches, which leaves only the entry added by the switch itself.
TEST_F(RebornTest, TheRewardScreenOpensSixPointTwoSecondsAfterTheSetUp) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    Step(185);
    EXPECT_EQ(views->currentViewIndex, ViewIndex::Reborn);
    Step();  // 6.2 s
    EXPECT_EQ(views->currentViewIndex, ViewIndex::RewardView);
    EXPECT_EQ(aura::ViewManager::stackView->size(), 1u) << "the history was emptied first";
    EXPECT_FLOAT_EQ(offer->timein, reborn::kCountdownSeconds) << "ready for the next showing";
    Step(kSwitchFrames);
    EXPECT_EQ(Shown(), ViewIndex::RewardView);
}

TEST_F(RebornTest, TheLapseHidesAMessageLeftOpen) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    // Below the price of 15, so the call opens the message instead of reviving.
    SetZeni(3);
    offer->OnRebornDiamond();
    ASSERT_NE(Message(), nullptr);
    ASSERT_TRUE(Message()->gameObject().activeSelf());
    Step(190);
    EXPECT_FALSE(aura::DialogManager::CurrentDialog()->gameObject().activeSelf());
}

// One starting balance with its expected outcome. CaseName turns `name` into the test's suffix, so
// it has to be unique and free of spaces and punctuation.
struct PaidReviveCase {
    const char* name;
    int zeni;
    bool revives;
    int zeniAfter;
};

class RebornPaidTest : public RebornTest, public ::testing::WithParamInterface<PaidReviveCase> {};

TEST_P(RebornPaidTest, AReviveCostsFifteenZeni) {
    const PaidReviveCase& c = GetParam();
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    // Lets the view finish walking in before the tap, which uses up five frames of the countdown
    // and leaves 6.03 s.
    Step(kSwitchFrames);
    SetZeni(c.zeni);
    ASSERT_TRUE(Tap("Btn_zeni"));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::CLICK));
    EXPECT_EQ(data->zeni(), c.zeniAfter);
    EXPECT_EQ(Storage().GetInt("ONREPLAY"), c.revives ? 1 : 0);
    // A revive closes the offer to further presses; a refusal leaves it open for another try.
    EXPECT_EQ(offer->setclickbtn, !c.revives);
    if (c.revives) {
        EXPECT_EQ(views->currentViewIndex, ViewIndex::EmptyView);
        EXPECT_EQ(Message(), nullptr);
        const std::string frozen = Seconds(*offer);
        // From 6.03 s, three running frames would reach 5.93 and turn the text from "6" to "5", so
        // an unchanged text proves the stop.
        Step(3);
        EXPECT_EQ(Seconds(*offer), frozen) << "the countdown stops";
    } else {
        EXPECT_EQ(views->currentViewIndex, ViewIndex::Reborn);
        ASSERT_NE(Message(), nullptr);
        EXPECT_EQ(Message()->msg->text, "Don't have enought Zeni!!");
        const float before = offer->timein;
        Step();
        EXPECT_LT(offer->timein, before) << "the countdown goes on";
    }
}

// 15 is the smallest balance that pays and leaves 0, 14 is one short and stays untouched, and 100
// leaves 85.
INSTANTIATE_TEST_SUITE_P(Balances, RebornPaidTest,
                         ::testing::Values(PaidReviveCase{"Exactly15", 15, true, 0},
                                           PaidReviveCase{"Only14", 14, false, 14},
                                           PaidReviveCase{"Plenty", 100, true, 85}),
                         CaseName());

TEST_F(RebornTest, ASecondTapAfterARevivePaysNothingMore) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    // Enough for two revives, so a second payment would show: it would leave 10 instead of 25.
    SetZeni(40);
    offer->OnRebornDiamond();
    offer->OnRebornDiamond();
    EXPECT_EQ(data->zeni(), 25);
}

TEST_F(RebornTest, AWatchedAdvertRevivesOnce) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    SetZeni(0);
    offer->OnReborn();
    EXPECT_EQ(adverts->RewardedShowCount(), 0) << "no advert ready: nothing";
    EXPECT_EQ(views->currentViewIndex, ViewIndex::Reborn);

    adverts->SetRewardedReady(true);
    offer->OnReborn();
    ASSERT_EQ(adverts->RewardedShowCount(), 1);
    EXPECT_EQ(views->currentViewIndex, ViewIndex::Reborn) << "the revive waits for the advert's end";
    // The advert's end is handled within this call, so the view index and the stored flag have
    // changed before another frame is stepped.
    adverts->FinishRewarded();
    EXPECT_EQ(views->currentViewIndex, ViewIndex::EmptyView);
    EXPECT_EQ(Storage().GetInt("ONREPLAY"), 1);
    EXPECT_FALSE(offer->setclickbtn);
    EXPECT_EQ(data->zeni(), 0);
}

TEST_F(RebornTest, AnAdvertFinishedOnAnotherScreenRevivesNothing) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    Step(kSwitchFrames);
    offer->OnBack();
    Step(kSwitchFrames + 1);
    ASSERT_EQ(Shown(), ViewIndex::RewardView);
    // The advert is shown through the test double directly, not by the offer; its end must not
    // trigger a revive once the reward screen has taken over.
    adverts->SetRewardedReady(true);
    adverts->ShowRewarded();
    adverts->FinishRewarded();
    EXPECT_EQ(Storage().GetInt("ONREPLAY"), 0);
}

TEST_F(RebornTest, DecliningOpensTheRewardScreen) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    // The decline button appears in the 97th frame, and Tap returns false for an inactive element.
    Step(100);
    ASSERT_TRUE(Tap("Btn_nothanks"));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::BACK));
    EXPECT_EQ(views->currentViewIndex, ViewIndex::RewardView);
}

TEST_F(RebornTest, TheSetUpHidesTheHudBannersAndStopsTheTimeOutDrain) {
    GameObject* hudObject = engine->CreateGameObject("HUD");
    auto* hud = hudObject->AddComponent<aura::InGameGUI>();
    // The banner and the flag have to be in place before the offer opens, because its set-up hides
    // the one and clears the other.
    hud->loseImg = engine->CreateGameObject("Lose", hudObject);
    aura::InGameGUI::EndTIme = true;
    ASSERT_NE(OpenOffer(), nullptr);
    EXPECT_FALSE(hud->loseImg->activeSelf());
    EXPECT_FALSE(*aura::InGameGUI::EndTIme);
}

// Both showings use the same object, so the set-up has to undo what the first left behind: 2.2 s
// on the clock and a visible decline button.
TEST_F(RebornTest, ASecondShowingStartsAFreshCountdown) {
    reborn* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    Step(120);
    ASSERT_TRUE(DeclineShown(*offer));
    Show(ViewIndex::EmptyView);
    ASSERT_EQ(OpenOffer(), offer);
    EXPECT_EQ(Seconds(*offer), "6");
    EXPECT_FALSE(DeclineShown(*offer));
    EXPECT_TRUE(offer->setclickbtn);
}

}  // namespace
}  // namespace battle_testing
