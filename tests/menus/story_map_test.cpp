// The story map: which levels are open, the current level's marker, the stars, the page the map opens
// on, choosing a level, and taps through the event system's hit-testing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/character_info.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "story_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using platform::LogLevel;
using story_testing::StoryHarness;

// The highest level index, used both as the inclusive end of the level loops and as the stored
// progress that opens the whole map.
constexpr int kLast = StoryList::kLevelCount - 1;

class StoryMapTest : public ::testing::Test {
protected:
    // Declared before the harness, so it is constructed first and destroyed last, and the harness
    // runs entirely within its lifetime.
    testing_support::LogCapture log;
    StoryHarness h;
};

// Nothing is stored before Enter, so this pins down what the map makes of missing keys: level 0 is
// both the furthest level and the current one.
TEST_F(StoryMapTest, AFreshInstallShowsLevelZeroOpenAndCurrentOnTheFirstPage) {
    h.Enter();
    EXPECT_TRUE(h.ChildShown(0, LevelButtonChild::Current));
    EXPECT_FALSE(h.ChildShown(0, LevelButtonChild::Lock));
    EXPECT_TRUE(h.ChildShown(0, LevelButtonChild::Open));
    EXPECT_EQ(h.LitStars(0), "");
    for (int level = 1; level <= kLast; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_TRUE(h.ChildShown(level, LevelButtonChild::Lock));
        EXPECT_FALSE(h.ChildShown(level, LevelButtonChild::Open));
        EXPECT_FALSE(h.ChildShown(level, LevelButtonChild::Current));
        EXPECT_EQ(h.LitStars(level), "");
        // The boss tag is the map's own dressing: it marks each chapter's last level from the start.
        EXPECT_EQ(h.ChildShown(level, LevelButtonChild::Boss), StoryList::IsBossLevel(level));
    }
    EXPECT_FLOAT_EQ(h.Map().scrollbar->value(), 0.0f);
    EXPECT_NEAR(h.Map().mapScroll->normalizedPosition().x, 0.0f, 1e-4f);
}

// A stored furthest level and the normalised scroll position it must lead to. The pages lie a
// third apart: levels 0 to 8 open at 0, 9 to 17 at 1/3, 18 to 26 at 2/3 and 27 onwards at 1.
struct ScrollCase {
    int storyLevel;
    float page;
};

class StoryMapScrollTest : public StoryMapTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(StoryMapScrollTest, TheMapOpensOnTheFurthestLevelsChapter) {
    const ScrollCase& c = GetParam();
    // The level has to be stored before Enter, because the opening page is worked out from it as
    // the map comes up.
    h.Storage().SetInt(GameManager::kStoryLevelKey, c.storyLevel);
    h.Enter();
    EXPECT_NEAR(h.Map().scrollbar->value(), c.page, 1e-5f);
    // The view itself has moved there, not only its bar, and stays there once the bar has settled.
    EXPECT_NEAR(h.Map().mapScroll->normalizedPosition().x, c.page, 1e-3f);
    // Stored values beyond the map are pulled to its nearest end, so 99 looks at the last level's
    // button and -4 at level 0's. Without the clamp the lookup would ask for a button that does
    // not exist.
    const int furthest = std::clamp(c.storyLevel, 0, kLast);
    const platform::Rect button = h.Level(furthest).GetComponent<platform::RectTransform>()->ScreenRect();
    // Both edges are checked, so a button that is only partly scrolled into the 1280-wide screen
    // fails as well.
    EXPECT_GE(button.x, 0.0f);
    EXPECT_LE(button.x + button.w, 1280.0f);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryMapScrollTest,
                         ::testing::Values(ScrollCase{0, 0.0f}, ScrollCase{8, 0.0f}, ScrollCase{9, 1.0f / 3.0f},
                                           ScrollCase{17, 1.0f / 3.0f}, ScrollCase{18, 2.0f / 3.0f},
                                           ScrollCase{26, 2.0f / 3.0f}, ScrollCase{27, 1.0f},
                                           ScrollCase{35, 1.0f}, ScrollCase{99, 1.0f}, ScrollCase{-4, 0.0f}));

TEST_F(StoryMapTest, EveryLevelUpToTheFurthestIsOpenAndOnlyTheChosenOneIsMarked) {
    h.Storage().SetInt(GameManager::kStoryLevelKey, 12);
    // The chosen level differs from the furthest on purpose. If the map marked the furthest one
    // instead, level 12 would carry the marker and level 5 would not.
    h.Storage().SetInt(GameManager::kStoryNowKey, 5);
    h.Enter();
    for (int level = 0; level <= kLast; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const bool open = level <= 12;
        EXPECT_EQ(h.ChildShown(level, LevelButtonChild::Open), open);
        EXPECT_EQ(h.ChildShown(level, LevelButtonChild::Lock), !open);
        EXPECT_EQ(h.ChildShown(level, LevelButtonChild::Current), level == 5);
    }
}

// `earned` holds key prefixes without their level number, and `lit` has one digit per lit slot, so
// "78" means the first two slots. `name` becomes part of the test's name, so it must be unique and
// free of spaces.
struct StarCase {
    const char* name;
    std::vector<std::string_view> earned;
    std::string lit;
};

class StoryMapStarsTest : public StoryMapTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StoryMapStarsTest, EarnedStarsLightTheSlotsFromTheFirstWhicheverEarnedThem) {
    const StarCase& c = GetParam();
    h.Storage().SetInt(GameManager::kStoryLevelKey, 5);
    for (std::string_view prefix : c.earned) {
        // The key is the prefix followed by the level, such as "HP_80_3". The value stored is 0,
        // so it is the key's presence that earns the star, not its value.
        h.Storage().SetInt(std::string(prefix) + "3", 0);
        // The same keys on a level still locked light nothing there.
        h.Storage().SetInt(std::string(prefix) + "9", 0);
    }
    h.Enter();
    EXPECT_EQ(h.LitStars(3), c.lit);
    // Level 4 is open but has no keys, while level 9 has the keys but lies past the furthest
    // level, 5. Each rules out a different way of lighting stars by mistake.
    EXPECT_EQ(h.LitStars(4), "");
    EXPECT_EQ(h.LitStars(9), "");
}

// The clock alone and health alone both light slot 7, which shows that slots are filled by count
// and not tied to a key. The last case lists all three keys in another order for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoryMapStarsTest,
    ::testing::Values(StarCase{"None", {}, ""}, StarCase{"OnlyTheClock", {"MINUTE3_"}, "7"},
                      StarCase{"OnlyHealth", {"HP_80_"}, "7"},
                      StarCase{"HealthAndNoBooster", {"HP_80_", "USEBOTTERSTORY_"}, "78"},
                      StarCase{"All", {"USEBOTTERSTORY_", "HP_80_", "MINUTE3_"}, "789"}),
    [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

TEST_F(StoryMapTest, AStarEarnedWhileTheMapIsUpShowsTheNextTimeTheMapIsEntered) {
    h.Storage().SetInt(GameManager::kStoryLevelKey, 2);
    h.Enter();
    // The key is written behind the open map's back. The stars stay dark until the map is left for
    // the fighter list and entered again, so they are read on entry and not every frame.
    h.Storage().SetInt("MINUTE3_1", 0);
    EXPECT_EQ(h.LitStars(1), "");
    h.story->ShowListCharacter();
    h.Enter();
    EXPECT_EQ(h.LitStars(1), "7");
}

TEST_F(StoryMapTest, StoredLevelsOutsideTheMapNeitherCrashNorCloseLevelZero) {
    // A level past the end opens everything, and a negative current level matches no button, so no
    // marker is shown at all.
    h.Storage().SetInt(GameManager::kStoryLevelKey, 500);
    h.Storage().SetInt(GameManager::kStoryNowKey, -3);
    h.Enter();
    for (int level = 0; level <= kLast; ++level) {
        EXPECT_TRUE(h.ChildShown(level, LevelButtonChild::Open)) << level;
        EXPECT_FALSE(h.ChildShown(level, LevelButtonChild::Current)) << level;
    }

    h.Storage().SetInt(GameManager::kStoryLevelKey, -7);
    h.Storage().SetInt(GameManager::kStoryNowKey, 0);
    // Called directly, this brings the buttons in line with storage without leaving the map. They
    // were all open from the first half, so level 0 has to be left open by this pass even though
    // -7 is below every level.
    h.Map().CheckLevelCompile();
    EXPECT_TRUE(h.ChildShown(0, LevelButtonChild::Open));
    EXPECT_TRUE(h.ChildShown(0, LevelButtonChild::Current));
}

// For each level, the opponent's index in the fighter table and the AI level that must be stored
// for it.
struct ChooseCase {
    int level;
    int fighter;
    int aiLevel;
};

class StoryMapChooseTest : public StoryMapTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(StoryMapChooseTest, ChoosingALevelStoresItAndShowsItsOpponent) {
    const ChooseCase& c = GetParam();
    h.Storage().SetInt(GameManager::kStoryLevelKey, kLast);
    h.Enter();
    // Starts the match flow on another stage, so the checks below can pass only if choosing a
    // level sets the story stage itself.
    h.Game().map = 2;
    h.Map().ChooseStoryLevel(c.level);

    EXPECT_EQ(h.Storage().GetInt(GameManager::kStoryNowKey, -1), c.level);
    EXPECT_EQ(h.Storage().GetInt(GameManager::kIdAiEnemyKey, -1), c.aiLevel);
    EXPECT_EQ(h.Game().npc, c.fighter);
    EXPECT_EQ(h.Game().map, StoryList::kStoryStage);
    EXPECT_EQ(h.Game().map, 1);

    // The checks after this read what the panel shows, so there is no point in going on if it
    // never opened.
    ASSERT_TRUE(h.PanelShown());
    const ConfigFighterRecord& record = ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(c.fighter));
    EXPECT_EQ(h.Map().NameEnemy->text, record.name);
    // The expected numbers come from the first entry of the fighter's level data, read here
    // independently of the panel. Ki is rounded to a whole number before it is turned into text,
    // while health is printed as it is.
    const std::optional<CharacterInfo> base = CharacterInfo::Load(h.engine->Assets(), record.GetLevelData().front());
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(h.Map().HP->text, std::to_string(base->maxHP));
    EXPECT_EQ(h.Map().KI->text, std::to_string(std::lround(base->maxKI)));
    EXPECT_EQ(h.Map().P1Image->SkinName(), record.skin_name);
    EXPECT_EQ(h.Map().P1Image->Body(), base->body);
    // Nothing was stored as current before the choice, so level 0 held the marker. It must lose it
    // whenever another level is chosen.
    for (int level = 0; level <= kLast; ++level) {
        EXPECT_EQ(h.ChildShown(level, LevelButtonChild::Current), level == c.level) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryMapChooseTest,
                         ::testing::Values(ChooseCase{0, 1, 0}, ChooseCase{7, 13, 2}, ChooseCase{8, 10, 9},
                                           ChooseCase{13, 0, 4}, ChooseCase{17, 23, 9}, ChooseCase{22, 32, 6},
                                           ChooseCase{31, 29, 8}, ChooseCase{33, 31, 8}, ChooseCase{35, 23, 9}));

TEST_F(StoryMapTest, TheLevelTitleNamesTheChapterAndTheBoss) {
    // Titles count from one and restart in each chapter of nine: level 13 is 13 / 9 = 1, hence
    // chapter 2, with remainder 4, hence level 5. A remainder of 8, as for level 26, is the boss
    // and gets no number.
    EXPECT_EQ(StoryList::LevelTitle(0), "CHAPTER 1  \u00B7  LEVEL 1");
    EXPECT_EQ(StoryList::LevelTitle(13), "CHAPTER 2  \u00B7  LEVEL 5");
    EXPECT_EQ(StoryList::LevelTitle(26), "CHAPTER 3  \u00B7  BOSS BATTLE");
    h.Storage().SetInt(GameManager::kStoryLevelKey, kLast);
    h.Enter();
    h.Map().ChooseStoryLevel(35);
    EXPECT_EQ(h.Map().LevelName->text, "CHAPTER 4  \u00B7  BOSS BATTLE");
}

TEST_F(StoryMapTest, EveryChaptersOpponentsAreRealFightersLedByABoss) {
    h.Enter();
    const StoryList& map = h.Map();
    // Both tables are indexed without bounds checks in the loop, so their sizes are asserted
    // first.
    ASSERT_EQ(map.indexList.size(), static_cast<std::size_t>(StoryList::kLevelCount));
    ASSERT_EQ(map.idenemy.size(), static_cast<std::size_t>(StoryList::kLevelCount));
    const auto& roster = ConfigDataManager::configFighter->records;
    std::multiset<int> opponents;
    for (int level = 0; level <= kLast; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int fighter = map.indexList[static_cast<std::size_t>(level)];
        const int ai = map.idenemy[static_cast<std::size_t>(level)];
        // The range is asserted before the index is used on the roster, since a bad entry would
        // otherwise read outside it.
        ASSERT_GE(fighter, 0);
        ASSERT_LT(fighter, static_cast<int>(roster.size()));
        EXPECT_NE(roster[static_cast<std::size_t>(fighter)].price_type, CurrencyType::COMMING_SOON);
        opponents.insert(fighter);
        if (StoryList::IsBossLevel(level)) {
            EXPECT_EQ(ai, 9);
        } else {
            // Chapter c fights at levels 2c + 1 and 2c + 2 (the first chapter eases in from 0).
            const int chapter = StoryList::ChapterOf(level);
            // Chapters count from zero here, so the third one, chapter 2, allows 5 to 6, and the
            // first allows 0 to 2.
            EXPECT_GE(ai, chapter == 0 ? 0 : 2 * chapter + 1);
            EXPECT_LE(ai, 2 * chapter + 2);
        }
    }
    // The multiset keeps repeats, so these counts hold exactly two levels to each of the two
    // fighters who return.
    EXPECT_EQ(opponents.count(13), 2u);
    EXPECT_EQ(opponents.count(23), 2u);
}

TEST_F(StoryMapTest, TappingAnOpenLevelOpensItsOpponentWhileALockedOneIsHeldByItsLock) {
    h.Enter();
    // Hushed first, so that the click heard below has to come from the tap.
    h.Hush();
    h.TapOn(h.Level(0));
    EXPECT_TRUE(h.PanelShown());
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_EQ(h.Game().npc, 1);

    h.TapPanel("CloseButton");
    EXPECT_FALSE(h.PanelShown());

    // 77 is a value no level's AI takes, so finding it unchanged shows that the tap on the locked
    // level stored nothing. The current level is likewise still 0 from the first tap.
    h.Storage().SetInt(GameManager::kIdAiEnemyKey, 77);
    h.TapOn(h.Level(1));
    EXPECT_FALSE(h.PanelShown());
    EXPECT_EQ(h.Storage().GetInt(GameManager::kStoryNowKey, -1), 0);
    EXPECT_EQ(h.Storage().GetInt(GameManager::kIdAiEnemyKey, -1), 77);
}

TEST_F(StoryMapTest, TheOpponentPanelTakesEveryTapWhileItIsUp) {
    h.Storage().SetInt(GameManager::kStoryLevelKey, 3);
    h.Enter();
    h.TapOn(h.Level(0));
    ASSERT_TRUE(h.PanelShown());
    // Level 2 is open with progress at 3, so its own lock cannot be what stops the tap. Only the
    // panel over it can.
    EXPECT_FALSE(h.HitsAt(h.Level(2)));
    EXPECT_FALSE(h.HitsAt(StoryHarness::Find(*h.story->StoryList, "BackButton")->gameObject()));
    EXPECT_FALSE(h.HitsAt(StoryHarness::Find(*h.story->StoryList, "FighterButton")->gameObject()));
}

TEST_F(StoryMapTest, ALevelOutsideTheTableIsLoggedAndChangesNothing) {
    h.Enter();
    // One below the table, one just past its end and one far beyond, so both bounds are tested at
    // their edge.
    for (int level : {-1, StoryList::kLevelCount, 1000}) {
        h.Map().ChooseStoryLevel(level);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no story level " + std::to_string(level)));
    }
    EXPECT_FALSE(h.PanelShown());
    // The key was never there on a fresh install, so this also shows that entering the map does
    // not write it.
    EXPECT_FALSE(h.Storage().HasKey(GameManager::kStoryNowKey));
}

TEST_F(StoryMapTest, TheMapTakesThePlayersLastFighterUnlessItIsLocked) {
    h.Record().lastHeroChoose = 2;
    h.Enter();
    EXPECT_EQ(h.Game().player, 2);

    h.story->ShowListCharacter();
    // A trial in the fighter selection can leave a locked fighter as the last one chosen.
    h.Record().lastHeroChoose = 20;
    h.story->ShowStory();
    // The fallback is fighter 0, and it is written back to the player's record too, so the locked
    // choice is not met again on the next visit.
    EXPECT_EQ(h.Game().player, 0);
    EXPECT_EQ(h.Record().lastHeroChoose, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fighter 20 is not unlocked"));
}

}  // namespace
}  // namespace aura
