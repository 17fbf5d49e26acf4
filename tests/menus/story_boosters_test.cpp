// The story's opponent panel: taking and returning boosters, closing and reopening the panel, starting the
// fight, and the pacing of interstitial adverts over the fights started from one panel.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/system/random_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "story_harness.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using story_testing::StoryHarness;

struct SlotCase {
    const char* name;
    BoosterSlot slot;
    const char* stockKey;
    const char* activeKey;
};

constexpr std::array<SlotCase, 3> kSlots{{
    {"Power", BoosterSlot::Power, "boostPower", "UPPOWER"},
    {"Hp", BoosterSlot::Hp, "boostHp", "UPHP"},
    {"Ki", BoosterSlot::Ki, "boostKi", "UPKI"},
}};

class StoryBoostersTest : public ::testing::Test {
protected:
    /// Story entered on a map with levels 0 to 4 open; the opponent panel of level 2 shown.
    void OpenPanel() {
        h.Storage().SetInt(GameManager::kStoryLevelKey, 4);
        h.Enter();
        h.Map().ChooseStoryLevel(2);
        ASSERT_TRUE(h.PanelShown());
    }
    int Stock(const SlotCase& c) { return h.Storage().GetInt(c.stockKey, 0); }
    int Active(const SlotCase& c) { return h.Storage().GetInt(c.activeKey, -99); }
    int Taken(const SlotCase& c) { return DialogEnemyStory::TakenCount(h.Record(), c.slot); }
    std::size_t At(const SlotCase& c) { return static_cast<std::size_t>(c.slot); }
    std::string Label(const SlotCase& c) { return h.Panel().TxTBtn[At(c)]->text; }
    std::string Shown(const SlotCase& c) { return h.Panel().QUANTILY[At(c)]->text; }
    bool IconLit(const SlotCase& c) { return h.Panel().IconBooter[At(c)]->interactable; }
    void TapSlot(const SlotCase& c) { h.TapPanel("Btn_Booter" + std::to_string(static_cast<int>(c.slot))); }
    /// The saved record as the next launch would read it back.
    int StoredTaken(const SlotCase& c) {
        DataManager::I()->Init(nullptr);
        return Taken(c);
    }

    testing_support::LogCapture log;
    StoryHarness h;
};

class StoryBoosterSlotTest : public StoryBoostersTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(StoryBoosterSlotTest, TakingABoosterSpendsItsStockAndPressingAgainGivesItBack) {
    const SlotCase& c = GetParam();
    h.Storage().SetInt(c.stockKey, 2);
    OpenPanel();
    EXPECT_EQ(Shown(c), "2");
    EXPECT_EQ(Label(c), "USE");
    EXPECT_FALSE(IconLit(c));

    h.Hush();
    TapSlot(c);
    EXPECT_TRUE(h.Playing(MenuSoundIndex::CLICK));
    EXPECT_EQ(Stock(c), 1);
    EXPECT_EQ(Taken(c), 1);
    EXPECT_EQ(Active(c), 1);
    EXPECT_EQ(Label(c), "USED");
    EXPECT_EQ(Shown(c), "1");
    EXPECT_TRUE(IconLit(c));
    EXPECT_EQ(StoredTaken(c), 1) << "taking a booster saves the record";

    TapSlot(c);
    EXPECT_EQ(Stock(c), 2);
    EXPECT_EQ(Taken(c), 0);
    EXPECT_EQ(Active(c), 0);
    EXPECT_EQ(Label(c), "USE");
    EXPECT_EQ(Shown(c), "2");
    EXPECT_FALSE(IconLit(c));
    for (const SlotCase& other : kSlots) {
        if (other.slot == c.slot) continue;
        EXPECT_EQ(Taken(other), 0) << other.name;
    }
}

TEST_P(StoryBoosterSlotTest, ABoosterWithNoStockCannotBeTaken) {
    const SlotCase& c = GetParam();
    OpenPanel();
    EXPECT_EQ(Shown(c), "0");
    EXPECT_FALSE(h.Panel().Btn_Booter[At(c)]->interactable);
    TapSlot(c);
    EXPECT_EQ(Stock(c), 0);
    EXPECT_EQ(Taken(c), 0);
    EXPECT_EQ(Label(c), "USE");
}

TEST_P(StoryBoosterSlotTest, ClosingThePanelGivesATakenBoosterBackAndLeavesItInactive) {
    const SlotCase& c = GetParam();
    h.Storage().SetInt(c.stockKey, 1);
    OpenPanel();
    TapSlot(c);
    ASSERT_EQ(Stock(c), 0);
    // The slot stays pressable with its stock at 0, so the booster just taken can be given back.
    EXPECT_TRUE(h.Panel().Btn_Booter[At(c)]->interactable);

    h.TapPanel("CloseButton");
    EXPECT_FALSE(h.PanelShown());
    EXPECT_EQ(Stock(c), 1);
    EXPECT_EQ(Taken(c), 0);
    // A fight started next without any booster screen (training) must not apply it.
    EXPECT_EQ(Active(c), 0);
    EXPECT_EQ(StoredTaken(c), 0);
}

INSTANTIATE_TEST_SUITE_P(Slots, StoryBoosterSlotTest, ::testing::ValuesIn(kSlots),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST_F(StoryBoostersTest, ReopeningThePanelWithoutClosingItClearsWhatWasTakenWithoutGivingItBack) {
    const SlotCase& power = kSlots[0];
    const SlotCase& ki = kSlots[2];
    h.Storage().SetInt(power.stockKey, 2);
    h.Storage().SetInt(ki.stockKey, 1);
    OpenPanel();
    TapSlot(power);
    TapSlot(ki);

    // The map left for the fighter list and entered again hides the panel without its close button; the
    // next level opens it afresh.
    h.story->ShowListCharacter();
    h.story->ShowStory();
    EXPECT_FALSE(h.PanelShown());
    h.Map().ChooseStoryLevel(3);
    EXPECT_EQ(Stock(power), 1);
    EXPECT_EQ(Stock(ki), 0);
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Taken(c), 0);
        EXPECT_EQ(Active(c), 0);
        EXPECT_EQ(Label(c), "USE");
        EXPECT_FALSE(IconLit(c));
    }
    EXPECT_EQ(Shown(power), "1");
    EXPECT_FALSE(h.Panel().Btn_Booter[At(ki)]->interactable);
}

TEST_F(StoryBoostersTest, ClosingWithNothingTakenChangesNoStock) {
    h.Storage().SetInt("boostHp", 3);
    OpenPanel();
    h.TapPanel("CloseButton");
    EXPECT_EQ(h.Storage().GetInt("boostHp", 0), 3);
    EXPECT_FALSE(h.Storage().HasKey("boostPower"));
}

TEST_F(StoryBoostersTest, FightingSpendsTheTakenBoostersAndStartsTheStoryFight) {
    for (const SlotCase& c : kSlots) h.Storage().SetInt(c.stockKey, 2);
    OpenPanel();
    TapSlot(kSlots[0]);
    TapSlot(kSlots[2]);
    h.Game().BoostPower = true;
    h.Game().BoostHp = true;
    h.Hush();

    h.TapPanel("FightButton");
    EXPECT_TRUE(h.Playing(MenuSoundIndex::GO));
    EXPECT_FALSE(h.Game().BoostPower);
    EXPECT_FALSE(h.Game().BoostHp);
    EXPECT_FALSE(h.Game().BoostKi);
    EXPECT_EQ(h.Game().enemyAILv, 1) << "level 2 fights the computer at level 1";
    EXPECT_EQ(h.Game().npc, 4);
    h.Steps(8);
    EXPECT_EQ(h.CurrentView(), ViewIndex::PrepareFightView);

    EXPECT_EQ(Stock(kSlots[0]), 1);
    EXPECT_EQ(Stock(kSlots[1]), 2);
    EXPECT_EQ(Stock(kSlots[2]), 1);
    EXPECT_EQ(Active(kSlots[0]), 1);
    EXPECT_EQ(Active(kSlots[1]), 0);
    EXPECT_EQ(Active(kSlots[2]), 1);
    EXPECT_EQ(Taken(kSlots[0]), 1);
}

TEST_F(StoryBoostersTest, BoosterActionsOutsideTheSixAreLoggedAndIgnored) {
    h.Storage().SetInt("boostPower", 1);
    OpenPanel();
    for (int action : {-1, 6}) {
        h.Panel().temp = action;
        h.Panel().BTN_GetBooter();
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "No booster action " + std::to_string(action)));
    }
    EXPECT_EQ(h.Storage().GetInt("boostPower", 0), 1);
}

// The slot buttons close on an empty stock, but the action itself must refuse too: a stock never goes
// below zero and nothing is counted as taken that was never there.
TEST_F(StoryBoostersTest, TakingWithNoStockOrTwiceAndReturningWhatIsNotTakenChangeNothing) {
    h.Storage().SetInt("boostHp", 1);
    OpenPanel();
    const SlotCase& power = kSlots[0];
    const SlotCase& hp = kSlots[1];
    h.Panel().temp = static_cast<int>(power.slot);  // take power: no stock
    h.Panel().BTN_GetBooter();
    EXPECT_EQ(Stock(power), 0);
    EXPECT_EQ(Taken(power), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "cannot be used"));

    h.Panel().temp = static_cast<int>(hp.slot);  // take HP twice
    h.Panel().BTN_GetBooter();
    h.Panel().BTN_GetBooter();
    EXPECT_EQ(Stock(hp), 0);
    EXPECT_EQ(Taken(hp), 1);

    h.Panel().temp = static_cast<int>(power.slot) + DialogEnemyStory::kSlotCount;  // return power: not taken
    h.Panel().BTN_GetBooter();
    EXPECT_EQ(Stock(power), 0);
    EXPECT_EQ(Taken(power), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "is not in use"));
}

// --- advert pacing

class StoryAdvertsTest : public StoryBoostersTest {
protected:
    /// One fight started from the panel, then the panel closed and a level opened again, as a player
    /// would come back to it. Answers whether the start showed an interstitial.
    bool Fight() {
        const int before = h.Adverts().InterstitialShowCount();
        h.Panel().OnNext();
        const bool shown = h.Adverts().InterstitialShowCount() > before;
        h.Adverts().FinishInterstitial();
        h.Map().CloseDialog();
        h.Map().ChooseStoryLevel(2);
        return shown;
    }
    int Count() { return h.Storage().GetInt(DialogEnemyStory::kAdvertCountKey, -1); }
};

TEST_F(StoryAdvertsTest, TheThirdFightFromOnePanelIsTheFirstThatMayShowAnInterstitial) {
    OpenPanel();
    h.Adverts().SetInterstitialReady(true);
    platform::RandomSource before = h.engine->Random();
    EXPECT_FALSE(Fight());
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Fight());
    EXPECT_EQ(Count(), 3);
    // Neither of the first two drew a chance: the pacing count was not above three.
    platform::RandomSource untouched = before;
    EXPECT_EQ(h.engine->Random().NextUInt64(), untouched.NextUInt64());
    h.engine->Random() = before;

    // From the third fight on, one chance in three each: the draw decides, and a shown advert restarts
    // the pacing.
    bool seen = false;
    for (int fight = 3; fight < 40 && !seen; ++fight) {
        SCOPED_TRACE("fight " + std::to_string(fight));
        const int n = h.Panel().numbershowAds;
        platform::RandomSource probe = h.engine->Random();
        const bool lucky = probe.Range(0, 3) == 1;
        const bool shown = Fight();
        EXPECT_EQ(Count(), n + 1);
        EXPECT_GT(Count(), 3);
        EXPECT_EQ(shown, lucky);
        EXPECT_EQ(h.Panel().numbershowAds, shown ? 0 : n + 2);
        seen = shown;
    }
    EXPECT_TRUE(seen) << "no draw of one in forty fights";
    EXPECT_FALSE(Fight());
    EXPECT_EQ(Count(), 1);
}

TEST_F(StoryAdvertsTest, NoInterstitialShowsWhenNoneIsReady) {
    OpenPanel();
    for (int fight = 0; fight < 12; ++fight) EXPECT_FALSE(Fight());
    EXPECT_EQ(h.Adverts().InterstitialShowCount(), 0);
    EXPECT_EQ(Count(), 23);
}

}  // namespace
}  // namespace aura
