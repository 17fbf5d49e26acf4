// The reward screen: what each result shows and pays, the goals and stars of a story win, the daily
// missions and task counters, and where every button leads.
#include <string>

#include "battle/reward_view.hpp"
#include "battle_fixture.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace battle_testing {
namespace {

using aura::DataManager;
using aura::GameDifficult;
using aura::MenuSoundIndex;
using aura::MusicIndex;
using aura::RewardView;

// Each test fills `match`, the stored keys and the two goal flags first, then shows the screen and
// reads its labels, buttons and counters. The order matters, because the amounts are worked out as
// the screen is set up. Payouts are checked by pressing a button and reading the balance, which
// starts at 0 so that it equals the sum paid.
class RewardTest : public BattleScreensFixture {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        SetZeni(0);
        // The goal flags are static and outlive a test, so a story win in one test would otherwise
        // hand its goals to the next.
        aura::InGameManager::star80hp = false;
        aura::InGameGUI::star3minute = false;
    }

    RewardView* ShowReward() {
        Show(ViewIndex::RewardView);
        return ShownAs<RewardView>();
    }
    /// A story win on `level`, the furthest level open, with the given goals met.
    void StoryWin(int level, bool boosters, bool hpGoal, bool timeGoal) {
        match->gameMode = GameMode::ARCADE;
        match->isWin = true;
        // Current and furthest level are the same, so the win can open a new one: 17 becomes 18 in
        // the boss test.
        Storage().SetInt("STORYNOW", level);
        Storage().SetInt("STORYLEVEL", level);
        // One booster key is enough to stand for boosters used; the no-booster goal is then lost.
        Storage().SetInt("UPHP", boosters ? 1 : 0);
        aura::InGameManager::star80hp = hpGoal;
        aura::InGameGUI::star3minute = timeGoal;
    }
    // A null ref reads as inactive, so expecting true also proves that the view's field is wired.
    static bool Active(const platform::Ref<GameObject>& object) { return object && object->activeSelf(); }
    static bool Active(const platform::Ref<platform::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    static std::string TextOf(const platform::Ref<platform::Text>& label) { return label ? label->text : "<none>"; }
    // The default of -1 tells a counter that was never written from one standing at 0, so
    // expecting 0 also demands that the key exists.
    int Quest(int n) const { return engine->Storage().GetInt("QUESTS_" + std::to_string(n), -1); }
    int Mission(int taskID) { return data->GetDailyMission(taskID).number; }
    /// Records the record's save by clearing it first.
    bool SavedSince() const { return engine->Storage().HasKey(DataManager::kSaveKey); }
    // Call it after the match is arranged and just before the screen is shown; a key left by an
    // earlier save would make SavedSince true at once.
    void ForgetSave() { Storage().DeleteKey(DataManager::kSaveKey); }
    int ModeReward(GameMode mode, GameDifficult difficulty) const {
        // Each difficulty takes a block of four keys with the mode as the offset inside it: mode
        // value 2 at difficulty value 1 gives 2 + 4 * 1 = 6. A mode value of 4 or more would run
        // into the next block.
        const int key = static_cast<int>(mode) + 4 * static_cast<int>(difficulty);
        return aura::ConfigDataManager::configGameMode->GetRecord(std::int64_t{key})->reward;
    }
};

// --- a story win

struct StoryBossCase {
    const char* name;
    bool gold;
    int total;
};

class RewardStoryBossTest : public RewardTest, public ::testing::WithParamInterface<StoryBossCase> {};

// Level 17 carries the boss bonus. The label, Total() and the balance after the claim are all held
// to the same number, so what is shown cannot drift from what is paid.
TEST_P(RewardStoryBossTest, EveryGoalMetOnABossLevelPaysTheLinesTotal) {
    const StoryBossCase& c = GetParam();
    data->saveData->buffgold = c.gold;
    StoryWin(17, false, true, true);
    ForgetSave();
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(Active(view->canvasAr));
    EXPECT_FALSE(Active(view->canvasVus));
    EXPECT_TRUE(Active(view->IMGWIN_TITLE));
    EXPECT_FALSE(Active(view->IMGLOSE_TITLE));
    EXPECT_FALSE(Active(view->IMGRESULT_TITLE));
    EXPECT_EQ(TextOf(view->LBL_REWARD), "+10") << "the line keeps the single amount";
    EXPECT_EQ(TextOf(view->LBL_BONUS), "+30");
    EXPECT_EQ(TextOf(view->LBL_USEBOOSTER), "+10");
    EXPECT_EQ(TextOf(view->LBL_80HP), "+10");
    EXPECT_EQ(TextOf(view->LBL_3MINUTE), "+10");
    EXPECT_EQ(TextOf(view->LBL_TOTAL), "+" + std::to_string(c.total));
    EXPECT_EQ(view->Total(), c.total);

    // A paying result offers the claim and the claim with replay; the plain menu and replay
    // buttons appear on a loss that pays nothing.
    EXPECT_TRUE(Active(view->REPLAY_WIN));
    EXPECT_TRUE(Active(view->BTN_CLAIM));
    EXPECT_FALSE(Active(view->BTN_MAIN_MENU));
    EXPECT_FALSE(Active(view->BTN_REPLAY));
    EXPECT_FALSE(Active(view->BTN_X2COIN));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::VICTORY));

    EXPECT_EQ(Storage().GetInt("STORYLEVEL"), 18) << "the win opens the next level";
    EXPECT_TRUE(Storage().HasKey("USEBOTTERSTORY_17")) << "the level's no-booster star";
    // Mission 2 counts story fights, won or lost, while QUESTS_1 counts story wins; QUESTS_0
    // belongs to versus and must not move.
    EXPECT_EQ(Mission(2), 1);
    EXPECT_EQ(Quest(1), 1);
    EXPECT_EQ(Quest(0), 0);
    EXPECT_TRUE(SavedSince());

    ASSERT_TRUE(Tap("BTN_CLAIM"));
    EXPECT_EQ(data->zeni(), c.total);
}

// Without the boost the lines simply add up: 10 + 30 + 10 + 10 + 10 = 70. The boost adds 40, as
// much as the base 10 and the boss bonus 30 together, so the total becomes 110.
INSTANTIATE_TEST_SUITE_P(Gold, RewardStoryBossTest,
                         ::testing::Values(StoryBossCase{"Plain", false, 70}, StoryBossCase{"GoldBoost", true, 110}),
                         CaseName());

// Level 5 has no boss bonus and the booster forfeits the no-booster goal, so only the base 10 is
// left. The star key must stay absent, as its presence is what stands for the star.
TEST_F(RewardTest, AStoryWinWithBoostersOnAnOrdinaryLevelPaysTheBaseAlone) {
    StoryWin(5, true, false, false);
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->LBL_REWARD), "+10");
    EXPECT_EQ(TextOf(view->LBL_BONUS), "+0");
    EXPECT_EQ(TextOf(view->LBL_USEBOOSTER), "+0");
    EXPECT_EQ(TextOf(view->LBL_80HP), "+0");
    EXPECT_EQ(TextOf(view->LBL_3MINUTE), "+0");
    EXPECT_EQ(TextOf(view->LBL_TOTAL), "+10");
    EXPECT_FALSE(Storage().HasKey("USEBOTTERSTORY_5"));
}

TEST_F(RewardTest, TheGoalStarsShowASecondAfterTheSetUpForTheGoalsMet) {
    StoryWin(3, false, true, false);
    // Switching directly instead of through ShowReward lets the test stop on the frame in which
    // the set-up has run.
    aura::ViewManager::SwitchView(ViewIndex::RewardView);
    Step(kSwitchFrames - 1);  // the asking counts as the switch's first frame; the set-up is in its fifth
    RewardView* view = dynamic_cast<RewardView*>(views->currentView.Get());
    ASSERT_NE(view, nullptr);
    for (const platform::Ref<GameObject>* decoration : {&view->Story1, &view->Story2, &view->Story3}) {
        EXPECT_TRUE(Active(*decoration));
    }
    // One frame short of a second the stars are still hidden; the single step after it completes
    // the second and reveals those whose goals were met.
    Step(kFrameRate - 1);
    EXPECT_FALSE(Active(view->StarBooster));
    EXPECT_FALSE(Active(view->star80hp));
    Step();
    EXPECT_TRUE(Active(view->StarBooster));
    EXPECT_TRUE(Active(view->star80hp));
    EXPECT_FALSE(Active(view->star3minute));
}

// Only the base line falls to zero: 0 + 30 for the boss on level 8 + 10 for using no booster = 40.
// The next level stays shut too, so STORYLEVEL is still 8.
TEST_F(RewardTest, ATrialFighterWinsNothingButTheGoals) {
    StoryWin(8, false, false, false);
    aura::ViewManager::SetTRYCHARACTER(1);
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->LBL_REWARD), "+0");
    EXPECT_EQ(TextOf(view->LBL_TOTAL), "+40") << "boss bonus and the no-booster goal";
    EXPECT_EQ(Storage().GetInt("STORYLEVEL"), 8);
}

// --- other wins and the end of a survival run

TEST_F(RewardTest, AVersusWinUsesTheSecondColumn) {
    // The mode is left at the fixture's versus. Its widgets end in 1 and sit on the other canvas,
    // which story losses and survival runs use as well.
    match->isWin = true;
    match->gameDifficult = GameDifficult::HARD;
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Active(view->canvasAr));
    EXPECT_TRUE(Active(view->canvasVus));
    EXPECT_TRUE(Active(view->IMGWIN_TITLE1));
    EXPECT_EQ(TextOf(view->LBL_REWARD1), "+35");
    EXPECT_EQ(TextOf(view->LBL_BONUS1), "+0");
    EXPECT_EQ(TextOf(view->LBL_TOTAL1), "+35");
    EXPECT_TRUE(Active(view->REPLAY_WIN1));
    EXPECT_TRUE(Active(view->BTN_CLAIM1));
    EXPECT_FALSE(Active(view->BTN_MAIN_MENU1));
    EXPECT_FALSE(Active(view->BTN_REPLAY1));
    EXPECT_FALSE(Active(view->BTN_X2COIN1));
    EXPECT_EQ(Quest(5), 1) << "a win at HARD";
    EXPECT_EQ(Quest(0), 1);
    EXPECT_EQ(Mission(1), 1);
}

// A survival run ends in a defeat yet pays, so it gets the neutral result title, the claim buttons
// and the victory sound with isWin false. Two entries in arcadeLastEnemy put the player at the
// third opponent.
TEST_F(RewardTest, ASurvivalRunLostToTheThirdOpponentPaysTwentyTimesTheModeReward) {
    match->gameMode = GameMode::SURVIVAL;
    match->isWin = false;
    match->arcadeLastEnemy = {4, 5};
    // Takes the reward at EASY because the difficulty is left as the fixture sets it.
    const int expected = 20 * ModeReward(GameMode::SURVIVAL, GameDifficult::EASY);
    // If the table held 0, the amounts below would match without proving any payout.
    ASSERT_GT(expected, 0);
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(Active(view->canvasVus));
    EXPECT_FALSE(Active(view->IMGWIN_TITLE1));
    EXPECT_FALSE(Active(view->IMGLOSE_TITLE1));
    EXPECT_TRUE(Active(view->IMGRESULT_TITLE1));
    EXPECT_EQ(TextOf(view->LBL_REWARD1), "+" + std::to_string(expected));
    EXPECT_EQ(TextOf(view->LBL_BONUS1), "+0");
    EXPECT_EQ(TextOf(view->LBL_TOTAL1), "+" + std::to_string(expected));
    EXPECT_TRUE(Active(view->BTN_CLAIM1));
    EXPECT_TRUE(Active(view->REPLAY_WIN1));
    EXPECT_FALSE(Active(view->BTN_REPLAY1));
    EXPECT_FALSE(Active(view->BTN_X2COIN1));
    EXPECT_FALSE(Active(view->BTN_MAIN_MENU1));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::VICTORY));
    EXPECT_EQ(Quest(3), 1);
    EXPECT_EQ(Mission(3), 1);

    ASSERT_TRUE(Tap("BTN_CLAIM1"));
    EXPECT_EQ(data->zeni(), expected);
    EXPECT_EQ(match->defaultViewIndex, ViewIndex::SelectModeView);
}

// The replay button pays the same sum as the claim, then empties the list of opponents so that a
// new run begins, and the new opponent must differ from the player.
TEST_F(RewardTest, ClaimAndReplayAfterASurvivalRunPaysAndStartsANewRun) {
    match->gameMode = GameMode::SURVIVAL;
    match->isWin = false;
    match->arcadeLastEnemy = {4, 5};
    const int expected = 20 * ModeReward(GameMode::SURVIVAL, GameDifficult::EASY);
    ShowReward();
    ASSERT_TRUE(Tap("REPLAY_WIN1"));
    EXPECT_EQ(data->zeni(), expected);
    EXPECT_TRUE(match->arcadeLastEnemy.empty());
    EXPECT_EQ(match->defaultViewIndex, ViewIndex::PrepareFightView);
    EXPECT_NE(match->npc, match->player);
}

// --- losses

struct LossCase {
    const char* name;
    GameMode mode;
    int mission;
};

class RewardLossTest : public RewardTest, public ::testing::WithParamInterface<LossCase> {};

// A lost fight still counts for the daily missions, but the task counters want wins, so all seven
// must be stored as 0.
TEST_P(RewardLossTest, ALostFightShowsZeroThreeTimesCountsTheMissionAndNoTask) {
    const LossCase& c = GetParam();
    match->gameMode = c.mode;
    match->isWin = false;
    match->gameDifficult = GameDifficult::HELL;
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(Active(view->canvasVus));
    EXPECT_FALSE(Active(view->canvasAr));
    EXPECT_TRUE(Active(view->IMGLOSE_TITLE1));
    EXPECT_FALSE(Active(view->IMGWIN_TITLE1));
    EXPECT_FALSE(Active(view->IMGRESULT_TITLE1));
    EXPECT_EQ(TextOf(view->LBL_REWARD1), "+0");
    EXPECT_EQ(TextOf(view->LBL_BONUS1), "+0");
    EXPECT_EQ(TextOf(view->LBL_TOTAL1), "+0");
    EXPECT_FALSE(Active(view->BTN_CLAIM1));
    EXPECT_TRUE(Active(view->BTN_MAIN_MENU1));
    EXPECT_TRUE(Active(view->BTN_REPLAY1));
    EXPECT_FALSE(Active(view->REPLAY_WIN1));
    EXPECT_FALSE(Active(view->BTN_X2COIN1));
    EXPECT_TRUE(SoundPlaying(MenuSoundIndex::LOSE));
    EXPECT_EQ(Mission(c.mission), 1);
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(Quest(n), 0) << "QUESTS_" << n;

    ASSERT_TRUE(Tap("BTN_MAIN_MENU1"));
    EXPECT_EQ(data->zeni(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, RewardLossTest,
                         ::testing::Values(LossCase{"Versus", GameMode::VERSUS, 1},
                                           LossCase{"Story", GameMode::ARCADE, 2}),
                         CaseName());

// --- task counters

struct CounterCase {
    const char* name;
    GameMode mode;
    GameDifficult difficulty;
    int modeQuest;  ///< -1: none
    int difficultyQuest;  ///< -1: none
};

class RewardCounterTest : public RewardTest, public ::testing::WithParamInterface<CounterCase> {};

// A win adds exactly 1 to the counters named by the case and 0 to the rest: StoryHard moves
// QUESTS_1 and QUESTS_5. QUESTS_6 starts at its limit of 5 and is checked outside the loop, so no
// case may push it to 6. TrainingHard moves none, not even the one for HARD.
TEST_P(RewardCounterTest, AWinAdvancesTheCountersOfItsModeAndDifficultyUpToFive) {
    const CounterCase& c = GetParam();
    match->gameMode = c.mode;
    match->gameDifficult = c.difficulty;
    match->isWin = true;
    Storage().SetInt("QUESTS_6", 5);  // full: stays
    ShowReward();
    for (int n = 0; n <= 5; ++n) {
        const int expected = (n == c.modeQuest || n == c.difficultyQuest) ? 1 : 0;
        EXPECT_EQ(Quest(n), expected) << "QUESTS_" << n;
    }
    EXPECT_EQ(Quest(6), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RewardCounterTest,
    ::testing::Values(CounterCase{"VersusEasy", GameMode::VERSUS, GameDifficult::EASY, 0, -1},
                      CounterCase{"StoryHard", GameMode::ARCADE, GameDifficult::HARD, 1, 5},
                      CounterCase{"SurvivalHell", GameMode::SURVIVAL, GameDifficult::HELL, 3, -1},
                      CounterCase{"TrainingHard", GameMode::TRANING, GameDifficult::HARD, -1, -1}),
    CaseName());

TEST_F(RewardTest, TrainingCountsNoDailyMission) {
    match->gameMode = GameMode::TRANING;
    match->isWin = true;
    ShowReward();
    for (int task = 0; task <= 6; ++task) EXPECT_EQ(Mission(task), 0) << task;
}

// --- the double-reward advert

TEST_F(RewardTest, EachCompletedAdvertDoublesTheAmountsOnce) {
    match->isWin = true;  // versus at EASY: 15
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    adverts->SetRewardedReady(true);
    view->X2Coin();
    ASSERT_EQ(adverts->RewardedShowCount(), 1);
    adverts->FinishRewarded();
    EXPECT_EQ(view->reward, 30);
    EXPECT_EQ(TextOf(view->LBL_TOTAL1), "+30");
    EXPECT_FALSE(view->BTN_X2COIN1->interactable);
    EXPECT_FALSE(view->BTN_X2COIN->interactable);
    EXPECT_NE(MusicPlaying(), MusicIndex::MAIN);
    EXPECT_NE(MusicPlaying(), MusicIndex::None) << "a fight track";

    // The locked button stops only presses; the handler still runs, and 30 becomes 60, which is
    // then paid in full.
    view->X2Coin();
    adverts->FinishRewarded();
    EXPECT_EQ(view->reward, 60) << "a second completion doubles again";
    ASSERT_TRUE(Tap("BTN_CLAIM1"));
    EXPECT_EQ(data->zeni(), 60);
}

TEST_F(RewardTest, AStoryDoublingDoublesEveryGoalAndShowsTheirSum) {
    // Level 8 gives 10 base + 30 boss bonus, and the no-booster and HP goals give 10 each: 60,
    // doubled to 120. The missed time goal adds nothing.
    StoryWin(8, false, true, false);
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    adverts->SetRewardedReady(true);
    // The advert is shown without the view asking for it, and its completion still doubles, so the
    // view reacts to the completion and not to its own request.
    adverts->ShowRewarded();
    adverts->FinishRewarded();
    EXPECT_EQ(view->Total(), 2 * (10 + 30 + 10 + 10));
    EXPECT_EQ(TextOf(view->LBL_TOTAL), "+120");
}

TEST_F(RewardTest, AnAdvertFinishedAfterTheScreenLeftDoublesNothing) {
    match->isWin = true;
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    // Leaving comes before the advert, so its completion must no longer change the view. The
    // pointer can still be read because the pool keeps the screen.
    Show(ViewIndex::EmptyView);
    adverts->SetRewardedReady(true);
    adverts->ShowRewarded();
    adverts->FinishRewarded();
    EXPECT_EQ(view->reward, 15);
}

TEST_F(RewardTest, ASetUpMakesTheDoubleButtonsPressableAgain) {
    match->isWin = true;
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    adverts->SetRewardedReady(true);
    adverts->ShowRewarded();
    adverts->FinishRewarded();
    // The doubling left 30 and locked buttons on this instance. Getting the same pointer back
    // shows that the set-up resets old state, here to 15, and not that a fresh screen was built.
    Show(ViewIndex::EmptyView);
    ASSERT_EQ(ShowReward(), view) << "the pool hands back the same screen";
    EXPECT_TRUE(view->BTN_X2COIN1->interactable);
    EXPECT_EQ(view->reward, 15);
}

// --- leaving

TEST_F(RewardTest, ClaimingTwiceWhileTheSceneChangesPaysOnce) {
    match->isWin = true;
    RewardView* view = ShowReward();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Tap("BTN_CLAIM1"));
    // The loading panel now covers the buttons; a tap that slipped through before it did lands here.
    view->OnClaim();
    // A different exit is tried as well: it would pay again and set PrepareFightView, so the
    // balance of 15 and SelectModeView together prove that the first exit closed the others.
    view->OnReplay_win();
    EXPECT_EQ(data->zeni(), 15);
    EXPECT_EQ(match->defaultViewIndex, ViewIndex::SelectModeView) << "the second exit did not run";
}

TEST_F(RewardTest, OutsideStoryClaimingEndsTheMatchAndLoadsTheMainScene) {
    match->isWin = true;
    adverts->SetInterstitialReady(true);
    ShowReward();
    ASSERT_TRUE(Tap("BTN_CLAIM1"));
    EXPECT_EQ(adverts->InterstitialShowCount(), 1);
    EXPECT_EQ(match->defaultViewIndex, ViewIndex::SelectModeView);
    EXPECT_TRUE(MainMenuPanel()->gameObject().activeSelf()) << "the main scene loads behind the panel";
    EXPECT_EQ(MusicPlaying(), MusicIndex::MAIN);
    Step(4 * kFrameRate);
    EXPECT_EQ(sceneBuilds[aura::SceneIndex::MainScene], 1);
    EXPECT_EQ(Shown(), ViewIndex::SelectModeView) << "the kept views carry on in the main scene";
}

TEST_F(RewardTest, InStoryModeTheMenuButtonLoadsTheStoryScene) {
    match->gameMode = GameMode::ARCADE;
    match->isWin = false;
    ShowReward();
    ASSERT_TRUE(Tap("BTN_MAIN_MENU1"));
    EXPECT_EQ(Storage().GetInt("LEVELSTORY"), 1);
    EXPECT_EQ(MusicPlaying(), MusicIndex::MAIN);
    Step();
    EXPECT_EQ(sceneBuilds[4], 1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "LevelStory");
}

struct ReplayCase {
    const char* name;
    GameMode mode;
    bool keepsOpponent;
};

class RewardReplayTest : public RewardTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(RewardReplayTest, ReplayResetsByModeClearsTheBoostersAndReloadsTheMainScene) {
    const ReplayCase& c = GetParam();
    match->gameMode = c.mode;
    match->isWin = false;
    match->npc = 7;
    match->map = 2;
    // The HP and the boosters start away from the values a replay leaves, so a reset that did not
    // happen shows up: 40 must fall to 0, and each booster from 1 to 0.
    match->currentHP = 40;
    for (std::string_view key : {"UPPOWER", "UPHP", "UPKI"}) Storage().SetInt(key, 1);
    Storage().SetInt("REPLAYARRCADE", 0);
    ShowReward();
    ASSERT_TRUE(Tap("BTN_REPLAY1"));

    EXPECT_EQ(match->defaultViewIndex, ViewIndex::PrepareFightView);
    EXPECT_EQ(match->currentHP, 0);
    if (c.keepsOpponent) {
        EXPECT_EQ(match->npc, 7);
    }
    EXPECT_NE(match->npc, match->player);
    EXPECT_EQ(Storage().GetInt("REPLAYARRCADE"), c.mode == GameMode::ARCADE ? 1 : 0);
    for (std::string_view key : {"UPPOWER", "UPHP", "UPKI"}) EXPECT_EQ(Storage().GetInt(key, -1), 0) << key;
    const MusicIndex track = MusicPlaying();
    EXPECT_TRUE(track == MusicIndex::BATTLE_0 || track == MusicIndex::BATTLE_1 || track == MusicIndex::BATTLE_2);
    EXPECT_TRUE(MainMenuPanel()->gameObject().activeSelf());
    // Stops on the very frame the scene is built, or after two seconds at most, because the view
    // check below counts its frames from that build.
    for (int frame = 0; frame < 2 * kFrameRate && sceneBuilds[aura::SceneIndex::MainScene] == 0; ++frame) Step();
    ASSERT_EQ(sceneBuilds[aura::SceneIndex::MainScene], 1);
    Step(kSwitchFrames + 1);
    EXPECT_EQ(Shown(), ViewIndex::PrepareFightView) << "the next fight starts at once";
}

INSTANTIATE_TEST_SUITE_P(Modes, RewardReplayTest,
                         ::testing::Values(ReplayCase{"Versus", GameMode::VERSUS, true},
                                           ReplayCase{"Story", GameMode::ARCADE, true},
                                           ReplayCase{"Training", GameMode::TRANING, false}),
                         CaseName());

TEST_F(RewardTest, TheScreenHidesTheHudBanners) {
    // The view is never handed the HUD, so it must exist before the screen is shown for its
    // banners to be found.
    GameObject* hudObject = engine->CreateGameObject("HUD");
    auto* hud = hudObject->AddComponent<aura::InGameGUI>();
    // Pointers to the refs let the loop fill the HUD's own fields; a copy would leave them null.
    for (platform::Ref<GameObject>* banner : {&hud->koImg, &hud->winImg, &hud->loseImg}) {
        *banner = engine->CreateGameObject("Banner", hudObject);
    }
    match->isWin = true;
    ShowReward();
    for (const platform::Ref<GameObject>* banner : {&hud->koImg, &hud->winImg, &hud->loseImg}) {
        EXPECT_FALSE((*banner)->activeSelf());
    }
}

}  // namespace
}  // namespace battle_testing
