// The continue after a defeat: the player's fighter revives and the whole opening runs again against
// the same computer fighter, which keeps everything it had.
#include <string>

#include "fight_scene_fixture.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/npc_win_state.hpp"

namespace fighter_testing {
namespace {

using aura::GameMode;
using aura::StateID;

// Runs one defeat and revival per game mode, with the opening's length in frames as the parameter
// that sets when control must return. The opponent is first given values a new fighter would be
// unlikely to have, then the player is knocked out, the end sequence is played, and Reborn starts
// the opening again. The checks compare the states just before the hand-over frame with those just
// after it.
struct ContinueCase {
    const char* name;
    GameMode mode;
    int opening;
};

class FightSceneContinue : public FightSceneFixture, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(FightSceneContinue, TheOpeningRunsAgainWithTheSameOpponent) {
    const ContinueCase& c = GetParam();
    match->gameMode = c.mode;
    MakeAiPassive();
    BuildScene();
    StepThroughOpening(c.opening);
    aura::PlayerControl* player = Player();
    aura::NpcControl* npc = Npc();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(npc, nullptr);
    // Power level, health and energy are all changed, so a replaced or reset opponent would show
    // up in the checks at the end.
    npc->PowerUpLevel();
    npc->SetHP(npc->HP() - 100);
    npc->SetKI(12.5f);

    player->SetHP(0);
    EXPECT_EQ(manager->endedWithWin, false);
    EXPECT_EQ(npc->currentState, npc->winState.get());
    Step(7 * kFrameRate);  // the end sequence's close-ups; the continue screen would be up now
    // Sampled after the end sequence and right before the revival, so whatever changed during
    // those seconds does not count as a change made by the continue.
    const int npcHp = npc->HP();
    const float npcKi = npc->KI();

    manager->Reborn();
    EXPECT_FALSE(player->isDead());
    EXPECT_EQ(player->HP(), player->maxHP / 2);
    EXPECT_FALSE(aura::CameraFxHandle::I()->showOnlyP1);
    EXPECT_FALSE(aura::CameraFxHandle::I()->showOnlyP2);

    // The opening's time counts from the call, between two frames.
    bool readyShown = false;
    bool fightShown = false;
    // Runs one frame fewer than the opening lasts, so the last step below is exactly the
    // hand-over: for a length of 5, four steps run here and the fifth gives control. The two flags
    // keep a banner's appearance even after it is hidden again.
    for (int frame = 1; frame < c.opening; ++frame) {
        Step();
        readyShown = readyShown || Hud()->readyImg->activeSelf();
        fightShown = fightShown || Hud()->fightImg->activeSelf();
    }
    EXPECT_TRUE(readyShown && fightShown) << "the banners play again";
    EXPECT_EQ(player->currentState, player->deadState.get()) << "the fighters wait out the banners where they are";
    EXPECT_EQ(npc->currentState, npc->winState.get());
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID) << "the victory pose ends with the hand-over";
    EXPECT_EQ(Npc(), npc) << "the same computer fighter";
    EXPECT_EQ(npc->HP(), npcHp);
    EXPECT_FLOAT_EQ(npc->KI(), npcKi);
    EXPECT_EQ(npc->currentPowerLevel, 1);
    EXPECT_EQ(player->_oppenent.Get(), npc);
}

// The same test runs with both opening lengths, so a hand-over that ignored the mode would come on
// the wrong frame in one of them.
INSTANTIATE_TEST_SUITE_P(Modes, FightSceneContinue,
                         ::testing::Values(ContinueCase{"Versus", GameMode::VERSUS, kVersusOpening},
                                           ContinueCase{"Story", GameMode::ARCADE, kStoryOpening}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighter_testing
