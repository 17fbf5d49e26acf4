// A versus fight at EASY won by the player, from the match flow's choices to the way out of the reward
// screen: the opening hands over control, the opponent goes down, the reward screen pays the versus
// reward, counts the daily mission and task, and its buttons lead back to the mode select or straight
// into the same fight again.
#include <string>

#include "battle/reward_view.hpp"
#include "match_flow_fixture.hpp"
#include "save/daily_task_data.hpp"
#include "ui/view_counters.hpp"

namespace match_flow_testing {
namespace {

// Two wins at the same setup are played out here, differing only in the button that leaves the
// reward screen. SetUp stores the choices, the fixture's helpers step the engine frame by frame
// through the opening, the knock-out and the end sequence, and the checks read the fight objects,
// the HUD and the saved data between steps. Balances and counters are read before play begins,
// because the later checks compare differences. The amount below is expected as both reward and
// total, since the bonus line stays at "+0".
constexpr int kVersusEasyReward = 15;

class MatchFlowVersus : public MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        Choose(GameMode::VERSUS, GameDifficult::EASY, 0, 1, 1);
    }
    // Reads the saved count afresh on each call, so a value taken before the fight can be compared
    // with one taken after it.
    int VersusMissionDone() { return data->GetDailyMission(static_cast<int>(aura::DailyTaskType::VERSUS)).number; }
};

TEST_F(MatchFlowVersus, AWinAtEasyPaysTheVersusRewardCountsTheDayAndClaimingReturnsToTheModeSelect) {
    const int zeniBefore = data->zeni();
    const int missionBefore = VersusMissionDone();
    const int questBefore = aura::ViewCounters::getQUESTS_0();
    const int hardQuestBefore = aura::ViewCounters::getQUESTS_5();
    PlayToFirstFightFrame();
    EXPECT_EQ(Npc()->fightEntry.enemyAILevel, match->enemyAILv) << "the opponent plays the drawn AI level";
    // The record is looked up by the level the match drew, not by a fixed number, so the test
    // holds for whichever EASY level comes up.
    const aura::ConfigAIRecord* level = aura::ConfigDataManager::configAI->GetRecord(std::int64_t{match->enemyAILv});
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->diffcult, static_cast<int>(GameDifficult::EASY)) << "OnPlay drew an AI level of the difficulty";

    // Stopping one frame short and then stepping once pins the hand-over to an exact frame; a
    // control state that came early or late would fail one of the two groups of checks.
    Step(kVersusOpening - 1);
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID) << "still in the opening a frame before 3.5 s";
    EXPECT_EQ(Npc()->stateID(), StateID::NullStateID);
    EXPECT_FALSE(Active(Hud()->menuBtn));
    Step();
    EXPECT_EQ(Player()->stateID(), StateID::IdleStateID) << "control 3.5 s after the fight scene's first frame";
    EXPECT_EQ(Npc()->stateID(), StateID::IdleStateID);
    EXPECT_TRUE(Active(Hud()->menuBtn)) << "the pause button comes with control";
    EXPECT_EQ(Shown(), ViewIndex::EmptyView) << "the pre-fight screen has handed over";

    KnockOutNpc();
    EXPECT_TRUE(match->isWin);
    Step(kEndSequence - 1);
    EXPECT_EQ(Shown(), ViewIndex::EmptyView) << "the close-ups of loser and winner take 6 s";
    StepToScreenAfterFight(ViewIndex::RewardView);

    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    // Versus results use this column, whose labels and buttons carry the suffix 1; the story
    // column must stay hidden.
    EXPECT_TRUE(Active(reward->canvasVus));
    EXPECT_FALSE(Active(reward->canvasAr));
    EXPECT_TRUE(Active(reward->IMGWIN_TITLE1));
    EXPECT_FALSE(Active(reward->IMGLOSE_TITLE1));
    EXPECT_EQ(TextOf(reward->LBL_REWARD1), "+" + std::to_string(kVersusEasyReward));
    EXPECT_EQ(TextOf(reward->LBL_BONUS1), "+0");
    EXPECT_EQ(TextOf(reward->LBL_TOTAL1), "+" + std::to_string(kVersusEasyReward));
    // The mission and the task count as soon as the reward is shown, while the money waits for the
    // claim tap.
    EXPECT_EQ(VersusMissionDone(), missionBefore + 1);
    EXPECT_EQ(aura::ViewCounters::getQUESTS_0(), questBefore + 1);
    EXPECT_EQ(aura::ViewCounters::getQUESTS_5(), hardQuestBefore) << "EASY counts no difficulty task";
    EXPECT_EQ(data->zeni(), zeniBefore) << "showing the reward pays nothing yet";

    TapView("BTN_CLAIM1");
    // The tap itself pays, before any scene change: a balance of 100 is still 100 on the reward
    // screen, 115 here and 115 again in the mode select.
    EXPECT_EQ(data->zeni(), zeniBefore + kVersusEasyReward);
    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap));
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::SelectModeView; }, kViewCap));
    EXPECT_EQ(Fight(), nullptr) << "the fight scene is gone";
    EXPECT_EQ(data->zeni(), zeniBefore + kVersusEasyReward) << "paid once";
    EXPECT_EQ(VersusMissionDone(), missionBefore + 1);
}

TEST_F(MatchFlowVersus, ClaimAndReplayPaysAndStartsTheSameFightWithoutTheMenus) {
    const int zeniBefore = data->zeni();
    PlayIntoFight();
    // These are copies taken during the first fight, because the replay loads a new fight scene
    // with a new opponent object to compare against them.
    const int opponent = match->npc;
    const int aiLevel = match->enemyAILv;
    const std::string opponentName = Npc()->gameObject().name();
    const std::string stageName = Fight()->currentMap->gameObject().name();

    KnockOutNpc();
    StepToScreenAfterFight(ViewIndex::RewardView);
    TapView("REPLAY_WIN1");
    EXPECT_EQ(data->zeni(), zeniBefore + kVersusEasyReward);

    ASSERT_TRUE(StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap));
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::PrepareFightView; }, kViewCap))
        << "the main scene opens the pre-fight screen, not the mode select";
    EXPECT_EQ(match->npc, opponent);
    EXPECT_EQ(match->enemyAILv, aiLevel);
    EXPECT_EQ(match->map, 1);
    // Waits for the stage as well as the fight, since the lines below dereference both.
    ASSERT_TRUE(StepUntil([this] { return Fight() && Fight()->currentMap; }, kSceneCap));
    EXPECT_EQ(Npc()->gameObject().name(), opponentName) << "the same opponent";
    EXPECT_EQ(Npc()->fightEntry.enemyAILevel, aiLevel) << "at the same AI level";
    EXPECT_EQ(Fight()->currentMap->gameObject().name(), stageName) << "on the same stage";
    Step(kVersusOpening);
    EXPECT_EQ(Player()->stateID(), StateID::IdleStateID) << "and the fight starts again";
    EXPECT_EQ(Player()->HP(), Player()->maxHP) << "with a fresh fighter";
}

}  // namespace
}  // namespace match_flow_testing
