// A fighter's panel: its numbers, the trailing damage bar, the story HP goal and the portrait.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/config_data_manager.hpp"
#include "fighter/hub.hpp"
#include "fighter/hud_fixture.hpp"
#include "fighter/in_game_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite_library.hpp"
#include "platform/ui/text.hpp"
#include "support/log_capture.hpp"

namespace hud_testing {
namespace {

using aura::Hub;
using aura::InGameGUI;

// Calls the setters of the two fighter panels directly and checks both what each panel reports and
// what its widgets show. Each test starts from the HUD built by the fixture; the time-based ones
// then step the engine at 30 frames a second. The HP goal also depends on shared state outside the
// panel: the match result, the PauseTime and star80hp flags and the engine's storage. HudAvatar
// adds a small fighter table for the name and portrait tests.
class HudHub : public HudFixture {
protected:
    Hub& P1() { return *gui->p1Hub.Get(); }
    Hub& P2() { return *gui->p2Hub.Get(); }
    static float Fill(const platform::Ref<platform::Image>& image) { return image.Get()->fillAmount; }
    static const std::string& Words(const platform::Ref<platform::Text>& text) { return text.Get()->text; }
};

TEST_F(HudHub, ManaShowsTheRoundedKiOverTheTruncatedMaximum) {
    struct Case {
        float fraction;
        float maxki;
        const char* shown;
    };
    // The left number is the fraction times the maximum, rounded with ties to even; the right one
    // is the maximum with its decimals cut off. So 0.125 of 20 is 2.5 and shows 2, while a full
    // 99.9 rounds up to 100 above a maximum of 99.
    const Case cases[] = {
        {0.5f, 45.0f, "22/45"},  // 22.5: the half goes to the even 22
        {0.5f, 47.0f, "24/47"},  // 23.5: to the even 24
        {0.125f, 20.0f, "2/20"},
        {0.25f, 100.0f, "25/100"},
        {1.0f, 99.9f, "100/99"},
        {0.0f, 0.0f, "0/0"},
        {std::numeric_limits<float>::quiet_NaN(), 100.0f, "0/100"},  // a maximum of 0 on the fighter's side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        P1().SetMana(c.fraction, c.maxki);
        EXPECT_EQ(P1().KiText(), c.shown);
        EXPECT_EQ(Words(P1().KiTxt), c.shown);
        // NaN never compares equal, not even to itself, so for that case only the text can be
        // checked.
        if (!std::isnan(c.fraction)) {
            EXPECT_FLOAT_EQ(P1().KiFill(), c.fraction);
            EXPECT_FLOAT_EQ(Fill(P1().IMG_KI), c.fraction);
        }
    }
}

TEST_F(HudHub, HpShowsTheNumbersAndKeepsTheShownPercent) {
    struct Case {
        float fraction;
        int maxhp;
        int hp;
        const char* shown;
        int percent;
    };
    // The fractions that end in a tie, 0.125 and 0.375, are exact in binary, so 12.5 and 37.5 are
    // true halves and really test the rounding to even. The text takes the HP number but never
    // goes below 0.
    const Case cases[] = {
        {1.0f, 1040, 1040, "1040/1040", 100},
        {0.5f, 1000, 500, "500/1000", 50},
        {0.125f, 1000, 125, "125/1000", 12},  // 12.5 goes to the even 12
        {0.375f, 1000, 375, "375/1000", 38},  // 37.5 to the even 38
        {0.0f, 1000, -35, "0/1000", 0},       // the killing blow overshoots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        P2().SetHp(c.fraction, c.maxhp, c.hp);
        EXPECT_EQ(P2().HpText(), c.shown);
        EXPECT_EQ(Words(P2().HpTxt), c.shown);
        EXPECT_EQ(P2().hptemp, c.percent);
        EXPECT_FLOAT_EQ(P2().HpFill(), c.fraction);
        EXPECT_FLOAT_EQ(Fill(P2().IMG_HP), c.fraction);
    }
}

TEST_F(HudHub, TheTrailingBarHoldsThenShrinksAndRestartsFromTheHpLastShown) {
    Hub& hub = P1();
    hub.SetHp(1.0f, 1000, 1000);
    Step(30);
    hub.SetHp(0.6f, 1000, 600);
    EXPECT_FLOAT_EQ(hub.DelayHpFill(), 1.0f);
    EXPECT_FLOAT_EQ(Fill(hub.IMG_DELAYHP), 1.0f);

    Step(10);
    hub.SetHp(0.4f, 1000, 400);
    EXPECT_FLOAT_EQ(hub.DelayHpFill(), 1.0f) << "a second blow inside the hold adds to the same trail";
    // This is 33 frames after the first blow, past the 24 frames that 0.8 s takes, but only 23
    // after the second. A full trail here proves that the second blow started the hold again.
    Step(23);
    EXPECT_FLOAT_EQ(hub.DelayHpFill(), 1.0f) << "held for 0.8 s after the last blow";
    // Now 50 frames have passed since the second blow. With the hold ending in the 24th, about 27
    // frames of shrinking remain, which puts the trail near 0.973; the bounds of 25 and 28 steps
    // leave room for rounding.
    Step(27);
    const float shrinking = hub.DelayHpFill();
    // The hold ends in the 24th frame after the blow, give or take the rounding of the frame times.
    EXPECT_LE(shrinking, 1.0f - 25 * Hub::kDelayShrinkPerFrame);
    EXPECT_GE(shrinking, 1.0f - 28 * Hub::kDelayShrinkPerFrame) << "a thousandth of the bar a frame";
    EXPECT_FLOAT_EQ(Fill(hub.IMG_DELAYHP), shrinking);

    // The trail drops from about 0.973 straight to 0.4, the fraction of the previous SetHp call,
    // and not to the new 0.3.
    hub.SetHp(0.3f, 1000, 300);
    EXPECT_FLOAT_EQ(hub.DelayHpFill(), 0.4f) << "a blow while the trail shrinks restarts it from the HP shown";

    hub.SetHp(0.8f, 1000, 800);
    EXPECT_FLOAT_EQ(hub.DelayHpFill(), 0.4f) << "a heal leaves the trail behind the bar";
    // 30 frames outlast the 24-frame hold by only a few. Steps of a thousandth could not cover the
    // way from 0.4 to 0.8 in that time, so the trail has to jump to the bar.
    Step(30);
    EXPECT_FLOAT_EQ(hub.DelayHpFill(), 0.8f) << "after its hold the trail catches up with a healed bar";
}

TEST_F(HudHub, ThePlayersPanelEarnsTheHpGoalOfAStoryWinFromSeventyPercent) {
    struct Case {
        const char* name;
        bool player;
        aura::GameMode mode;
        bool won;
        bool decided;
        int hp;  // of 1040
        bool earned;
    };
    // 728 of 1040 is exactly 70 percent and 718 is just over 69, so the first two rows sit on
    // either side of the limit. Each later row that earns nothing has full HP and breaks one other
    // condition.
    const Case cases[] = {
        {"exactly 70 percent", true, aura::GameMode::ARCADE, true, true, 728, true},
        {"69 percent", true, aura::GameMode::ARCADE, true, true, 718, false},
        {"full HP", true, aura::GameMode::ARCADE, true, true, 1040, true},
        {"versus", true, aura::GameMode::VERSUS, true, true, 1040, false},
        {"a lost fight", true, aura::GameMode::ARCADE, false, true, 1040, false},
        {"fight not decided", true, aura::GameMode::ARCADE, true, false, 1040, false},
        {"the computer's panel", false, aura::GameMode::ARCADE, true, true, 1040, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps an entry earned by one row from being found by the
        // next, which may expect no key at all.
        Build();
        match->gameMode = c.mode;
        match->isWin = c.won;
        Hub& hub = c.player ? P1() : P2();
        hub.SetHp(static_cast<float>(c.hp) / 1040.0f, 1040, c.hp);
        InGameGUI::PauseTime = c.decided;
        Step();
        const std::string key = StoryKey(Hub::kHpGoalKeyPrefix);
        EXPECT_EQ(*aura::InGameManager::star80hp, c.earned);
        EXPECT_EQ(Storage().HasKey(key), c.earned);
        if (c.earned) {
            // An earned goal is stored as 0, so the default of -1 tells a stored entry from a
            // missing one.
            EXPECT_EQ(Storage().GetInt(key, -1), 0);
        }
    }
}

TEST_F(HudHub, AnEarnedHpGoalKeepsItsEntry) {
    const std::string key = StoryKey(Hub::kHpGoalKeyPrefix);
    // A newly earned goal would store 0, so starting from 4 makes an overwrite visible. The three
    // frames below give the panel repeated chances to write.
    Storage().SetInt(key, 4);
    match->isWin = true;
    P1().SetHp(1.0f, 1040, 1040);
    InGameGUI::PauseTime = true;
    Step(3);
    EXPECT_TRUE(*aura::InGameManager::star80hp);
    EXPECT_EQ(Storage().GetInt(key, -1), 4);
}

TEST_F(HudHub, ShowingAPanelClearsTheHpGoalAndHidingItReleasesTheTimer) {
    // Both flags start out true so that each step shows which one it clears: hiding resets
    // PauseTime and leaves star80hp alone, and showing again resets star80hp.
    aura::InGameManager::star80hp = true;
    InGameGUI::PauseTime = true;
    GameObject& panel = P1().gameObject();
    panel.SetActive(false);
    EXPECT_FALSE(*InGameGUI::PauseTime);
    EXPECT_TRUE(*aura::InGameManager::star80hp);
    panel.SetActive(true);
    EXPECT_FALSE(*aura::InGameManager::star80hp);
}

class HudAvatar : public HudHub {
protected:
    void SetUp() override {
        HudHub::SetUp();
        auto roster = std::make_shared<aura::ConfigFighter>();
        // The order gives the indices the tests pass to SetAvatar: Ardan is 0 and Sefa is 1. The
        // image name is also the last part of the portrait's sprite path.
        for (const char* name : {"Ardan", "Sefa"}) {
            aura::ConfigFighterRecord record;
            record.name = name;
            record.image = name;
            roster->records.push_back(record);
        }
        aura::ConfigDataManager::configFighter.Set(std::move(roster));
    }
    static void Grey(platform::SpriteLibrary& sprites, const std::string& path) {
        // The generator returns four bytes a pixel, 16 for this 2 x 2 picture, all 128. The tests
        // check only which sprite is used, not its pixels.
        sprites.Register(path, {2, 2, [](int w, int h) { return std::vector<std::uint8_t>(w * h * 4, 128); }, {}});
    }
};

TEST_F(HudAvatar, WithoutAPictureTheFighterGetsANamedMonogramAndNothingIsLogged) {
    testing_support::LogCapture log;
    P2().SetAvatar("Sefa", 1);
    EXPECT_EQ(P2().NameText(), "Sefa");
    EXPECT_EQ(Words(P2().Name_Chrt), "Sefa");
    const platform::Text* monogram = P2().avatarMonogram.Get();
    EXPECT_EQ(monogram->text, "S");
    EXPECT_TRUE(monogram->gameObject().activeSelf());
    const platform::Image* portrait = P2().IMG_AVATAR.Get();
    EXPECT_TRUE(portrait->sprite.IsEmpty());
    EXPECT_TRUE(portrait->gradient) << "the monogram sits on a coloured disc";
    EXPECT_EQ(log.Count(platform::LogLevel::Error) + log.Count(platform::LogLevel::Warning), 0);

    P1().SetAvatar("Sefa", 1);
    EXPECT_EQ(P1().IMG_AVATAR.Get()->gradientTop, portrait->gradientTop) << "a fighter keeps its colour";
}

TEST_F(HudAvatar, APictureOfTheFighterReplacesTheMonogram) {
    Grey(engine->Sprites(), "UI/MenuAvatar/Ardan");
    P1().SetAvatar("Ardan", 0);
    const platform::Image* portrait = P1().IMG_AVATAR.Get();
    EXPECT_EQ(portrait->sprite.name(), "UI/MenuAvatar/Ardan");
    EXPECT_FALSE(portrait->gradient);
    EXPECT_FALSE(P1().avatarMonogram.Get()->gameObject().activeSelf());
    EXPECT_EQ(P1().NameText(), "Ardan");

    Grey(engine->Sprites(), "Test/Other");
    P1().SetAvatar(engine->Sprites().Get("Test/Other"));
    EXPECT_EQ(portrait->sprite.name(), "Test/Other");
}

TEST_F(HudAvatar, AFighterMissingFromTheTableIsLoggedAndTheNameStays) {
    // A known name is set first, so the check at the end can tell that the failed call left it in
    // place. Index 9 lies beyond the two records.
    P1().SetAvatar("Ardan", 0);
    testing_support::LogCapture log;
    P1().SetAvatar("Nobody", 9);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "9"));
    EXPECT_EQ(P1().NameText(), "Ardan");
}

}  // namespace
}  // namespace hud_testing
