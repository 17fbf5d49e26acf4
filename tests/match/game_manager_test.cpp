// The match flow: completing the choices per mode, the opponent, AI and stage draws, survival runs, the
// zeni of a finished fight, replays, the view reopened after a scene load, and the fighters' entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/scene_index.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "match/global_data.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/random_source.hpp"
#include "platform/ui/canvas_group.hpp"
#include "support/log_capture.hpp"
#include "support/test_engine.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

using platform::LogLevel;

// The index is captured by value because the factory runs long after this call has returned. The
// object is named after its view, the name under which the pool counts it, as in
// SpawnedCount("MenuView").
platform::PrefabFactory PlainView(ViewIndex index) {
    return [index](Engine& engine) {
        GameObject* object = engine.CreateGameObject(ViewIndexName(index));
        object->AddComponent<View>();
        return object;
    };
}

/// The views the match flow opens, registered in the current scene's "ViewManager" pool.
void RegisterMatchViews(Engine& engine) {
    // Both users call this before they add the ViewManager, so the prefabs are there when the
    // first view is asked for.
    for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView, ViewIndex::PrepareFightView}) {
        ViewManager::RegisterViewPrefab(engine, index, PlainView(index));
    }
}

/// Ids of the shipped AI records of one difficulty.
std::set<int> AiLevelsOf(GameDifficult difficulty) {
    // A set, so a test can ask whether one drawn id is allowed and also compare the whole of what
    // was drawn with the whole of what is allowed.
    std::set<int> ids;
    for (const ConfigAIRecord& record : ConfigDataManager::configAI->records) {
        // The table holds the difficulty as a plain number, so the enum is cast to compare; HELL,
        // for example, is 3.
        if (record.diffcult == static_cast<int>(difficulty)) ids.insert(record.id);
    }
    return ids;
}

// Fighters and stages are known by their position in the table, so valid numbers run from 0 to one
// less than these counts.
int FighterCount() { return static_cast<int>(ConfigDataManager::configFighter->records.size()); }
int StageCount() { return static_cast<int>(ConfigDataManager::configBattleMap->records.size()); }

// Leaves the id unset: the draw tests tell fighters apart by their place in the roster, not by a
// field of the record.
ConfigFighterRecord Fighter(CurrencyType type, int price = 0) {
    ConfigFighterRecord record;
    record.price_type = type;
    record.unlock_price = price;
    return record;
}

// The id decides which mode and difficulty the record belongs to: mode plus four times difficulty,
// so 15 is training (3) at HELL (3).
ConfigGameModeRecord Mode(int id, int reward) {
    ConfigGameModeRecord record;
    record.id = id;
    record.reward = reward;
    return record;
}

/// A headless engine with the shipped tables loaded, a view manager with the match flow's views, and
/// the match flow made the way the boot chain makes it.
class MatchFlowTest : public ::testing::Test {
protected:
    MatchFlowTest() {
        // Loading the tables for every test also undoes the tables that some tests put in their
        // place, since these are shared statics and not part of the engine.
        ConfigDataManager::I()->Init(nullptr);
        RegisterMatchViews(*engine);
        views = engine->CreateGameObject("Views")->AddComponent<ViewManager>();
        // Taken last, so the match flow comes up with the tables and the view manager already in
        // place.
        game = GameManager::I();
    }

    platform::KeyValueStore& Storage() { return engine->Storage(); }
    // Only the number of entries matters to the callers, so the record is filled with fighter 0
    // over and over.
    void Beaten(int count) { game->arcadeLastEnemy.assign(static_cast<size_t>(count), 0); }
    ViewIndex ShownView() const {
        // With no current view this gives None, so a test can compare the result without checking
        // for null.
        const View* shown = views->currentView.Get();
        return shown ? shown->viewID : ViewIndex::None;
    }

    // Declared before the engine, so it is built first and destroyed last and also hears what the
    // engine logs while starting and ending.
    testing_support::LogCapture log;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    ViewManager* views = nullptr;
    GameManager* game = nullptr;
};

// --- fields and Init

TEST_F(MatchFlowTest, ANewManagerStartsWithNoChoicesMadeAndOutlivesSceneLoads) {
    EXPECT_EQ(game->player, 0);
    EXPECT_EQ(game->npc, 0);
    EXPECT_EQ(game->map, 0);
    EXPECT_EQ(game->currentHP, 0);
    EXPECT_FALSE(game->isWin);
    EXPECT_EQ(game->gameMode, GameMode::ARCADE);
    EXPECT_EQ(game->gameDifficult, GameDifficult::EASY);
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::EmptyView);
    EXPECT_FALSE(game->BoostPower);
    EXPECT_FALSE(game->BoostHp);
    EXPECT_FALSE(game->BoostKi);
    EXPECT_EQ(game->enemyAILv, 0);
    EXPECT_TRUE(game->arcadeLastEnemy.empty());
    // The match flow lives in the persistent scene, since the choices made in the menus must still
    // be there after the fight scene has loaded.
    EXPECT_EQ(game->gameObject().SceneIndex(), Engine::kPersistentScene);
}

TEST_F(MatchFlowTest, InitOpensTheMenuNextAndCallsBackOnce) {
    int calls = 0;
    game->Init([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::MenuView);
    // Changed to another value first, so that the second Init has to write the menu view again for
    // the check to pass. That call also shows that the callback may be left out.
    game->defaultViewIndex = ViewIndex::EmptyView;
    game->Init(nullptr);
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::MenuView);
}

// --- OnPlay per mode

enum class AiAfterPlay { Stored, Drawn, Kept };

// Where the AI level comes from after OnPlay: read from storage, drawn within the difficulty, or
// left as it was.
struct OnPlayCase {
    GameMode mode;
    AiAfterPlay ai;
    bool drawsOpponent;
};

class MatchFlowOnPlayTest : public MatchFlowTest, public ::testing::WithParamInterface<OnPlayCase> {};

TEST_P(MatchFlowOnPlayTest, CompletesTheChoicesOfItsModeAndOpensThePreFightScreen) {
    const OnPlayCase& c = GetParam();
    constexpr int kStoredAi = 4;
    // No AI record has this id, so finding it afterwards proves the level was neither drawn nor
    // read.
    constexpr int kUntouchedAi = 99;
    game->gameMode = c.mode;
    game->gameDifficult = GameDifficult::HARD;
    // The player's own fighter as opponent: a drawn one can never be it.
    game->player = 3;
    game->npc = 3;
    game->map = 2;
    game->enemyAILv = kUntouchedAi;
    // Stored for every mode, not only the one that reads it, so that training would show 4 instead
    // of 99 if it took the stored level.
    Storage().SetInt(GameManager::kIdAiEnemyKey, kStoredAi);

    game->OnPlay();

    EXPECT_EQ(views->currentViewIndex, ViewIndex::PrepareFightView);
    EXPECT_EQ(ShownView(), ViewIndex::PrepareFightView) << "no view was current, so it shows at once";
    EXPECT_EQ(game->map, 2) << "the stage is the player's choice";
    EXPECT_EQ(game->GetEnemyAILevel(), game->enemyAILv);
    switch (c.ai) {
        case AiAfterPlay::Stored:
            EXPECT_EQ(game->enemyAILv, kStoredAi);
            break;
        case AiAfterPlay::Drawn:
            // A draw has no single right answer, so the check is whether the level belongs to the
            // chosen difficulty.
            EXPECT_TRUE(AiLevelsOf(GameDifficult::HARD).contains(game->enemyAILv)) << game->enemyAILv;
            break;
        case AiAfterPlay::Kept:
            EXPECT_EQ(game->enemyAILv, kUntouchedAi);
            break;
    }
    if (c.drawsOpponent) {
        // The opponent started out equal to the player, so a difference proves that a draw took
        // place.
        EXPECT_NE(game->npc, game->player);
        EXPECT_GE(game->npc, 0);
        EXPECT_LT(game->npc, FighterCount());
    } else {
        EXPECT_EQ(game->npc, 3);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Survival is the one mode that draws both the AI and the opponent. Versus draws the AI alone,
// story reads the AI from storage, and training changes neither.
INSTANTIATE_TEST_SUITE_P(Modes, MatchFlowOnPlayTest,
                         ::testing::Values(OnPlayCase{GameMode::ARCADE, AiAfterPlay::Stored, false},
                                           OnPlayCase{GameMode::VERSUS, AiAfterPlay::Drawn, false},
                                           OnPlayCase{GameMode::SURVIVAL, AiAfterPlay::Drawn, true},
                                           OnPlayCase{GameMode::TRANING, AiAfterPlay::Kept, false}));

// --- draws

TEST_F(MatchFlowTest, TheAiDrawStaysInTheDifficultyAndReachesEveryLevelOfIt) {
    for (GameDifficult difficulty :
         {GameDifficult::EASY, GameDifficult::MEDIUM, GameDifficult::HARD, GameDifficult::HELL}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        game->gameDifficult = difficulty;
        const std::set<int> allowed = AiLevelsOf(difficulty);
        ASSERT_FALSE(allowed.empty());
        std::set<int> seen;
        // Each draw is checked against the allowed ids, and there are enough of them to meet every
        // level. With ten equally likely levels, the chance of missing one in 300 draws would be
        // far below one in a billion.
        for (int i = 0; i < 300; ++i) {
            game->RandomEnemyAI();
            ASSERT_TRUE(allowed.contains(game->enemyAILv)) << game->enemyAILv;
            seen.insert(game->enemyAILv);
        }
        // Equality works in both directions: nothing outside the difficulty was drawn, and no
        // level of it is out of reach.
        EXPECT_EQ(seen, allowed);
    }
}

TEST_F(MatchFlowTest, ADifficultyWithoutAiLevelsIsReportedAndKeepsTheLevel) {
    auto table = std::make_shared<ConfigAI>();
    table->primaryKeyName = "id";
    table->records.resize(1);  // one EASY level only
    // Replaces the shared table for the rest of this test; the next fixture loads the shipped one
    // again.
    ConfigDataManager::configAI.Set(table);
    game->gameDifficult = GameDifficult::HELL;
    game->enemyAILv = 7;
    game->RandomEnemyAI();
    // With nothing to draw from, the old level stays, so the fight still has a level to use.
    EXPECT_EQ(game->enemyAILv, 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No AI level for difficulty 3"));
}

TEST_F(MatchFlowTest, TheSurvivalDrawSkipsThePlayerComingSoonAndBeatenFightersButNotLockedOnes) {
    // Unlocks are never bought here, so every paid fighter is still locked.
    auto roster = std::make_shared<ConfigFighter>();
    // The position in this list is the fighter's number: 0 and 6 will be recorded as beaten, 2 and
    // 5 are coming soon, and 3 is the player. That leaves 1, 4, 7 and 8, priced in four different
    // ways.
    roster->records = {Fighter(CurrencyType::ZENIE),        Fighter(CurrencyType::ZENIE, 500),
                       Fighter(CurrencyType::COMMING_SOON), Fighter(CurrencyType::DIAMOND, 20),
                       Fighter(CurrencyType::ADS, 5),       Fighter(CurrencyType::COMMING_SOON),
                       Fighter(CurrencyType::ZENIE),        Fighter(CurrencyType::NOEL_GIFT),
                       Fighter(CurrencyType::DIRECT_ADS, 1)};
    ConfigDataManager::configFighter.Set(roster);
    game->player = 3;
    // The order is deliberately not ascending, so the comparison after the draws would also notice
    // a record that had been sorted.
    game->arcadeLastEnemy = {6, 0};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        game->RandomNewEnemy();
        seen.insert(game->npc);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 4, 7, 8}));
    EXPECT_EQ(game->arcadeLastEnemy, (std::vector<int>{6, 0})) << "drawing records nothing";

    // Now 1, 4 and 7 are beaten too. With the player and the two coming soon also left out, 8 is
    // the only choice, so every draw must give it.
    game->arcadeLastEnemy = {0, 1, 4, 6, 7};
    for (int i = 0; i < 20; ++i) {
        game->RandomNewEnemy();
        ASSERT_EQ(game->npc, 8) << "the one fighter left";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MatchFlowTest, AnEmptyOpponentDrawIsReportedKeepsTheOpponentAndStillDrawsTheAi) {
    auto roster = std::make_shared<ConfigFighter>();
    // Each of the three is ruled out for its own reason: 0 is the player, 1 is coming soon and 2
    // is already beaten.
    roster->records = {Fighter(CurrencyType::ZENIE), Fighter(CurrencyType::COMMING_SOON), Fighter(CurrencyType::ZENIE)};
    ConfigDataManager::configFighter.Set(roster);
    game->player = 0;
    game->arcadeLastEnemy = {2};
    game->npc = 2;
    // An id outside the table, so the check below can tell that a new level was drawn although no
    // opponent could be.
    game->enemyAILv = 99;
    game->RandomNewEnemy();
    EXPECT_EQ(game->npc, 2);
    EXPECT_TRUE(AiLevelsOf(GameDifficult::EASY).contains(game->enemyAILv));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No fighter left to draw"));
}

TEST_F(MatchFlowTest, TheStageDrawCoversEveryStage) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        game->RandomMap();
        ASSERT_GE(game->map, 0);
        ASSERT_LT(game->map, StageCount());
        seen.insert(game->map);
    }
    // The numbers seen are distinct and within range, so as many of them as there are stages means
    // that no stage was missed.
    EXPECT_EQ(static_cast<int>(seen.size()), StageCount());

    const int before = game->map;
    // An empty table takes the place of the shipped one. The draw must report this and keep the
    // last stage rather than pick from nothing.
    ConfigDataManager::configBattleMap.Set(std::make_shared<ConfigBattleMap>());
    game->RandomMap();
    EXPECT_EQ(game->map, before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No stage to draw"));
}

TEST_F(MatchFlowTest, DrawsComeFromTheEngineSeededSource) {
    // Each call starts from the same seed and an emptied record, then notes the opponent, AI and
    // stage of four moves to the next enemy, twelve numbers in all. A draw taken from another
    // source of chance would make the two lists differ.
    const auto run = [this] {
        engine->Random().Seed(77);
        game->gameMode = GameMode::SURVIVAL;
        game->ResetNewMatch();
        std::vector<int> drawn;
        // One less than the run's length, because the first opponent is drawn by ResetNewMatch and
        // only the others by NextEnemy.
        for (int i = 0; i < GameManager::kSurvivalOpponents - 1; ++i) {
            game->NextEnemy();
            drawn.insert(drawn.end(), {game->npc, game->enemyAILv, game->map});
        }
        return drawn;
    };
    EXPECT_EQ(run(), run());
}

// --- a survival run

TEST_F(MatchFlowTest, ASurvivalRunSendsFiveDistinctOpponentsAndEndsWithTheFifth) {
    game->gameMode = GameMode::SURVIVAL;
    game->gameDifficult = GameDifficult::MEDIUM;
    for (int run = 0; run < 200; ++run) {
        SCOPED_TRACE(run);
        // Goes through the roster as the runs go on, so different fighters take the player's place
        // and must each be kept out of the draw.
        game->player = run % FighterCount();
        game->ResetNewMatch();
        // ResetNewMatch has already drawn the first opponent, so the list starts with it and the
        // loop adds the other four.
        std::vector<int> opponents{game->npc};
        for (int fallen = 0; fallen < GameManager::kSurvivalOpponents - 1; ++fallen) {
            ASSERT_FALSE(game->CheckEndSurvivalMode()) << fallen << " fallen";
            // NextEnemy records the current opponent and then draws over npc, so the beaten one
            // has to be noted beforehand.
            const int beaten = game->npc;
            // Cleared in each pass, so the check below proves that this very call asked for the
            // pre-fight screen.
            game->defaultViewIndex = ViewIndex::EmptyView;
            game->NextEnemy();
            ASSERT_EQ(game->arcadeLastEnemy.back(), beaten);
            ASSERT_EQ(game->defaultViewIndex, ViewIndex::PrepareFightView);
            ASSERT_GE(game->map, 0);
            ASSERT_LT(game->map, StageCount());
            ASSERT_TRUE(AiLevelsOf(GameDifficult::MEDIUM).contains(game->enemyAILv));
            opponents.push_back(game->npc);
        }
        EXPECT_TRUE(game->CheckEndSurvivalMode());
        // The record holds the first four in order. The fifth is missing from it because the run
        // ends with that fight and NextEnemy is not called again.
        EXPECT_EQ(std::vector<int>(opponents.begin(), opponents.end() - 1), game->arcadeLastEnemy);
        // A set drops repeats, so equal sizes mean that nobody was met twice in the run.
        EXPECT_EQ(std::set<int>(opponents.begin(), opponents.end()).size(), opponents.size());
        EXPECT_EQ(std::ranges::count(opponents, game->player), 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MatchFlowTest, TheRunIsOverOnlyWithExactlyFourRecorded) {
    // Goes past four on purpose: five or six recorded do not count as over, so the rule is an
    // exact match and not "at least four".
    for (int recorded = 0; recorded <= 6; ++recorded) {
        Beaten(recorded);
        EXPECT_EQ(game->CheckEndSurvivalMode(), recorded == 4) << recorded;
    }
}

// --- rewards (shipped mode table: survival base 5, 8, 12, 16 by difficulty)

struct SurvivalRewardCase {
    GameDifficult difficulty;
    int beaten;  ///< opponents recorded before the fight that ended
    int zeni;
};

class MatchFlowSurvivalRewardTest : public MatchFlowTest,
                                    public ::testing::WithParamInterface<SurvivalRewardCase> {};

// With a base of 5 at EASY, one beaten pays 5 / 2 = 2, times 10, so 20. Two, three and four beaten
// pay the full base times 20, 40 and 60, giving 100, 200 and 300. The same steps give 12 x 40 =
// 480 at HARD after three and 16 x 60 = 960 at HELL after four.
TEST_P(MatchFlowSurvivalRewardTest, PaysByTheOpponentsBeatenBeforeTheLast) {
    const SurvivalRewardCase& c = GetParam();
    game->gameMode = GameMode::SURVIVAL;
    game->gameDifficult = c.difficulty;
    Beaten(c.beaten);
    EXPECT_EQ(game->GetZenieReward(), c.zeni);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, MatchFlowSurvivalRewardTest,
    ::testing::Values(
        // Lost to the first opponent, to the second (half the base, rounded down), to the third, the
        // fourth, the fifth; winning the run is the fifth too.
        SurvivalRewardCase{GameDifficult::EASY, 0, 0}, SurvivalRewardCase{GameDifficult::EASY, 1, 20},
        SurvivalRewardCase{GameDifficult::EASY, 2, 100}, SurvivalRewardCase{GameDifficult::EASY, 3, 200},
        SurvivalRewardCase{GameDifficult::EASY, 4, 300},
        // The difficulty picks the record: mode + 4 x difficulty.
        SurvivalRewardCase{GameDifficult::MEDIUM, 1, 40}, SurvivalRewardCase{GameDifficult::HARD, 3, 480},
        SurvivalRewardCase{GameDifficult::HELL, 4, 960}));

TEST_F(MatchFlowTest, VersusPaysByDifficultyAlone) {
    // A mode table whose versus records say otherwise: the versus pay does not come from the table.
    auto modes = std::make_shared<ConfigGameMode>();
    modes->primaryKeyName = "id";
    // These are the four versus records, mode 1 plus four times the difficulty. Their 999 would
    // show up in the pay if the table were used.
    modes->records = {Mode(1, 999), Mode(5, 999), Mode(9, 999), Mode(13, 999)};
    ConfigDataManager::configGameMode.Set(modes);
    game->gameMode = GameMode::VERSUS;
    const std::pair<GameDifficult, int> cases[] = {
        {GameDifficult::EASY, 15}, {GameDifficult::MEDIUM, 25}, {GameDifficult::HARD, 35}, {GameDifficult::HELL, 45}};
    for (const auto& [difficulty, zeni] : cases) {
        game->gameDifficult = difficulty;
        EXPECT_EQ(game->GetZenieReward(), zeni) << static_cast<int>(difficulty);
    }
}

TEST_F(MatchFlowTest, TrainingPaysItsRecordAndAMissingRecordPaysNothing) {
    auto modes = std::make_shared<ConfigGameMode>();
    modes->primaryKeyName = "id";
    modes->records = {Mode(3, 4), Mode(15, 7)};  // training at EASY and HELL; no survival, no story
    ConfigDataManager::configGameMode.Set(modes);

    game->gameMode = GameMode::TRANING;
    game->gameDifficult = GameDifficult::HELL;
    // Training at HELL looks up 3 + 4 x 3 = 15 and pays that record's reward as it stands.
    EXPECT_EQ(game->GetZenieReward(), 7);
    game->gameDifficult = GameDifficult::EASY;
    EXPECT_EQ(game->GetZenieReward(), 4);
    game->gameMode = GameMode::ARCADE;
    // A story fight pays a flat 10, although this table holds no story record at all.
    EXPECT_EQ(game->GetZenieReward(), 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "story and training need no other record";

    game->gameMode = GameMode::SURVIVAL;
    Beaten(3);
    // Survival at EASY needs record 2, which this table lacks. The payout is then 0 and the miss
    // is logged, even with three opponents beaten.
    EXPECT_EQ(game->GetZenieReward(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No game-mode record 2"));
}

TEST_F(MatchFlowTest, AHugeSurvivalBaseDoesNotOverflowIntoANegativePayout) {
    auto modes = std::make_shared<ConfigGameMode>();
    modes->primaryKeyName = "id";
    // Four beaten pay 60 times the base, here 60,000,000,000, far beyond the 2,147,483,647 an int
    // can hold. The payout must stop at that limit instead of wrapping round.
    modes->records = {Mode(2, 1'000'000'000)};
    ConfigDataManager::configGameMode.Set(modes);
    game->gameMode = GameMode::SURVIVAL;
    Beaten(4);
    EXPECT_EQ(game->GetZenieReward(), std::numeric_limits<int>::max());
}

struct StoryLevelCase {
    int level;  ///< stored "STORYLEVEL": the furthest open level
    int now;    ///< stored "STORYNOW": the level just played
    // The furthest level expected in storage after the reward has been worked out.
    int levelAfter;
};

class MatchFlowStoryRewardTest : public MatchFlowTest, public ::testing::WithParamInterface<StoryLevelCase> {};

TEST_P(MatchFlowStoryRewardTest, AWinOnTheFurthestLevelOpensTheNextUpToTheLast) {
    const StoryLevelCase& c = GetParam();
    Storage().SetInt(GameManager::kStoryLevelKey, c.level);
    Storage().SetInt(GameManager::kStoryNowKey, c.now);
    game->gameMode = GameMode::ARCADE;
    // The highest difficulty, to show that a story reward does not grow with it.
    game->gameDifficult = GameDifficult::HELL;
    // Asking for the reward is also what opens the next level, so this call changes storage and is
    // made just once here.
    EXPECT_EQ(game->GetZenieReward(), 10);
    EXPECT_EQ(Storage().GetInt(GameManager::kStoryLevelKey), c.levelAfter);
    // The level just played stays as it was; only the furthest open one may move.
    EXPECT_EQ(Storage().GetInt(GameManager::kStoryNowKey), c.now);
}

// A win on the furthest level moves it up by one, as from 34 to 35, and 35 is the last and stays.
// Replaying an earlier level, 33 with 34 open or 3 with 12 open, opens nothing.
INSTANTIATE_TEST_SUITE_P(Levels, MatchFlowStoryRewardTest,
                         ::testing::Values(StoryLevelCase{1, 1, 2}, StoryLevelCase{34, 34, 35},
                                           StoryLevelCase{35, 35, 35}, StoryLevelCase{34, 33, 34},
                                           StoryLevelCase{12, 3, 12}));

TEST_F(MatchFlowTest, AnOpenedStoryLevelIsOnDiskAtOnce) {
    Storage().SetInt(GameManager::kStoryLevelKey, 8);
    Storage().SetInt(GameManager::kStoryNowKey, 8);
    // Called only for its effect on the story level, so the amount is not looked at.
    game->GetZenieReward();
    // A second reader of the same save folder sees only what has been flushed.
    const platform::KeyValueStore reader(engine->DataDirectory());
    // Level 8 was both the furthest and the one played, so 9 must be in the file already, without
    // the engine shutting down first.
    EXPECT_EQ(reader.GetInt(GameManager::kStoryLevelKey), 9);
}

TEST_F(MatchFlowTest, ATrialFighterPaysNothingInAnyModeAndOpensNoStoryLevel) {
    Storage().SetInt(GameManager::kStoryLevelKey, 5);
    Storage().SetInt(GameManager::kStoryNowKey, 5);
    ViewManager::SetTRYCHARACTER(1);
    // Four recorded at HELL would pay 960 in survival, and the other modes have rewards of their
    // own, so the zeros below come from the trial and not from an empty record.
    Beaten(4);
    game->gameDifficult = GameDifficult::HELL;
    for (GameMode mode : {GameMode::ARCADE, GameMode::VERSUS, GameMode::SURVIVAL, GameMode::TRANING}) {
        game->gameMode = mode;
        EXPECT_EQ(game->GetZenieReward(), 0) << static_cast<int>(mode);
    }
    EXPECT_EQ(Storage().GetInt(GameManager::kStoryLevelKey), 5);

    ViewManager::SetTRYCHARACTER1(0);
    game->gameMode = GameMode::ARCADE;
    EXPECT_EQ(game->GetZenieReward(), 10) << "the trial is over";
    // The same stored levels now move from 5 to 6, which shows that the trial alone had held them
    // back.
    EXPECT_EQ(Storage().GetInt(GameManager::kStoryLevelKey), 6);
}

// --- replays and the way back to the menus

TEST_F(MatchFlowTest, AVersusReplayKeepsOpponentAiAndStage) {
    game->gameMode = GameMode::VERSUS;
    game->npc = 11;
    game->enemyAILv = 6;
    game->map = 2;
    // Health and the beaten list belong to the run that ended, so a replay must clear them while
    // the choices above stay.
    game->currentHP = 340;
    game->arcadeLastEnemy = {4, 5};
    game->ResetVernusMatch();
    EXPECT_EQ(game->npc, 11);
    EXPECT_EQ(game->enemyAILv, 6);
    EXPECT_EQ(game->map, 2);
    EXPECT_EQ(game->currentHP, 0);
    EXPECT_TRUE(game->arcadeLastEnemy.empty());
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::PrepareFightView);
}

class MatchFlowRedrawReplayTest : public MatchFlowTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(MatchFlowRedrawReplayTest, DrawsANewOpponentAiAndStageForAFreshRun) {
    game->gameMode = GetParam();
    game->gameDifficult = GameDifficult::HELL;
    game->player = 0;
    // Values no draw can give, and a record of every other fighter: the run must be emptied before the
    // opponent is drawn, or there would be nobody left to draw.
    game->npc = 0;
    // The level and stage are set to 99, beyond what the tables offer, so a value within range
    // afterwards can only come from a draw.
    game->enemyAILv = 99;
    game->map = 99;
    game->currentHP = 280;
    // Records everyone but the player, who is fighter 0. If the draw came before the clearing, it
    // would find nobody and log an error, which the last check would catch.
    for (int i = 1; i < FighterCount(); ++i) game->arcadeLastEnemy.push_back(i);

    game->ResetNewMatch();

    EXPECT_NE(game->npc, 0);
    EXPECT_LT(game->npc, FighterCount());
    EXPECT_TRUE(AiLevelsOf(GameDifficult::HELL).contains(game->enemyAILv));
    EXPECT_LT(game->map, StageCount());
    EXPECT_EQ(game->currentHP, 0);
    EXPECT_TRUE(game->arcadeLastEnemy.empty());
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::PrepareFightView);
    EXPECT_FALSE(Storage().HasKey(GameManager::kReplayArcadeKey)) << "only a story replay is marked";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// These two modes share the same replay path; story, which keeps its opponent and stage, has a
// test of its own.
INSTANTIATE_TEST_SUITE_P(Modes, MatchFlowRedrawReplayTest, ::testing::Values(GameMode::SURVIVAL, GameMode::TRANING));

TEST_F(MatchFlowTest, AStoryReplayReReadsTheStoredAiAndKeepsOpponentAndStage) {
    game->gameMode = GameMode::ARCADE;
    game->npc = 17;
    game->map = 1;
    // Differs from the stored 9, so the check below can tell a fresh read from a level that was
    // merely kept.
    game->enemyAILv = 2;
    game->currentHP = 150;
    game->arcadeLastEnemy = {3};
    Storage().SetInt(GameManager::kIdAiEnemyKey, 9);

    game->ResetNewMatch();

    EXPECT_EQ(game->enemyAILv, 9);
    EXPECT_EQ(game->npc, 17);
    EXPECT_EQ(game->map, 1);
    EXPECT_EQ(game->currentHP, 0);
    EXPECT_TRUE(game->arcadeLastEnemy.empty());
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::PrepareFightView);
    // Leaves a mark in storage that the story is being replayed, which the other modes must not
    // do.
    EXPECT_EQ(Storage().GetInt(GameManager::kReplayArcadeKey), 1);
}

TEST_F(MatchFlowTest, ClearingToTheMenuEndsTheMatchAndKeepsTheChoices) {
    game->gameMode = GameMode::SURVIVAL;
    game->npc = 8;
    game->map = 2;
    game->currentHP = 90;
    game->arcadeLastEnemy = {1, 2, 3};
    // Clears the run and asks for the mode selection next. The opponent, stage and mode are kept,
    // so they are still set when the player comes back to the menus.
    game->ClearToMenu();
    EXPECT_EQ(game->currentHP, 0);
    EXPECT_TRUE(game->arcadeLastEnemy.empty());
    EXPECT_EQ(game->defaultViewIndex, ViewIndex::SelectModeView);
    EXPECT_EQ(game->npc, 8);
    EXPECT_EQ(game->map, 2);
    EXPECT_EQ(game->gameMode, GameMode::SURVIVAL);
}

// --- the fighters' entry

TEST_F(MatchFlowTest, TheFightEntryCarriesTheChoicesAndReachesBackIntoTheMatch) {
    game->gameMode = GameMode::SURVIVAL;
    game->currentHP = 410;
    game->BoostHp = true;
    game->enemyAILv = 8;
    // Three recorded is one short of the end, which lets a single NextEnemy below change the
    // answer.
    Beaten(3);
    const FightEntry entry = game->MakeFightEntry();
    EXPECT_EQ(entry.gameMode, GameMode::SURVIVAL);
    EXPECT_EQ(entry.currentHP, 410);
    EXPECT_TRUE(entry.BoostHp);
    EXPECT_EQ(entry.enemyAILevel, 8);

    // The callbacks are checked for being set before they are called, as calling an empty one
    // would end the test with an exception.
    ASSERT_TRUE(entry.CheckEndSurvivalMode);
    EXPECT_FALSE(entry.CheckEndSurvivalMode());
    // Records one more opponent and so brings the count from three to four. The entry was made
    // before that, so its answer must be looked up at each call and not copied in.
    game->NextEnemy();
    EXPECT_TRUE(entry.CheckEndSurvivalMode()) << "asks the match as it is now";

    ASSERT_TRUE(entry.setPlayerWin);
    entry.setPlayerWin(true);
    EXPECT_TRUE(game->isWin);
    entry.setPlayerWin(false);
    EXPECT_FALSE(game->isWin) << "the computer's win overrides an earlier one";
}

TEST_F(MatchFlowTest, TheFightEntryOutlivingTheMatchIsHarmless) {
    const FightEntry entry = game->MakeFightEntry();
    engine->Destroy(&game->gameObject());
    // The engine is stepped so that the destruction has been carried out before the entry is used.
    engine->Step();
    entry.setPlayerWin(true);
    // An empty record would answer false, so true here can only be the answer for a match that is
    // gone.
    EXPECT_TRUE(entry.CheckEndSurvivalMode()) << "no match left: the run counts as over";
}

// --- the main scene reopening the remembered view

/// Scenes by their real build indexes: the main scene holds the view manager and the match flow's
/// views; the boot scene holds the kept loading panel and the match flow.
class MatchFlowSceneTest : public ::testing::Test {
protected:
    MatchFlowSceneTest() {
        platform::SceneManager& scenes = engine->Scenes();
        // The boot and battle scenes are empty; only the main scene brings a view manager, and it
        // builds a new one on each load.
        scenes.Register(SceneIndex::BootScene, {"BootScene", [](Engine&) {}});
        scenes.Register(SceneIndex::MainScene, {"MainScene", [](Engine& e) {
                                                    RegisterMatchViews(e);
                                                    e.CreateGameObject("Views")->AddComponent<ViewManager>();
                                                }});
        scenes.Register(SceneIndex::Battle, {"Battle", [](Engine&) {}});
        scenes.LoadFirstScene(SceneIndex::BootScene);
        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        // The loading panel hangs under this object, so it must be kept across loads or it would
        // vanish with the boot scene.
        engine->DontDestroyOnLoad(gui);
        panel = CreateLoadMainMenu(*engine, gui);
        // The link through which the panel can be reached from the global interface; it is set
        // before any scene is loaded by a test.
        gui->AddComponent<GlobalGUI>()->loadMainMenu = panel;
        game = GameManager::I();
        ConfigDataManager::I()->Init(nullptr);
    }

    /// The panel as the loading of a scene leaves it: shown and opaque.
    void ShowPanel() {
        panel->gameObject().SetActive(true);
        // Opacity is set along with the active flag, because an earlier fade could have left the
        // panel active but transparent.
        panel->canv->alpha = 1.0f;
    }
    void Load(int index) {
        // Asking for a scene does not yet show its result; the step after it carries the load out,
        // so the checks can follow straight on.
        engine->Scenes().LoadScene(index);
        engine->Step();
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    // Searched for on each call because a load replaces the scene's objects. It gives null in a
    // scene without a view manager.
    ViewManager* Views() const { return engine->FindObjectOfType<ViewManager>(); }
    ViewIndex ShownView() const {
        const ViewManager* views = Views();
        const View* shown = views ? views->currentView.Get() : nullptr;
        return shown ? shown->viewID : ViewIndex::None;
    }

    testing_support::LogCapture log;
    std::unique_ptr<Engine> engine = testing_support::MakeHeadlessEngine();
    LoadMainMenu* panel = nullptr;
    GameManager* game = nullptr;
};

struct ReturnCase {
    // A plain function pointer, so the cases can use lambdas only as long as these capture
    // nothing; the match flow is passed in instead.
    void (*prepare)(GameManager&);
    ViewIndex opens;
};

class MatchFlowReturnTest : public MatchFlowSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(MatchFlowReturnTest, TheMainSceneOpensTheRememberedViewThenHidesThePanel) {
    // The remembered view must be set before the load, because the match flow reads it when the
    // main scene arrives.
    GetParam().prepare(*game);
    ShowPanel();
    Load(SceneIndex::MainScene);
    EXPECT_EQ(ShownView(), GetParam().opens);
    EXPECT_TRUE(Views()->stackView->empty()) << "the scene's own first view is not shown before it";
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "the panel waits for the view to walk in";
    // Twelve frames cover the time between the view opening and the panel being hidden.
    Steps(12);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(ShownView(), GetParam().opens);
    EXPECT_EQ(GameManager::I(), game) << "the match flow outlived the load";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The four ways in which the match flow chooses the next view: starting up, going back to the
// menus, a versus replay, and moving on to the next survival opponent.
INSTANTIATE_TEST_SUITE_P(
    Views, MatchFlowReturnTest,
    ::testing::Values(ReturnCase{[](GameManager& g) { g.Init(nullptr); }, ViewIndex::MenuView},
                      ReturnCase{[](GameManager& g) { g.ClearToMenu(); }, ViewIndex::SelectModeView},
                      ReturnCase{[](GameManager& g) { g.ResetVernusMatch(); }, ViewIndex::PrepareFightView},
                      ReturnCase{[](GameManager& g) {
                                     g.gameMode = GameMode::SURVIVAL;
                                     g.NextEnemy();
                                 },
                                 ViewIndex::PrepareFightView}));

TEST_F(MatchFlowSceneTest, OtherScenesOpenNothing) {
    // A view is remembered here as well, so the fight scene staying empty is down to the scene and
    // not to a missing choice.
    game->Init(nullptr);
    ShowPanel();
    Load(SceneIndex::Battle);
    // Longer than the twelve frames after which the main scene has hidden the panel, so a late
    // reaction would still be noticed.
    Steps(15);
    EXPECT_EQ(Views(), nullptr) << "no view manager was asked for";
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(GameManager::I(), game);
}

TEST_F(MatchFlowSceneTest, AReplacedMatchFlowLeavesTheSceneLoadToItsSuccessor) {
    // The kept match flow claims its name; the main scene brings a newer one of the same name, which
    // replaces it while the scene is being built, before the load is announced.
    game->gameObject().AddComponent<GlobalData>();
    // The old match flow remembers the menu and the newer one the mode selection, so the view that
    // opens tells which of them answered the load.
    game->Init(nullptr);
    // The name is captured by value, since the object it comes from is replaced while this very
    // function runs.
    engine->Scenes().Register(SceneIndex::MainScene, {"MainScene", [name = game->gameObject().name()](Engine& e) {
                                                          RegisterMatchViews(e);
                                                          e.CreateGameObject("Views")->AddComponent<ViewManager>();
                                                          GameObject* newer = e.CreateGameObject(name);
                                                          newer->AddComponent<GlobalData>();
                                                          newer->AddComponent<GameManager>()->defaultViewIndex =
                                                              ViewIndex::SelectModeView;
                                                      }});
    Load(SceneIndex::MainScene);
    EXPECT_EQ(ShownView(), ViewIndex::SelectModeView);
    // Looks at the pool and not just at the current view, since the menu could have been opened
    // first and then covered by the right view.
    EXPECT_EQ(engine->Pools().GetOrCreate("ViewManager").SpawnedCount("MenuView"), 0)
        << "the replaced one's view never showed";
    EXPECT_TRUE(Views()->stackView->empty());
}

}  // namespace
}  // namespace aura
