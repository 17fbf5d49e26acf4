// A story fight on a boss level in the whole game, as the story map leaves the choices: the longer
// opening with the goals panel, the round clock, and a win whose reward screen pays the base, the boss
// bonus and each goal met, then leads back to the story map.
#include <string>
#include <vector>

#include "battle/reward_view.hpp"
#include "fighter/hub.hpp"
#include "match_flow_fixture.hpp"
#include "platform/scene/scene_manager.hpp"

namespace match_flow_testing {
namespace {

constexpr int kBossLevel = 8;
/// The clock's first frame: the fight banner, shown 0.8 s before the hand-over, goes after its second.
constexpr int kClockStart = kStoryOpening + Frames(0.2);

struct StoryCase {
    const char* name;
    bool gold;
    /// The player's HP left at the win, in thousandths of the maximum (rounded down to whole HP).
    int hpPermille;
    /// What the clock has left at the win.
    double secondsLeft;
    const char* clockShown;
    bool hpStar;
    bool timeStar;
    int total;
};

class MatchFlowStory : public MatchFlowFixture {
protected:
    void SetUp() override {
        MatchFlowFixture::SetUp();
        MakeAiPassive();
        // What the story map's level choice and its opponent panel leave behind.
        Choose(GameMode::ARCADE, GameDifficult::EASY, 0, 2, 1);
        Storage().SetInt(aura::GameManager::kStoryLevelKey, kBossLevel);
        Storage().SetInt(aura::GameManager::kStoryNowKey, kBossLevel);
        Storage().SetInt(aura::GameManager::kIdAiEnemyKey, 0);
        Storage().SetInt("LEVELSTORY", 1);
    }
    static std::string Level(std::string_view prefix) { return std::string(prefix) + std::to_string(kBossLevel); }
    /// The goal lines of the HUD's goals panel, top to bottom.
    static std::vector<std::string> GoalLines() {
        std::vector<std::string> lines;
        const GameObject* panel = Hud()->StartComlile.Get();
        if (!panel) return lines;
        for (const platform::Transform* child : panel->transform().Children()) {
            if (child->gameObject().name() != "Goal") continue;
            if (const auto* text = child->gameObject().GetComponent<platform::Text>()) lines.push_back(text->text);
        }
        return lines;
    }
};

TEST_F(MatchFlowStory, TheOpeningShowsTheGoalsHandsOverAtFiveAndAHalfSecondsAndStartsTheClock) {
    PlayToFirstFightFrame();
    EXPECT_EQ(Npc()->fightEntry.enemyAILevel, 0) << "the stored story AI level";
    Step(Frames(1.5) - 1);
    EXPECT_FALSE(Active(Hud()->StartComlile));
    Step();
    EXPECT_TRUE(Active(Hud()->StartComlile)) << "the goals panel at 1.5 s";
    EXPECT_EQ(GoalLines(), (std::vector<std::string>{"Win without a booster", "Win with 70% HP or more",
                                                     "Win with 2:00 left on the clock"}))
        << "the panel names the goals the reward pays for";
    Step(Frames(2.0) - 1);
    EXPECT_TRUE(Active(Hud()->StartComlile));
    Step();
    EXPECT_FALSE(Active(Hud()->StartComlile)) << "for 2 s";

    Step(kStoryOpening - Frames(3.5) - 1);
    EXPECT_EQ(Player()->stateID(), StateID::NullStateID) << "no control a frame before 5.5 s";
    Step();
    EXPECT_EQ(Player()->stateID(), StateID::IdleStateID);
    EXPECT_EQ(Npc()->stateID(), StateID::IdleStateID);
    EXPECT_TRUE(Active(Hud()->TimeOut.Get())) << "the story clock is shown";

    Step(kClockStart - kStoryOpening + Frames(1.0) - 1);
    EXPECT_EQ(TextOf(Hud()->TimeOut), "04 : 59") << "one second run: 299 s left";
    Step();
    EXPECT_EQ(TextOf(Hud()->TimeOut), "04 : 58");
    Step(Frames(60.0));
    EXPECT_EQ(TextOf(Hud()->TimeOut), "03 : 58");
}

class MatchFlowStoryWin : public MatchFlowStory, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(MatchFlowStoryWin, ABossWinWithoutBoostersPaysTheBaseTheBonusAndEachGoalMet) {
    const StoryCase& c = GetParam();
    data->saveData->buffgold = c.gold;
    const int zeniBefore = data->zeni();
    PlayIntoFight(kStoryOpening);
    const int maxHp = Player()->maxHP;
    const int hpLeft = maxHp * c.hpPermille / 1000;
    if (c.hpPermille % 10 == 0) {
        ASSERT_EQ(maxHp * c.hpPermille % 1000, 0) << "a whole percentage must be exact";
    }
    Strike(*Player(), maxHp - hpLeft);
    ASSERT_EQ(Player()->HP(), hpLeft);

    const int clockFrames = static_cast<int>((aura::InGameGUI::kRoundSeconds - c.secondsLeft) * kFrameRate + 0.5);
    Step(kClockStart - kStoryOpening + clockFrames - 1);
    EXPECT_EQ(TextOf(Hud()->TimeOut), c.clockShown);
    ASSERT_EQ(Player()->HP(), hpLeft) << "nothing but the test touched the player";
    ASSERT_EQ(Player()->stateID(), StateID::IdleStateID);
    KnockOutNpc();
    Step();
    EXPECT_EQ(TextOf(Hud()->TimeOut), c.clockShown) << "the clock stops with the win";
    EXPECT_EQ(Storage().HasKey(Level(aura::Hub::kHpGoalKeyPrefix)), c.hpStar);
    EXPECT_EQ(Storage().HasKey(Level(aura::InGameGUI::kTimeGoalKeyPrefix)), c.timeStar);

    StepToScreenAfterFight(ViewIndex::RewardView);
    auto* reward = ShownAs<aura::RewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(Active(reward->canvasAr)) << "a story win shows the story column";
    EXPECT_FALSE(Active(reward->canvasVus));
    EXPECT_TRUE(Active(reward->IMGWIN_TITLE));
    const auto line = [](bool met) { return met ? "+10" : "+0"; };
    EXPECT_EQ(TextOf(reward->LBL_REWARD), "+10") << "the line keeps the single amount";
    EXPECT_EQ(TextOf(reward->LBL_BONUS), "+30");
    EXPECT_EQ(TextOf(reward->LBL_USEBOOSTER), "+10");
    EXPECT_EQ(TextOf(reward->LBL_80HP), line(c.hpStar));
    EXPECT_EQ(TextOf(reward->LBL_3MINUTE), line(c.timeStar));
    EXPECT_EQ(TextOf(reward->LBL_TOTAL), "+" + std::to_string(c.total));
    EXPECT_EQ(Storage().GetInt(aura::GameManager::kStoryLevelKey, 0), kBossLevel + 1) << "the next level opens";
    EXPECT_TRUE(Storage().HasKey(Level(aura::RewardView::kBoosterGoalKeyPrefix)));

    Step(Frames(aura::RewardView::kStarDelaySeconds));
    EXPECT_TRUE(Active(reward->StarBooster));
    EXPECT_EQ(Active(reward->star80hp), c.hpStar);
    EXPECT_EQ(Active(reward->star3minute), c.timeStar);

    TapView("BTN_CLAIM");
    EXPECT_EQ(data->zeni(), zeniBefore + c.total);
    ASSERT_TRUE(StepUntil([this] { return engine->Scenes().ActiveSceneName() == "LevelStory"; }, kSceneCap))
        << "claiming a story win goes back to the story map";
    EXPECT_EQ(Storage().GetInt("LEVELSTORY", 0), 1);
    EXPECT_EQ(data->zeni(), zeniBefore + c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, MatchFlowStoryWin,
    ::testing::Values(
        // 10 base + 30 boss + 10 no booster + 10 HP + 10 time.
        StoryCase{"BothGoalsExactlyOnTheMark", false, 700, 120.0, "02 : 00", true, true, 70},
        StoryCase{"BothGoalsJustMissed", false, 694, 119.9, "01 : 59", false, false, 50},
        // Gold pays base and bonus twice: 20 + 60 + 10 + 10 + 10.
        StoryCase{"GoldDoublesTheBaseAndTheBonus", true, 700, 290.0, "04 : 50", true, true, 110}),
    [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace match_flow_testing
