// A survival run in the whole game: OnPlay draws the first opponent, each one the player brings down is
// followed in the same fight scene by the next, dropped in above the fallen body, while the player's
// fighter stays as it was; the reward screen pays by the opponents beaten.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/reward_view.hpp"
#include "data/config_fighter.hpp"
#include "data/config_game_mode.hpp"
#include "match_flow_fixture.hpp"
#include "save/daily_task_data.hpp"
#include "ui/view_counters.hpp"

namespace match_flow_testing {
namespace {

using aura::Vec3;

/// The next opponent's pose before it fights, and a cap for the fallen body to land plus the HUD's
/// second of looking at it.
constexpr int kPoseFrames = Frames(3.0);
constexpr int kArrivalCap = 10 * kFrameRate;

class MatchFlowSurvival : public MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        // The run is decided by the test alone; the opponents still charge and transform.
        MakeAiPassive();
        Choose(GameMode::SURVIVAL, GameDifficult::EASY, 0, 0, 1);
    }

    /// The survival record's base reward at EASY.
    static int BaseReward() {
        const aura::ConfigGameModeRecord* record = aura::ConfigDataManager::configGameMode->GetRecord(
            std::int64_t{static_cast<int>(GameMode::SURVIVAL)});
        return record ? record->reward : -1;
    }
    static std::string RosterName(int fighter) {
        return aura::ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(fighter)).name;
    }

    /// Brings the current opponent down and steps until the next has arrived and taken control; checks
    /// where it arrived and whom the HUD names. Returns false when it did not come.
    bool BeatAndAwaitTheNext() {
        const platform::Ref<aura::NpcControl> fallen(Npc());
        KnockOutNpc();
        Vec3 lyingAt;
        const bool arrived = StepUntil(
            [&] {
                if (fallen) lyingAt = fallen->transform().Position();
                return Npc() && Npc() != fallen.Get();
            },
            kArrivalCap);
        if (!arrived) return false;
        aura::NpcControl* next = Npc();
        const Vec3 at = next->transform().Position();
        EXPECT_NEAR(at.x, lyingAt.x, 1e-3f);
        EXPECT_NEAR(at.y, lyingAt.y + aura::InGameManager::kNewEnemyDrop, 1e-3f) << "30 units above the fallen one";
        EXPECT_EQ(Hud()->p2Hub->NameText(), RosterName(match->npc)) << "the HUD names the new opponent";
        EXPECT_EQ(Player()->_oppenent.Get(), next);
        EXPECT_TRUE(fallen) << "the fallen body still lies there";
        Step(kPoseFrames + 1);
        EXPECT_EQ(next->stateID(), StateID::IdleStateID) << "the new opponent fights after its pose";
        return true;
    }

    /// The player's fighter as the run found it: a blow taken and one level up.
    void MarkThePlayer() {
        Player()->PowerUpLevel();
        Strike(*Player(), 100);
        Step(kFrameRate);
        ASSERT_EQ(Player()->stateID(), StateID::IdleStateID);
        hpKept = Player()->HP();
        ASSERT_LT(hpKept, Player()->maxHP);
    }
    void ExpectThePlayerUntouched() {
        EXPECT_EQ(Player()->HP(), hpKept);
        EXPECT_EQ(Player()->currentPowerLevel, 1);
        EXPECT_FALSE(Player()->isDead());
    }

    int hpKept = 0;
};

TEST_F(MatchFlowSurvival, FiveOpponentsComeOneAfterAnotherAndBeatingTheFifthPaysSixtyTimesTheBase) {
    ASSERT_GT(BaseReward(), 0);
    const int zeniBefore = data->zeni();
    PlayIntoFight();
    EXPECT_NE(match->npc, match->player) << "OnPlay drew the first opponent";
    const std::string stage = Fight()->currentMap->gameObject().name();
    MarkThePlayer();

    std::vector<int> opponents{match->npc};
    for (int beaten = 1; beaten < aura::GameManager::kSurvivalOpponents; ++beaten) {
        SCOPED_TRACE("after opponent " + std::to_string(beaten));
        ASSERT_TRUE(BeatAndAwaitTheNext());
        EXPECT_EQ(static_cast<int>(match->arcadeLastEnemy.size()), beaten);
        EXPECT_EQ(Shown(), ViewIndex::EmptyView) << "no screen between opponents";
        opponents.push_back(match->npc);
        ExpectThePlayerUntouched();
        EXPECT_EQ(Fight()->currentMap->gameObject().name(), stage) << "the stage stays for the run";
    }
    EXPECT_EQ(std::set<int>(opponents.begin(), opponents.end()).size(), opponents.size()) << "five different opponents";
    EXPECT_EQ(std::count(opponents.begin(), opponents.end(), match->player), 0);
    Step(kPoseFrames);
    EXPECT_EQ(engine->FindObjectsOfType<aura::NpcControl>().size(), 1u) << "the fallen bodies are gone";

    KnockOutNpc();
    EXPECT_TRUE(match->isWin) << "the fifth fall ends the run";
    EXPECT_EQ(match->currentHP, hpKept);
    StepToScreenAfterFight(ViewIndex::RewardView);
    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    const int pay = 60 * BaseReward();
    EXPECT_TRUE(Active(reward->IMGWIN_TITLE1));
    EXPECT_EQ(TextOf(reward->LBL_REWARD1), "+" + std::to_string(pay));
    EXPECT_EQ(TextOf(reward->LBL_TOTAL1), "+" + std::to_string(pay));
    TapView("BTN_CLAIM1");
    EXPECT_EQ(data->zeni(), zeniBefore + pay);
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::SelectModeView; }, kSceneCap));
    EXPECT_TRUE(match->arcadeLastEnemy.empty()) << "the run is over";
}

TEST_F(MatchFlowSurvival, LosingToTheThirdOpponentShowsTheResultAndPaysTwentyTimesTheBase) {
    ASSERT_GT(BaseReward(), 0);
    const int zeniBefore = data->zeni();
    const int missionBefore = data->GetDailyMission(static_cast<int>(aura::DailyTaskType::SURVIVAL)).number;
    const int questBefore = aura::ViewCounters::getQUESTS_3();
    PlayIntoFight();
    MarkThePlayer();
    ASSERT_TRUE(BeatAndAwaitTheNext());
    ASSERT_TRUE(BeatAndAwaitTheNext());
    ExpectThePlayerUntouched();

    KnockOutPlayer();
    EXPECT_FALSE(match->isWin);
    StepToScreenAfterFight(ViewIndex::Reborn);
    // The decline button shows in the offer's last 3 s.
    ASSERT_TRUE(StepUntil([] { return Active(OnView("Btn_nothanks")); }, Frames(6.2)));
    TapView("Btn_nothanks");
    StepToScreenAfterFight(ViewIndex::RewardView);

    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    const int pay = 20 * BaseReward();
    EXPECT_TRUE(Active(reward->IMGRESULT_TITLE1));
    EXPECT_FALSE(Active(reward->IMGWIN_TITLE1));
    EXPECT_FALSE(Active(reward->IMGLOSE_TITLE1));
    EXPECT_EQ(TextOf(reward->LBL_REWARD1), "+" + std::to_string(pay));
    EXPECT_EQ(TextOf(reward->LBL_BONUS1), "+0");
    EXPECT_EQ(TextOf(reward->LBL_TOTAL1), "+" + std::to_string(pay));
    EXPECT_EQ(data->GetDailyMission(static_cast<int>(aura::DailyTaskType::SURVIVAL)).number, missionBefore + 1);
    EXPECT_EQ(aura::ViewCounters::getQUESTS_3(), questBefore + 1) << "a finished run counts its task";
    EXPECT_TRUE(Active(reward->BTN_CLAIM1.Get()));
    EXPECT_TRUE(Active(reward->REPLAY_WIN1.Get()));
    EXPECT_FALSE(Active(reward->BTN_REPLAY1.Get()));
    EXPECT_FALSE(Active(reward->BTN_MAIN_MENU1.Get()));

    TapView("BTN_CLAIM1");
    EXPECT_EQ(data->zeni(), zeniBefore + pay);
    ASSERT_TRUE(StepUntil([] { return Shown() == ViewIndex::SelectModeView; }, kSceneCap));
}

}  // namespace
}  // namespace match_flow_testing
