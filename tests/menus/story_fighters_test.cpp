// The story's fighter list: the count of unlocked fighters, choosing an unlocked fighter (the match flow,
// the save record, the figure and the stats follow), locked tiles, and a fighter unlocked elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "data/character_info.hpp"
#include "menus/character_item.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "story_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using story_testing::StoryHarness;

// Checks that the fighter list, the match flow and the save record agree on which fighter is
// chosen. Open enters the story, shows the list and settles, so that the loading cover is gone
// before a tile is tapped. A tap on an unlocked tile must then change the game's player, the saved
// last choice, the highlight and the figure together, and a refused choice must leave them alone.
// Tests that need a different starting record change it before calling Open, because the list
// reads it when shown.
class StoryFightersTest : public ::testing::Test {
protected:
    /// The story entered and its fighter list shown and settled.
    LevelStoryController& Open() {
        h.Enter();
        h.story->ShowListCharacter();
        h.Settle();
        return h.Fighters();
    }
    CharacterItem& Tile(int fighter) { return *h.Fighters().fighterList.at(static_cast<std::size_t>(fighter)).Get(); }
    // A tile counts as highlighted when the top colour of its background gradient equals that of
    // its active look.
    bool Highlighted(int fighter) { return Tile(fighter).IMG_BG->gradientTop == Tile(fighter).SPR_ACTIVE.top; }
    const ConfigFighterRecord& Fighter(int fighter) {
        return ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(fighter));
    }

    testing_support::LogCapture log;
    StoryHarness h;
};

TEST_F(StoryFightersTest, TheListCountsTheUnlockedFightersOverEveryRecord) {
    DataManager::I()->AddZeni(1234);
    LevelStoryController& list = Open();
    // The expected total comes from the fighter table, so adding a record does not break this
    // test. Locked fighters get a tile and are counted too.
    const int records = static_cast<int>(ConfigDataManager::configFighter->records.size());
    EXPECT_EQ(static_cast<int>(list.fighterList.size()), records);
    EXPECT_EQ(list.count_Ct, records);
    EXPECT_EQ(list.CTUnlock, 4) << "a fresh install has the four free fighters";
    EXPECT_EQ(list.CountCharacter->text, "4 / " + std::to_string(records));
    EXPECT_EQ(list.zenie->text, "1234");
}

TEST_F(StoryFightersTest, TheListOpensOnThePlayersLastFighter) {
    // The default choice is fighter 0, so a highlight on 3 can come only from the saved record.
    h.Record().lastHeroChoose = 3;
    LevelStoryController& list = Open();
    EXPECT_EQ(list.currentIndex, 3);
    EXPECT_TRUE(Highlighted(3));
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(list.Name_Ct->text, Fighter(3).name);
    EXPECT_EQ(list.P1Image->SkinName(), Fighter(3).skin_name);
}

TEST_F(StoryFightersTest, TappingAnUnlockedFighterMakesItTheStorysFighter) {
    LevelStoryController& list = Open();
    h.Hush();
    h.TapOn(Tile(2).gameObject());
    EXPECT_TRUE(h.Playing(MenuSoundIndex::SELECT_CHARACTER));
    EXPECT_EQ(h.Game().player, 2);
    EXPECT_EQ(h.Record().lastHeroChoose, 2);
    EXPECT_EQ(list.currentIndex, 2);
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(list.Name_Ct->text, Fighter(2).name);
    // The expected stats are loaded from the first entry of the fighter's level data, its base
    // level. KI is rounded to the nearest whole number for the label, so 99.6 would read 100.
    const std::optional<CharacterInfo> base = CharacterInfo::Load(h.engine->Assets(), Fighter(2).GetLevelData().front());
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(list.HP->text, std::to_string(base->maxHP));
    EXPECT_EQ(list.KI->text, std::to_string(std::lround(base->maxKI)));
    EXPECT_EQ(list.P1Image->SkinName(), Fighter(2).skin_name);

    // Back on the map the chosen fighter goes into the story's fights.
    h.Tap(*h.story->SelectCharacter, "BackButton");
    EXPECT_EQ(h.Game().player, 2);
}

TEST_F(StoryFightersTest, ALockedFighterOnlyAnswersWithItsSound) {
    LevelStoryController& list = Open();
    h.Hush();
    // A fresh record unlocks four fighters and 5 is not among them. The tap still lands and plays
    // the selection sound, so the unchanged player, record and highlight show that the choice was
    // refused.
    h.TapOn(Tile(5).gameObject());
    EXPECT_TRUE(h.Playing(MenuSoundIndex::SELECT_CHARACTER));
    EXPECT_EQ(h.Game().player, 0);
    EXPECT_EQ(h.Record().lastHeroChoose, 0);
    EXPECT_EQ(list.currentIndex, 0);
    EXPECT_FALSE(Highlighted(5));
}

TEST_F(StoryFightersTest, AFighterUnlockedElsewhereCountsAndCanBeChosenTheNextTime) {
    LevelStoryController& list = Open();
    h.story->ShowStory();
    // The unlock happens while the list is hidden and goes by the fighter's name. Showing the list
    // again has to recount, from 4 to 5, and make the tile answer to taps.
    DataManager::I()->UnlockNewCharacter(CurrencyType::ZENIE, 0, Fighter(4).name);
    h.story->ShowListCharacter();
    h.Settle();
    EXPECT_EQ(list.CTUnlock, 5);
    EXPECT_EQ(list.CountCharacter->text, "5 / " + std::to_string(list.count_Ct));
    EXPECT_TRUE(Highlighted(0)) << "the chosen fighter stays highlighted across a redraw";
    h.TapOn(Tile(4).gameObject());
    EXPECT_EQ(h.Game().player, 4);
}

TEST_F(StoryFightersTest, AChoiceOutsideTheRosterIsLoggedAndIgnored) {
    LevelStoryController& list = Open();
    // Called directly, since no tile exists to tap for these indexes. Both the one past the end
    // and the negative one must leave fighter 0 chosen.
    list.OnChooseFighter(99);
    list.OnChooseFighter(-1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no tile for fighter 99"));
    EXPECT_EQ(h.Game().player, 0);
    EXPECT_EQ(list.currentIndex, 0);
}

}  // namespace
}  // namespace aura
