/*
 * Steps the computer's idle, flight, teleport, block and charge states a frame at a time and
 * checks speed, timing, KI, effects and animation. The computer decides nothing by itself here, so
 * a test either sets the decision-maker's task and lets Idle act on it, or enters a state directly
 * and steps on. A state that runs to its end returns to Idle and clears the task, and many tests
 * finish on that pair of checks. Values a state reads on entry, such as direction, block time or
 * KI, have to be set before the change of state. The last group runs the same charge and
 * transformation checks on both fighters, the player through scripted input and the computer
 * through a direct change of state.
 */
#include <string>
#include <string_view>
#include <vector>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_charge_energy_state.hpp"
#include "fighter/npc_dash_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_move_state.hpp"
#include "npc_fight_fixture.hpp"
#include "platform/anim/skeleton_animation.hpp"

namespace fighter_testing {
namespace {

using platform::Vec3;

using aura::StateID;
using aura::TaskIndex;
using platform::Vec2;

// The length of one stepped frame. Where tests turn seconds into frames they multiply by 30, so
// the two must stay in agreement.
constexpr float kDt = 1.0f / 30.0f;

/// Both fighters built and started; the computer's record is empty, so it chooses nothing by itself.
class NpcCalm : public NpcFightFixture {
protected:
    // The base fixture has to be set up first, since the fight is built on what it creates.
    void SetUp() override {
        NpcFightFixture::SetUp();
        StartPassiveFight();
    }

    std::string_view Animation(const aura::BaseCharacter& fighter) {
        return fighter.animator->skeleton->AnimationName();
    }
    aura::FighterMoveController2D& NpcMover() { return *npc->moveHandler.Get(); }
    // The fighter's position is the middle of its collider, so standing on the ground puts it half
    // a collider above the ground line.
    float RestHeight() { return map->ground + NpcMover().colliderSize.y / 2.0f; }
    /// Puts a fighter at `position` and lets its mover see where it stands.
    static void PlaceAt(aura::BaseCharacter& fighter, Vec3 position) {
        fighter.transform().SetPosition(position);
        // Without this the mover would keep the grounded state of its former place until its next
        // move, and a test's first frame would take a fighter on the ground for one in the air, or
        // the reverse.
        fighter.moveHandler->UpdateCollisionState();
    }
    int Shown(std::string_view effect) { return aura::FightEffectPool(*engine).SpawnedCount(effect); }
};

// --- idle

TEST_F(NpcCalm, IdleFacesTheOpponentAndLeavesOnlyByTheDecisionMaker) {
    player->transform().SetPosition({300.0f, 0.0f, 0.0f});
    // One second without a task gives Idle ample chance to leave by itself, which it must not do.
    Step(30);
    EXPECT_EQ(npc->currentState, npc->idleState.get()) << "no task, no change";
    EXPECT_TRUE(npc->isFacingRight);

    // Idle asks on its next frame, so a single Step is enough to get from the task to the state.
    ai->currentTask = TaskIndex::WantToChargeEnergy;
    Step();
    EXPECT_EQ(npc->currentState, npc->chargeEnergyState.get());
}

// --- move

struct FlightCase {
    // playerAt matters for two things: which horizontal direction counts as forward, and whether
    // vertical flight approaches the opponent and gets the extra speed.
    const char* name;
    Vec2 direction;
    Vec3 playerAt;  ///< the computer flies at (100, 0)
    Vec2 velocity;  ///< after the first frame
    std::string_view animation;
};

class NpcFlight : public NpcCalm, public ::testing::WithParamInterface<FlightCase> {};

// The first frame eases two thirds of the way to the target speed (150, 100); flying vertically toward
// the opponent adds 50 to the vertical target.
TEST_P(NpcFlight, EasesTowardTheDirectionsSpeed) {
    const FlightCase& c = GetParam();
    player->transform().SetPosition(c.playerAt);
    // The direction is set before entry and is used by the first frame. The decision-maker may
    // change it afterwards, so only one frame is checked.
    npc->moveState->moveDirection = c.direction;
    npc->ChangeState(npc->moveState.get());
    const Vec3 start = npc->transform().Position();
    Step();
    const Vec2 v = npc->moveState->_velocity;
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
    const Vec3 moved = npc->transform().Position() - start;
    // The distance matches the speed after easing, so the state updates its speed first and moves
    // with the new value in the same frame.
    EXPECT_NEAR(moved.x, c.velocity.x * kDt, 1e-3f);
    EXPECT_NEAR(moved.y, c.velocity.y * kDt, 1e-3f);
    EXPECT_EQ(Animation(*npc), c.animation);
}

// Two thirds of the target gives each value: forward 150 becomes 100, up 100 becomes 66.7, and up
// toward the opponent 100 + 50 becomes 100. The diagonal aims at 0.6 * 150 = 90 and 0.8 * 100 =
// 80, which become 60 and 53.3, and its larger vertical part picks the Move_Up animation.
INSTANTIATE_TEST_SUITE_P(
    Directions, NpcFlight,
    ::testing::Values(FlightCase{"Forward", {-1.0f, 0.0f}, {-100.0f, 0.0f, 0.0f}, {-100.0f, 0.0f}, "Move_Forward"},
                      FlightCase{"Back", {1.0f, 0.0f}, {-100.0f, 0.0f, 0.0f}, {100.0f, 0.0f}, "Move_Back"},
                      FlightCase{"UpTowardTheOpponent", {0.0f, 1.0f}, {-100.0f, 100.0f, 0.0f}, {0.0f, 100.0f},
                                 "Move_Up"},
                      FlightCase{"UpAwayFromTheOpponent", {0.0f, 1.0f}, {-100.0f, -50.0f, 0.0f},
                                 {0.0f, 200.0f / 3.0f}, "Move_Up"},
                      FlightCase{"DownInTheAir", {0.0f, -1.0f}, {-100.0f, 0.0f, 0.0f}, {0.0f, -200.0f / 3.0f},
                                 "Move_Down"},
                      FlightCase{"Diagonal", {0.6f, 0.8f}, {-100.0f, -50.0f, 0.0f}, {60.0f, 160.0f / 3.0f},
                                 "Move_Up"}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

TEST_F(NpcCalm, FlightDoesNotTakeOverTheMoversSpeedAndFollowsTheDecisionMaker) {
    // A large speed the other way makes a takeover visible. Easing from 400 toward -150 would give
    // about 33 after one frame, while easing from zero gives the -100 checked below.
    NpcMover().velocity = {400.0f, 0.0f};
    npc->moveState->moveDirection = {-1.0f, 0.0f};
    npc->ChangeState(npc->moveState.get());
    EXPECT_EQ(npc->moveState->_velocity, Vec2{}) << "entry keeps the state's own speed";
    Step();
    EXPECT_NEAR(npc->moveState->_velocity.x, -100.0f, 1e-3f);
    // The player's direction to its opponent, reversed, is the computer's direction to the player.
    const Vec3 op = player->GetOpDirection() * -1.0f;
    EXPECT_NEAR(npc->moveState->moveDirection.x, op.x, 1e-5f) << "the decision-maker keeps it approaching";
    EXPECT_NEAR(npc->moveState->moveDirection.y, op.y, 1e-5f);
}

// nextPuff tells a puff from none: after a puff it is the new interval less the frame just run,
// otherwise it is the starting value.
struct DustCase {
    const char* name;
    Vec2 direction;
    bool grounded;
    std::string_view effect;  ///< empty: none
    float nextPuff;           ///< timeSpamFX after the frame
};

class NpcFlightDust : public NpcCalm, public ::testing::WithParamInterface<DustCase> {};

TEST_P(NpcFlightDust, ForwardDustOrBackSmokeOnlyOnTheGround) {
    const DustCase& c = GetParam();
    const float y = c.grounded ? RestHeight() : 0.0f;
    PlaceAt(*npc, {100.0f, y, 0.0f});
    // Both fighters stand at the same height, so the way to the opponent is purely horizontal and
    // the directions in the table are plainly forward, back or up.
    PlaceAt(*player, {-100.0f, y, 0.0f});
    npc->moveState->timeSpamFX = -1.0f;  // a puff is due
    npc->moveState->moveDirection = c.direction;
    npc->ChangeState(npc->moveState.get());
    Step();
    // Both effects are counted in every row, so a wrong effect, or one too many, fails as surely
    // as a missing one.
    for (std::string_view effect : {"fx_move_dust", "fx_landing_smoke"}) {
        EXPECT_EQ(Shown(effect), effect == c.effect ? 1 : 0) << effect;
    }
    EXPECT_NEAR(npc->moveState->timeSpamFX, c.nextPuff, 1e-5f);
}

// 0.1 s less one frame is about 0.067 and 0.2 s less one frame about 0.167. The rows that stay at
// -1 show that the countdown stands still too when the fighter is in the air or flies straight up.
INSTANTIATE_TEST_SUITE_P(
    Puffs, NpcFlightDust,
    ::testing::Values(DustCase{"Forward", {-1.0f, 0.0f}, true, "fx_move_dust", 0.1f - kDt},
                      DustCase{"Back", {1.0f, 0.0f}, true, "fx_move_dust", 0.2f - kDt},
                      DustCase{"ForwardInTheAir", {-1.0f, 0.0f}, false, "", -1.0f},
                      DustCase{"UpOnTheGround", {0.0f, 1.0f}, true, "", -1.0f}),
    [](const ::testing::TestParamInfo<DustCase>& info) { return std::string(info.param.name); });

TEST_F(NpcCalm, DustPuffsAreSpacedByTheirInterval) {
    PlaceAt(*npc, {100.0f, RestHeight(), 0.0f});
    // The player is 400 away. At no more than 150 a second the computer covers at most 80 in these
    // 16 frames, so it does not arrive and stop in the middle of the count.
    PlaceAt(*player, {-300.0f, RestHeight(), 0.0f});
    npc->moveState->moveDirection = {-1.0f, 0.0f};
    npc->ChangeState(npc->moveState.get());
    std::vector<int> puffFrames;
    float last = npc->moveState->timeSpamFX;
    for (int i = 0; i < 16; ++i) {
        Step();
        // The timer falls between puffs and jumps up when one is made, so a rise marks the frame
        // of a puff.
        if (npc->moveState->timeSpamFX > last) puffFrames.push_back(i);
        last = npc->moveState->timeSpamFX;
    }
    ASSERT_GE(puffFrames.size(), 3u);
    for (std::size_t i = 1; i < puffFrames.size(); ++i) {
        // 0.1 s is three frames; the countdown reaching exactly zero waits one frame more.
        const int gap = puffFrames[i] - puffFrames[i - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << "gap " << gap;
    }
}

TEST_F(NpcCalm, LandingKicksUpDust) {
    // Three units above its resting height the computer needs two frames to land, which lets the
    // test see the frame before the landing as well as the landing itself.
    PlaceAt(*npc, {100.0f, RestHeight() + 3.0f, 0.0f});
    PlaceAt(*player, {-100.0f, RestHeight(), 0.0f});
    npc->moveState->moveDirection = {0.0f, -1.0f};
    npc->ChangeState(npc->moveState.get());
    Step();
    EXPECT_EQ(Shown("fx_jump_dust"), 0) << "still in the air";
    Step();
    // Confirms that this is the landing frame, so the dust below is tied to touching down and not
    // to moving along the ground.
    ASSERT_TRUE(NpcMover().becameGroundedThisFrame());
    EXPECT_EQ(Shown("fx_jump_dust"), 1);
}

TEST_F(NpcCalm, ThePlayersFlightKicksUpTheSameDust) {
    PlaceAt(*player, {-100.0f, RestHeight(), 0.0f});
    PlaceAt(*npc, {100.0f, RestHeight(), 0.0f});
    script.AxisAt(Frame(), "Horizontal", 1.0f);
    Step(3);
    ASSERT_EQ(player->stateID(), StateID::MoveStateID);
    EXPECT_EQ(Shown("fx_move_dust"), 1);
    // The same value as in the computer's forward row: the puff came in the last frame stepped,
    // and the countdown has run for that one frame.
    EXPECT_NEAR(player->moveState->timeSpamFX, 0.1f - kDt, 1e-5f);
}

// --- dash

struct DashCase {
    // The KI is given relative to the cost, so the rows stay valid if the cost in the data
    // changes. Exactly the cost is enough; half a point less is not.
    const char* name;
    bool opponentOpen;
    float kiAboveCost;
    bool allowed;
};

class NpcDashAllowed : public NpcCalm, public ::testing::WithParamInterface<DashCase> {};

TEST_P(NpcDashAllowed, NeedsAnOpenOpponentAndTheKi) {
    const DashCase& c = GetParam();
    player->canBeDashAtk = c.opponentOpen;
    npc->SetKI(npc->dashState->stateData.kiCost + c.kiAboveCost);
    EXPECT_EQ(npc->dashState->CanEnterState(), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, NpcDashAllowed,
                         ::testing::Values(DashCase{"ClosedOpponentWithPlentyOfKi", false, 1000.0f, false},
                                           DashCase{"OpenOpponentShortOfKi", true, -0.5f, false},
                                           DashCase{"OpenOpponentExactKi", true, 0.0f, true}),
                         [](const ::testing::TestParamInfo<DashCase>& info) { return std::string(info.param.name); });

TEST_F(NpcCalm, TheDashStrikesBesideTheOpponentThenEndsTheTask) {
    player->canBeDashAtk = true;
    const aura::DashStateData data = npc->dashState->stateData;
    const float ki = npc->KI();
    ai->currentTask = TaskIndex::WantToAtk;
    npc->ChangeState(npc->dashState.get());
    EXPECT_FLOAT_EQ(npc->KI(), ki - data.kiCost);
    EXPECT_EQ(Animation(*npc), "Teleport");
    // Closing the opponent after the teleport has begun keeps the decision-maker from chaining
    // another at the change time, which would start the state over and delay its end.
    player->canBeDashAtk = false;  // no chained teleport

    while (!npc->dashState->isAtk) Step();
    const Vec3 offset = npc->transform().Position() - player->transform().Position();
    // The computer appears 20 units from the opponent. Depth is left out of the measure.
    EXPECT_NEAR(offset.xy().Length(), 20.0f, 0.5f);
    EXPECT_NE(Animation(*npc), "Teleport");
    int frames = 0;
    // The limit of 60 frames, two seconds, keeps a dash that does not end from hanging the test;
    // the checks below then fail instead.
    while (npc->stateID() == StateID::DashStateID && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    EXPECT_GT(npc->dashState->_runStateTime, data.endTime);
}

TEST_F(NpcCalm, ResetDashTeleportsAgainInPlace) {
    player->canBeDashAtk = true;
    npc->SetKI(50.0f);
    npc->ChangeState(npc->dashState.get());
    // Five frames reach the strike but not yet a chained teleport, which would have taken a third
    // payment from the KI checked below.
    Step(5);
    ASSERT_TRUE(npc->dashState->isAtk);
    // The reset starts the same state again as if newly entered: its clock, strike flag and
    // animation go back to the start and the cost is paid a second time.
    npc->dashState->ResetDash();
    EXPECT_EQ(npc->currentState, npc->dashState.get());
    EXPECT_FLOAT_EQ(npc->dashState->_runStateTime, 0.0f);
    EXPECT_FALSE(npc->dashState->isAtk);
    EXPECT_FLOAT_EQ(npc->KI(), 50.0f - 2.0f * npc->dashState->stateData.kiCost);
    EXPECT_EQ(Animation(*npc), "Teleport");
}

TEST_F(NpcCalm, PastTheChangeTimeTheDecisionMakerChainsTheDash) {
    player->canBeDashAtk = true;
    npc->SetKI(50.0f);
    npc->ChangeState(npc->dashState.get());
    // The first frame whose clock lies past the change time. A change time of 0.5 s, for example,
    // would give 15 + 1 = 16 frames.
    const int toChange = static_cast<int>(npc->dashState->stateData.changeTime * 30.0f) + 1;
    Step(toChange);
    EXPECT_EQ(npc->stateID(), StateID::DashStateID);
    // The state is the same before and after a chain, so the clock has to show it: without a
    // restart it would now be past the change time.
    EXPECT_LT(npc->dashState->_runStateTime, npc->dashState->stateData.changeTime) << "started over";
    EXPECT_FLOAT_EQ(npc->KI(), 50.0f - 2.0f * npc->dashState->stateData.kiCost);
}

// --- block

struct BlockTimeCase {
    // `left` is what remains of an earlier block and may be slightly negative, because the last
    // frame runs past zero.
    float left;
    float asked;
    float after;
};

class NpcBlockTime : public NpcCalm, public ::testing::WithParamInterface<BlockTimeCase> {};

TEST_P(NpcBlockTime, OnlyEverGrows) {
    npc->blockState->blockTime = GetParam().left;
    npc->blockState->SetBlockTime(GetParam().asked);
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Times, NpcBlockTime,
                         ::testing::Values(BlockTimeCase{-0.02f, 1.5f, 1.5f}, BlockTimeCase{1.0f, 0.4f, 1.0f},
                                           BlockTimeCase{0.2f, 0.4f, 0.4f}, BlockTimeCase{0.0f, 0.0f, 0.0f}));

TEST_F(NpcCalm, ABlockLastsItsTimeThenEndsTheTask) {
    npc->blockState->blockTime = -0.02f;  // an earlier block ended
    // The time must be set before entry, as entering does not set one. A state entered with the
    // leftover -0.02 would have no time to run.
    npc->blockState->SetBlockTime(1.5f);
    ai->currentTask = TaskIndex::WantToAtk;
    npc->ChangeState(npc->blockState.get());
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, 1.5f) << "entry does not reset it";
    EXPECT_EQ(Animation(*npc), "Block");
    // 44 frames are about 1.467 s, so one frame of the 1.5 s remains and the block still holds.
    Step(44);
    EXPECT_EQ(npc->stateID(), StateID::BlockStateID);
    npc->blockState->SetBlockTime(0.01f);  // asked for less than is left
    // Three more frames pass the end of the original 1.5 s with room for rounding. Had the short
    // request of 0.01 s been added or had it restarted the time, the test could not tell; that it
    // cannot shorten a block is covered by the table above.
    Step(3);
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
}

TEST_F(NpcCalm, AnAbsorbedHitTurnsTheBlockTowardTheAttackerAndAsksTheDecisionMaker) {
    npc->blockState->SetBlockTime(0.1f);
    npc->ChangeState(npc->blockState.get());
    player->transform().SetPosition({120.0f, 60.0f, 0.0f});  // above and to the right: the body turns
    ai->alertAtkCombo = true;
    // Reporting the hit turns the body and asks the decision-maker in the same call, so no frame
    // is stepped. The 0.1 s set above is below the 0.4 s asked for a combo, and the larger one
    // stays.
    npc->blockState->ReloadState(nullptr);
    EXPECT_GT(npc->bodyTrans->localScale.x, 0.0f) << "mirrored toward the attacker on its right";
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, 0.4f) << "a combo under way extends the block";
}

// --- charge

TEST_F(NpcCalm, ChargingWaitsThenFillsExactlyToTheCapAndEndsTheTask) {
    // The camera rig has to exist before the charge starts, because the charge shakes it once the
    // wait is over.
    aura::CameraFxHandle* camera = aura::CameraFxHandle::CreateRig(*engine);
    camera->SetP(player->transform(), npc->transform());
    const aura::ChargeEnergyData data = npc->currentPowerData().chargeEnergyData;
    npc->SetKI(90.0f);
    ai->currentTask = TaskIndex::WantToChargeEnergy;
    npc->ChangeState(npc->chargeEnergyState.get());
    EXPECT_EQ(Animation(*npc), "buff_power_2_1_2");
    EXPECT_FLOAT_EQ(npc->chargeEnergyState->waitTime, data.waitTime);

    int frames = 0;
    while (!npc->chargeEnergyState->isActiveCharge) {
        Step();
        ++frames;
    }
    // The wait may end a frame early or late through rounding, so the count is accepted within
    // about one frame of the wait time plus one frame.
    EXPECT_NEAR(frames * kDt, data.waitTime + kDt, kDt * 1.01f);
    EXPECT_FLOAT_EQ(npc->KI(), 90.0f) << "no KI during the wait";
    EXPECT_GT(camera->shake->shakeDuration, 0.15f) << "a normal shake, longer than a hit's";
    ASSERT_TRUE(npc->effectSpam->aura);
    const auto* visual = npc->effectSpam->aura->GetComponentInChildren<aura::EffectVisual>(true);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->color, npc->currentPowerData().kiColor);

    Step();
    // The frame that ends the wait gives no KI; the first gain is one frame's share of the
    // recovery speed, in the frame after.
    EXPECT_NEAR(npc->KI(), 90.0f + data.recoverySpd * kDt, 1e-3f);
    // The count goes on from the wait, so the limit of 300 frames, ten seconds, covers the whole
    // charge.
    while (npc->stateID() == StateID::ChargeEnergyStateID && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_EQ(npc->currentState, npc->idleState.get()) << "a full charge ends the task at once";
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    EXPECT_TRUE(npc->IsMaxKi()) << "clamped to exactly the cap";
    EXPECT_FALSE(npc->effectSpam->aura) << "the aura is gone";
}

TEST_F(NpcCalm, FullKiAtTheTopLevelOnlyIdlesAndEndsTheTask) {
    // Two steps up from level 0 reach the top level, 2, where full KI has no further
    // transformation to lead to.
    npc->PowerUpLevel();
    npc->PowerUpLevel();
    ASSERT_TRUE(npc->isMaxPowerLevel());
    npc->SetKI(npc->maxKI);
    ai->currentTask = TaskIndex::WantToTransform;
    npc->ChangeState(npc->chargeEnergyState.get());
    EXPECT_TRUE(npc->chargeEnergyState->isMaxKi);
    EXPECT_EQ(Animation(*npc), "idle_3_1");
    Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(npc->currentPowerLevel, 2);
}

TEST_F(NpcCalm, LeavingTheChargeHidesItsAuras) {
    npc->SetKI(10.0f);
    npc->ChangeState(npc->chargeEnergyState.get());
    // Half a second is enough for the wait to end and the aura to appear; the check that follows
    // makes sure there is something to hide.
    Step(15);
    ASSERT_TRUE(npc->effectSpam->aura);
    npc->ChangeState(npc->idleState.get());
    EXPECT_FALSE(npc->effectSpam->aura);
    EXPECT_TRUE(npc->effectSpam->objectSpawn.empty());
}

// --- both fighters charge and transform alike

enum class Side { Player, Npc };

class CalmBothSides : public NpcCalm, public ::testing::WithParamInterface<Side> {
protected:
    aura::BaseCharacter& Fighter() {
        // The cast gives both branches one common type; without it the two different fighter
        // classes could not stand in the same conditional expression.
        return GetParam() == Side::Player ? static_cast<aura::BaseCharacter&>(*player) : *npc;
    }
    /// Enters the fighter's charge state; the player also holds the button.
    void EnterCharge() {
        if (GetParam() == Side::Player) {
            // The player enters by input, which takes one frame to be read, so it has run that
            // frame when this returns while the computer has run none. Tests that step on
            // afterwards allow a frame or two to spare.
            script.PressAt(Frame(), "CHARGE");
            Step();
        } else {
            npc->ChangeState(npc->chargeEnergyState.get());
        }
        ASSERT_EQ(Fighter().stateID(), StateID::ChargeEnergyStateID);
    }
};

TEST_P(CalmBothSides, FullKiTransformsWithTheNewLevelsAuraAndTheSuperAura) {
    aura::BaseCharacter& f = Fighter();
    // KI must be full before entry, because entering is what decides between a transformation and
    // an ordinary charge.
    f.SetKI(f.maxKI);
    EnterCharge();
    // The level rises on entry, before the transformation has played, so currentPowerData already
    // describes the new level in the lines below.
    EXPECT_EQ(f.currentPowerLevel, 1);
    EXPECT_EQ(Animation(f), "Tranform_1_1");
    ASSERT_TRUE(f.effectSpam->aura_tranform) << "the transformation aura";
    const auto* visual = f.effectSpam->aura_tranform->GetComponentInChildren<aura::EffectVisual>(true);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->color, f.levelPowerInfo[1].kiColor) << "in the new level's colour";
    EXPECT_NE(f.bodyTrans->gameObject().FindChild("fx_super_aura"), nullptr) << "the super aura joins the body";

    // Once the transformation's wait is over the charge aura replaces the transformation's.
    Step(static_cast<int>(f.currentPowerData().chargeEnergyData.tranformTime * 30.0f) + 2);
    EXPECT_FALSE(f.effectSpam->aura_tranform);
    EXPECT_TRUE(f.effectSpam->aura);
}

TEST_P(CalmBothSides, ChargingShowsTheAuraWithItsGroundLightsOnTheGround) {
    aura::BaseCharacter& f = Fighter();
    PlaceAt(f, {f.transform().Position().x, RestHeight(), 0.0f});
    // With so little KI the charge is an ordinary one and is still running when the effects are
    // counted.
    f.SetKI(10.0f);
    EnterCharge();
    Step(static_cast<int>(f.currentPowerData().chargeEnergyData.waitTime * 30.0f) + 2);
    EXPECT_TRUE(f.effectSpam->aura);
    EXPECT_EQ(Shown("fx_charge_ground_1"), 1);
    EXPECT_EQ(Shown("fx_charge_ground_2"), 1);
}

// Running both sides through one set of tests keeps the player's and the computer's charge states
// from drifting apart in their effects.
INSTANTIATE_TEST_SUITE_P(Fighters, CalmBothSides, ::testing::Values(Side::Player, Side::Npc),
                         [](const ::testing::TestParamInfo<Side>& info) {
                             return std::string(info.param == Side::Player ? "Player" : "Npc");
                         });

}  // namespace
}  // namespace fighter_testing
