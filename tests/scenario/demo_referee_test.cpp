// The demo's referee watching two bare fighters the test moves by hand: what it calls out and when,
// how it counts blows, and how it calls time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/demo_referee.hpp"
#include "fighter/base_character.hpp"
#include "fighter/in_game_gui.hpp"
#include "support/test_engine.hpp"

namespace aura {
namespace {

class DemoRefereeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = testing_support::MakeHeadlessEngine();
        GameObject* hud = engine->CreateGameObject("InGameGUI");
        gui = hud->AddComponent<InGameGUI>();
        GameObject* button = engine->CreateGameObject("PushButton", hud);
        // The button's active flag stands for the beam clash: tests switch it on to begin one and
        // off to end it, so it has to start inactive.
        button->SetActive(false);
        gui->pushBtn = button;
        player = Fighter("Player");
        computer = Fighter("Computer");
        referee = engine->CreateGameObject("DemoReferee")->AddComponent<DemoReferee>();
    }

    BaseCharacter* Fighter(const std::string& name) {
        auto* fighter = engine->CreateGameObject(name)->AddComponent<BaseCharacter>();
        fighter->maxHP = 1000;
        fighter->SetHP(1000);
        // The fighter keeps only a pointer to the fixture's state. The states are declared before
        // the engine and so outlive it and the fighters in it.
        fighter->currentState = &idle;
        return fighter;
    }
    void Watch(double timeLimit = 300.0) {
        referee->Watch(*player, "Ardan", *computer, "Sefa", timeLimit,
                       [this](const std::string& line) { lines.push_back(line); });
    }
    // One step is 1/30 s of fight time, which is how the tests below turn frame counts into the
    // times they expect.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }

    BasicState idle{StateID::IdleStateID};
    BasicState beaming{StateID::UltimateMoveStateID};
    BasicState reeling{StateID::HitHardStateID};
    std::unique_ptr<Engine> engine;
    InGameGUI* gui = nullptr;
    BaseCharacter* player = nullptr;
    BaseCharacter* computer = nullptr;
    DemoReferee* referee = nullptr;
    std::vector<std::string> lines;
};

TEST_F(DemoRefereeTest, CountsOneBlowForEachFrameInWhichTheOtherLostHp) {
    Watch();
    Step();
    computer->SetHP(950);
    Step();
    computer->SetHP(940);
    computer->SetHP(900);  // two blows between two looks are one frame's loss
    Step();
    player->SetHP(990);
    Step();
    player->SetHP(995);  // healing is no blow
    Step();
    // The computer was found lower twice, at 950 and at 900, and the player once, at 990. Blows
    // are counted without being called out, so no lines appear.
    EXPECT_EQ(referee->PlayerCorner().hitsDealt, 2);
    EXPECT_EQ(referee->ComputerCorner().hitsDealt, 1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(DemoRefereeTest, CallsOutTransformationsTheClashAndTheKnockOut) {
    Watch();
    Step(3);
    // Power levels count from 0 here but from 1 in the announcement, so 1 is called out as level
    // 2. This is seen on frame 4, at 4/30 = 0.13 s, printed as 0.1.
    player->currentPowerLevel = 1;
    Step();
    player->currentState = &beaming;
    computer->currentState = &beaming;
    gui->pushBtn.Get()->SetActive(true);
    Step();
    gui->pushBtn.Get()->SetActive(false);
    // The clash ends with the player still in the beam state and the computer knocked out of it,
    // and that difference names the winner.
    computer->currentState = &reeling;
    Step(2);
    computer->currentPowerLevel = 1;
    // The transformation and the knock-out fall in the same frame, the eighth, at 0.27 s. The
    // transformation has to be announced first, so that the knock-out stays the last line.
    computer->SetHP(0);
    Step();
    const std::vector<std::string> expected = {
        "    0.1 s  Ardan transforms to power level 2",
        "    0.2 s  beam clash",
        "    0.2 s  Ardan wins the beam clash",
        "    0.3 s  Sefa transforms to power level 2",
        "    0.3 s  KO: Sefa is down",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(referee->Decided());
    EXPECT_TRUE(referee->PlayerWon());
    EXPECT_NEAR(referee->FightTime(), 8.0 / 30.0, 1e-6);
    Step(5);
    EXPECT_NEAR(referee->FightTime(), 8.0 / 30.0, 1e-6) << "the clock stops at the knock-out";
    EXPECT_EQ(lines.size(), expected.size());
}

TEST_F(DemoRefereeTest, AClashBothBeamsLeaveEndsEven) {
    Watch();
    // Neither fighter is ever put in the beam state, so when the button goes off there is nobody
    // to name as the winner.
    gui->pushBtn.Get()->SetActive(true);
    Step();
    gui->pushBtn.Get()->SetActive(false);
    Step();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("the beam clash ends even"), std::string::npos) << lines[1];
}

TEST_F(DemoRefereeTest, CallsTimeAtTheLimitAndTheDrainIsNoBlow) {
    Watch(0.5);
    // The limit of 0.5 s is 15 frames. After 14 the clock stands at 0.47 s and nothing may have
    // happened yet; the next step reaches the limit.
    Step(14);
    EXPECT_FALSE(referee->TimeCalled());
    EXPECT_FALSE(InGameGUI::EndTIme);
    Step();
    EXPECT_TRUE(referee->TimeCalled());
    EXPECT_TRUE(InGameGUI::EndTIme);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("time is up"), std::string::npos) << lines[0];
    // The test plays the drain by hand. Before time was called, a loss like this would have
    // counted as a blow by the computer.
    player->SetHP(900);
    Step();
    player->SetHP(0);
    Step();
    EXPECT_EQ(referee->ComputerCorner().hitsDealt, 0);
    EXPECT_TRUE(referee->Decided());
    EXPECT_FALSE(referee->PlayerWon());
}

}  // namespace
}  // namespace aura
