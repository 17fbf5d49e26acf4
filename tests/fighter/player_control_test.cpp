/*
 * Drives a fighter's state machine through scripted input, one frame at a time, and checks which
 * state each frame ends in. The fixture builds and starts the fight and runs one frame before
 * every test; a test then books an axis, tap, press or release for Frame(), the next frame to run,
 * and calls Step() so that the fighter reads it. KI, HP, power level and the opponent's alert list
 * are state that tests set directly to reach a situation quickly. Frames run at 30 a second, which
 * turns times in the level data into step counts.
 */
#include "fight_fixture.hpp"

namespace fighter_testing {
namespace {

using aura::StateID;

class FighterFsm : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        BuildFight();
        StartFight();
        Step();  // the first frame of the fight: the opponent is to the right, the fighter idles
    }
};

TEST_F(FighterFsm, StartsIdleAndAlertsTheOpponentOfEveryChange) {
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    script.AxisAt(Frame(), "Horizontal", 1.0f);
    Step();
    EXPECT_EQ(player->stateID(), StateID::MoveStateID);
    script.AxisAt(Frame(), "Horizontal", 0.0f);
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    // The list is compared whole and in order, so it also shows that the idle state the fight
    // begins in is not reported.
    EXPECT_EQ(opponent->alerts, (std::vector<StateID>{StateID::MoveStateID, StateID::IdleStateID}));
}

TEST_F(FighterFsm, AttackBeatsMovementInTheSameFrame) {
    script.AxisAt(Frame(), "Horizontal", 1.0f);
    script.TapAt(Frame(), "ATK");
    Step();
    EXPECT_EQ(player->currentState, player->atkComboState[0].get());
}

TEST_F(FighterFsm, BlockBeatsChargeAndEveryPress) {
    script.PressAt(Frame(), "BLOCK");
    script.PressAt(Frame(), "CHARGE");
    script.TapAt(Frame(), "ATK");
    Step();
    EXPECT_EQ(player->stateID(), StateID::BlockStateID);
    script.ReleaseAt(Frame(), "BLOCK");
    Step();
    // CHARGE is still held here, yet the frame that ends the block leads to idle and not into a
    // charge.
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(FighterFsm, TeleportNeedsAnOpenOpponentAndKi) {
    script.TapAt(Frame(), "TELEPORT");
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "refused while the opponent is not open";
    Step();  // taps in back-to-back frames would read as one long press

    opponent->canBeDashAtk = true;
    player->SetKI(player->currentPowerData().dashStateData.kiCost - 1.0f);
    script.TapAt(Frame(), "TELEPORT");
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "refused without the KI to pay for it";
    Step();

    const float ki = 50.0f;
    player->SetKI(ki);
    script.TapAt(Frame(), "TELEPORT");
    Step();
    EXPECT_EQ(player->stateID(), StateID::DashStateID);
    EXPECT_FLOAT_EQ(player->KI(), ki - player->currentPowerData().dashStateData.kiCost);
}

TEST_F(FighterFsm, TeleportReappearsTwentyUnitsFromTheOpponentThenIdles) {
    opponent->canBeDashAtk = true;
    script.TapAt(Frame(), "TELEPORT");
    Step();
    const aura::DashStateData data = player->currentPowerData().dashStateData;
    // Seconds become frames at 30 a second, with two more against the truncating cast: an endTime
    // of 0.5 would give 15 + 2 = 17. The loop stops earlier once the state is left.
    const int framesToEnd = static_cast<int>(data.endTime * 30.0f) + 2;
    bool reappeared = false;
    for (int i = 0; i < framesToEnd && player->stateID() == StateID::DashStateID; ++i) {
        Step();
        if (player->dashState->isAtk && !reappeared) {
            reappeared = true;
            const Vec3 offset = player->transform().Position() - opponent->transform().Position();
            EXPECT_NEAR(offset.xy().Length(), 20.0f, 0.5f) << "clamped only by later moves";
        }
    }
    EXPECT_TRUE(reappeared);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(FighterFsm, ADeadFighterRefusesChangesAndAlertsNobody) {
    player->SetHP(0);
    ASSERT_TRUE(player->isDead());
    // SetHP(0) has already moved the fighter into deadState, so the list is emptied to judge the
    // refused change alone.
    opponent->alerts.clear();
    EXPECT_FALSE(player->ChangeState(player->idleState.get()));
    EXPECT_EQ(player->currentState, player->deadState.get());
    EXPECT_TRUE(opponent->alerts.empty());
}

TEST_F(FighterFsm, ChargeRaisesKiToTheCapOnly) {
    player->SetKI(60.0f);
    script.PressAt(Frame(), "CHARGE");
    Step(75);  // the wait, then 40 KI at the level's rate, with room to spare
    EXPECT_EQ(player->stateID(), StateID::ChargeEnergyStateID);
    EXPECT_FLOAT_EQ(player->KI(), player->KiCap());
    EXPECT_EQ(player->currentPowerLevel, 0) << "reaching the cap while charging does not transform";
}

TEST_F(FighterFsm, FullKiChargeTransformsAndReleaseWaitsForTheTransformation) {
    player->SetKI(player->KiCap());
    const int hpBefore = player->HP();
    script.PressAt(Frame(), "CHARGE");
    Step();
    script.ReleaseAt(Frame(), "CHARGE");
    ASSERT_EQ(player->stateID(), StateID::ChargeEnergyStateID);
    EXPECT_EQ(player->currentPowerLevel, 1);
    EXPECT_FLOAT_EQ(player->KI(), 100.0f - 50.0f);
    EXPECT_EQ(player->maxHP, 1196);
    // The power-up adds the rise of the maximum to the current HP: 1196 - 1040 = 156 points.
    EXPECT_EQ(player->HP(), hpBefore + 1196 - 1040);
    Step(10);
    EXPECT_EQ(player->stateID(), StateID::ChargeEnergyStateID) << "released during the transformation wait";
    Step(40);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(FighterFsm, FullKiAtTheTopLevelOnlyIdlesAndCanBeLeft) {
    player->PowerUpLevel();
    player->PowerUpLevel();
    ASSERT_TRUE(player->isMaxPowerLevel());
    player->SetKI(player->KiCap());
    script.PressAt(Frame(), "CHARGE");
    Step();
    EXPECT_EQ(player->stateID(), StateID::ChargeEnergyStateID);
    EXPECT_EQ(player->currentPowerLevel, 2);
    // At the top level there is no transformation to wait for, so the release takes effect in the
    // very next frame; below it the charge holds on for more than ten.
    script.ReleaseAt(Frame(), "CHARGE");
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(FighterFsm, PowerUpAtTheTopLevelChangesNothing) {
    player->PowerUpLevel();
    player->PowerUpLevel();
    const int hp = player->HP();
    player->PowerUpLevel();
    EXPECT_EQ(player->currentPowerLevel, 2);
    EXPECT_EQ(player->HP(), hp);
}

}  // namespace
}  // namespace fighter_testing
