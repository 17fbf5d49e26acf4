// The player's defeat in a versus fight, in the whole game: the first defeat in a fight scene opens the
// continue offer, whose countdown either lapses into the reward screen or is cut short by a paid
// revive that restarts the opening; a second defeat in the same scene goes straight to the reward.
#include <map>
#include <string>

#include "battle/reborn.hpp"
#include "battle/reward_view.hpp"
#include "match_flow_fixture.hpp"

namespace match_flow_testing {
namespace {

constexpr int kCountdownFrames = Frames(6.2);

class MatchFlowContinue : public MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        Choose(GameMode::VERSUS, GameDifficult::EASY, 0, 1, 1);
    }

    /// Into a fight, the player's fighter goes down, and the HUD's end sequence opens the offer.
    aura::reborn* LoseIntoTheOffer() {
        PlayIntoFight();
        if (HasFatalFailure()) return nullptr;
        KnockOutPlayer();
        StepToScreenAfterFight(ViewIndex::Reborn);
        return ShownAs<aura::reborn>();
    }
};

TEST_F(MatchFlowContinue, TheOfferCountsDownFromSixAndLapsesIntoTheRewardScreenAfterSixPointTwoSeconds) {
    const int zeniBefore = data->zeni();
    aura::reborn* offer = LoseIntoTheOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(match->isWin);

    // Frames each whole second is read out while the offer stands; the decline button's first frame.
    std::map<std::string, int> readOut;
    int declineFrom = -1;
    for (int frame = 0; frame < kCountdownFrames; ++frame) {
        ASSERT_EQ(Shown(), ViewIndex::Reborn) << "frame " << frame << ": the offer still stands";
        ASSERT_GT(offer->timein, 0.0f) << "frame " << frame;
        ++readOut[TextOf(offer->txt_sec)];
        if (declineFrom < 0 && Active(offer->Btn_nothanks)) declineFrom = frame;
        Step();
    }
    const std::map<std::string, int> expected{{"6", Frames(0.2) + 1}, {"5", 30}, {"4", 30}, {"3", 30},
                                              {"2", 30},              {"1", 30}, {"0", 29}};
    EXPECT_EQ(readOut, expected) << "6 for the first 0.2 s, then one whole second each";
    EXPECT_EQ(declineFrom, Frames(6.2 - 3.0) + 1) << "the decline button once fewer than 3 s are left";

    EXPECT_FLOAT_EQ(offer->timein, aura::reborn::kCountdownSeconds) << "the offer lapsed at 6.2 s and reset";
    StepToScreenAfterFight(ViewIndex::RewardView);
    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(Active(reward->IMGLOSE_TITLE1));
    for (const auto* line : {&reward->LBL_REWARD1, &reward->LBL_BONUS1, &reward->LBL_TOTAL1}) {
        EXPECT_EQ(TextOf(*line), "+0");
    }
    EXPECT_FALSE(Active(reward->BTN_CLAIM1.Get())) << "a lost versus fight has nothing to claim";
    EXPECT_EQ(data->zeni(), zeniBefore);
}

TEST_F(MatchFlowContinue, ARevivePaidWithTheLastFifteenZeniRestartsTheOpeningAndTheSecondDefeatEndsTheFight) {
    SetZeni(aura::reborn::kRebornPrice);
    aura::reborn* offer = LoseIntoTheOffer();
    ASSERT_NE(offer, nullptr);
    Step(Frames(1.0));

    TapView("Btn_zeni");
    EXPECT_EQ(data->zeni(), 0) << "exactly the price is enough";
    EXPECT_EQ(Storage().GetInt("ONREPLAY", 0), 1);
    EXPECT_FALSE(Player()->isDead());
    EXPECT_EQ(Player()->HP(), Player()->maxHP / 2) << "the fighter comes back at half HP";

    // The opening runs again from the tap (whose frame TapView stepped): the ready banner, then control
    // 3.5 s later.
    bool readyShown = false;
    for (int frame = 1; frame < kVersusOpening - 1; ++frame) {
        Step();
        readyShown = readyShown || Active(Hud()->readyImg);
        ASSERT_NE(Player()->stateID(), StateID::IdleStateID) << "frame " << frame << " of the restarted opening";
    }
    EXPECT_TRUE(readyShown) << "the ready banner plays again";
    EXPECT_EQ(Shown(), ViewIndex::EmptyView);
    EXPECT_FALSE(Active(Hud()->menuBtn));
    Step();
    EXPECT_EQ(Player()->stateID(), StateID::IdleStateID) << "control 3.5 s after the revive";
    EXPECT_EQ(Npc()->stateID(), StateID::IdleStateID) << "the same opponent leaves its victory pose";
    EXPECT_TRUE(Active(Hud()->menuBtn));

    KnockOutPlayer();
    bool offeredAgain = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            offeredAgain = offeredAgain || Shown() == ViewIndex::Reborn;
            return Shown() == ViewIndex::RewardView;
        },
        kEndSequence + kViewCap));
    EXPECT_FALSE(offeredAgain) << "one offer per fight scene";
    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(TextOf(reward->LBL_TOTAL1), "+0");

    TapView("BTN_MAIN_MENU1");
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap));
    EXPECT_TRUE(StepUntil([] { return Shown() == ViewIndex::SelectModeView; }, kViewCap));
    EXPECT_EQ(data->zeni(), 0);
}

}  // namespace
}  // namespace match_flow_testing
