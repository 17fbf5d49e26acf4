// The computer's attack states against the real player's fighter, with scripted chance rolls: when a combo
// step asks what follows and what its answers do, the KI a step gives back, the KI blast that repeats
// itself, the strong dash's timing from its connection, the teleport chain at a charging player, and the
// beam's charge-up, struggle and clean-up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/npc_atk_combo_state.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_dash_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_move_state.hpp"
#include "fighter/npc_normal_move_state.hpp"
#include "fighter/npc_super_move_state.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "npc_attack_fixture.hpp"
#include "platform/system/haptics.hpp"
#include "save/data_manager.hpp"

namespace fighter_testing {
namespace {

using aura::StateID;
using aura::TaskIndex;
using fighter_testing::PrintTo;

/// Far enough that no lunge or dash of the computer reaches the player.
constexpr float kOutOfReach = 400.0f;

// The tests built on this put the computer where its attacks cannot connect and feed each hit's
// outcome by hand through ReloadState. A test therefore chooses landed, blocked or missed itself
// instead of depending on collision and animation timing.
class NpcAttack : public NpcAttackFixture {
protected:
    /// Builds and starts the fight with a passive record and the computer out of the player's reach.
    void Start() {
        // The fight has to exist before the record is made passive and the computer is moved.
        // Tests call Start first and then set single rates on ai->aiParam, so that everything else
        // in the record stays passive.
        BuildFight();
        StartFight();
        MakeAiPassive();
        PlaceAt(kOutOfReach);
        // An empty script still counts rolls in rollsDrawn. A chance succeeds when the roll is
        // below the rate, as the last-step cases show with 49 and 50 against 50. Rates of 0 and
        // 100 therefore give the same answer whatever is drawn, and most tests need no numbers of
        // their own.
        ScriptCountedRolls({});
    }

    // The cast to a reference throws std::bad_cast if the slot holds another kind of state, so a
    // wrongly built combo fails at once. The index itself is not checked; the tests use 0 to 3.
    aura::NPCAtkComboState& Combo(int i) {
        return dynamic_cast<aura::NPCAtkComboState&>(*npc->atkComboState[static_cast<std::size_t>(i)]);
    }

    /// Enters combo step `i` with its hit `landed`, `blocked` or neither, and steps until it has asked
    /// the decision-maker.
    void AskStep(int i, bool landed, bool blocked) {
        // Entering by ChangeState bypasses the decision-maker, so the task it would have set is
        // given here. The tests later check whether the step kept, replaced or cleared it.
        ai->currentTask = TaskIndex::WantToAtk;
        npc->ChangeState(&Combo(i));
        // A miss is the absence of any ReloadState, not a call with both flags false.
        if (landed || blocked) {
            const aura::AtkReloadParam hit(landed, blocked);
            Combo(i).ReloadState(&hit);
        }
        // The step's own flag is read before the state is checked. A landed step may ask and jump
        // to the next one within a single frame; the loop then ends on the flag and the state
        // check is not reached. Leaving the step without having asked fails the check, and so does
        // waiting 100 frames.
        for (int guard = 0; !Combo(i).isAiThinking; ++guard) {
            ASSERT_LT(guard, 100);
            ASSERT_EQ(npc->currentState, &Combo(i));
            Step();
        }
    }
};

// --- the combo

TEST_F(NpcAttack, AStepAsksOnceOnTheFirstFrameAfterItsChangeTime) {
    Start();
    // With a rate of 0 the roll is made but cannot break the combo off, so the single roll counted
    // below belongs to a follow-up.
    ai->aiParam.stop_atk_rate = 0;
    aura::NPCAtkComboState& first = Combo(0);
    ai->currentTask = TaskIndex::WantToAtk;
    npc->ChangeState(&first);
    EXPECT_EQ(Animation(), "Atk_Combo_0");
    EXPECT_FALSE(first.isAiThinking);
    // The roll count is checked before every Step, so the first roll must fall in the very frame
    // that sets isAiThinking.
    while (!first.isAiThinking) {
        ASSERT_EQ(rollsDrawn, 0) << "asked before the change time";
        Step();
    }
    EXPECT_GT(first._runStateTime, first.stateData.changeTime);
    // One frame earlier the clock had not passed the change time. Together with the line above
    // this pins the question to one exact frame.
    EXPECT_LE(first._runStateTime - Dt(), first.stateData.changeTime) << "the first frame past it";
    EXPECT_EQ(rollsDrawn, 1) << "the missed step rolled for breaking off";
    EXPECT_TRUE(ai->isChangingState) << "the follow-up is delayed";
    Step();
    EXPECT_EQ(npc->currentState, &first) << "the step keeps its own timing meanwhile";
    EXPECT_EQ(rollsDrawn, 1) << "asked once per run";
}

// NextAtOnce means the next step is already running when AskStep returns. NextDelayed leaves the
// asking step running for some frames more, and Idle means the combo was given up.
enum class After { NextAtOnce, NextDelayed, Idle };

// delayFrames is read for NextDelayed alone and is 0 in the other rows. The task is the one
// expected after the change of state, which shows whether the combo goes on, turns into a strong
// attack or is finished.
struct StepCase {
    const char* name;
    bool landed;
    bool blocked;
    int counter_block_rate;
    int stop_atk_rate;
    After after;
    int delayFrames;
    TaskIndex task;
};

// Each outcome is one test that runs through three combo steps, so a rule that holds for the first
// step but not for a later one still fails, and SCOPED_TRACE names the step.
class NpcAttackStep : public NpcAttack, public ::testing::WithParamInterface<StepCase> {};

TEST_P(NpcAttackStep, TheAnswerFollowsTheStepsOutcome) {
    const StepCase& c = GetParam();
    Start();
    ai->aiParam.counter_block_rate = c.counter_block_rate;
    ai->aiParam.stop_atk_rate = c.stop_atk_rate;
    // Three rounds cover steps 0, 1 and 2, because each expects a successor at i + 1. Step 3 is
    // the last of the combo and has different rules, tested further down.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        AskStep(i, c.landed, c.blocked);
        switch (c.after) {
            case After::NextAtOnce:
                EXPECT_EQ(npc->currentState, &Combo(i + 1));
                break;
            case After::NextDelayed:
                EXPECT_EQ(FramesWhileIn(&Combo(i)), c.delayFrames);
                EXPECT_EQ(npc->currentState, &Combo(i + 1));
                break;
            case After::Idle:
                EXPECT_EQ(npc->currentState, npc->idleState.get());
                break;
        }
        EXPECT_EQ(ai->currentTask, c.task);
        // Going back to Idle makes each round enter its step afresh from the same state. Without
        // it the next round would start inside the combo step that this one had just reached.
        npc->ChangeState(npc->idleState.get());
    }
}

// Each row sets the rate that should not matter against the expected result. A blocked step that
// follows up has counter_block_rate 0 but stop_atk_rate 100, so reading the wrong rate would break
// it off. The landed row has both at 100 and still goes on, since neither applies to a landed hit.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NpcAttackStep,
    ::testing::Values(StepCase{"Landed", true, false, 100, 100, After::NextAtOnce, 0, TaskIndex::WantToAtk},
                      StepCase{"BlockedFollowsUpAfterAFifthOfATenth", false, true, 0, 100, After::NextDelayed, 2,
                               TaskIndex::WantToAtk},
                      StepCase{"BlockedBreaksOffIntoAStrongAttack", false, true, 100, 0, After::Idle, 0,
                               TaskIndex::WantToStrongAtk},
                      StepCase{"MissedFollowsUpAfterATenth", false, false, 100, 0, After::NextDelayed, 3,
                               TaskIndex::WantToAtk},
                      StepCase{"MissedBreaksOff", false, false, 0, 100, After::Idle, 0, TaskIndex::None}),
    CaseName());

// `from` is the state one frame after the combo was given up. In range the computer waits in Idle;
// out of range it first has to fly closer in Move.
struct BreakOffCase {
    const char* name;
    float distance;
    StateID from;
};

class NpcAttackBreakOff : public NpcAttack, public ::testing::WithParamInterface<BreakOffCase> {};

// A blocked first step turns into a strong attack from Idle: after the action delay when in range.
TEST_P(NpcAttackBreakOff, ABlockedFirstStepTurnsIntoAStrongAttack) {
    const BreakOffCase& c = GetParam();
    Start();
    ai->aiParam.counter_block_rate = 100;
    ai->aiParam.strong_atk_range = 100.0f;
    ai->aiParam.action_delay = 0.1f;
    // This replaces the distance chosen by Start. With strong_atk_range at 100, the distance 90 is
    // inside and 160 outside.
    PlaceAt(c.distance);
    AskStep(0, false, true);
    ASSERT_EQ(npc->currentState, npc->idleState.get());
    ASSERT_EQ(ai->currentTask, TaskIndex::WantToStrongAtk);
    // Breaking off only leaves the new task behind in Idle. It takes this further frame for Idle
    // to ask the decision-maker, which then acts on the task.
    Step();
    EXPECT_EQ(npc->stateID(), c.from);
    if (c.from == StateID::IdleStateID) {
        EXPECT_TRUE(ai->isChangingState);
        EXPECT_EQ(FramesWhileIn(npc->idleState.get()), 3) << "the action delay of 0.1 s";
    } else {
        // How long the approach takes is left open; what counts is that the flight ends in the
        // strong attack.
        FramesWhileIn(npc->moveState.get());
    }
    EXPECT_EQ(npc->currentState, npc->superMoveState.get());
}

INSTANTIATE_TEST_SUITE_P(Ranges, NpcAttackBreakOff,
                         ::testing::Values(BreakOffCase{"InStrongRange", 90.0f, StateID::IdleStateID},
                                           BreakOffCase{"OutOfStrongRange", 160.0f, StateID::MoveStateID}),
                         CaseName());

TEST_F(NpcAttack, AFollowUpOutlastingTheStepStartsFromIdle) {
    Start();
    aura::NPCAtkComboState& first = Combo(0);
    // The step asks at most one frame, about 0.033 s, after the change time and then ends 0.04 s
    // after it. The follow-up of a missed step comes three frames after asking, so the step is
    // over before the follow-up is due.
    first.stateData.endTime = first.stateData.changeTime + 0.04f;
    AskStep(0, false, false);
    ASSERT_TRUE(ai->isChangingState);
    FramesWhileIn(&first);
    EXPECT_EQ(npc->currentState, npc->idleState.get()) << "the step ended before the follow-up";
    EXPECT_TRUE(ai->isChangingState) << "the idle question waits";
    FramesWhileIn(npc->idleState.get(), 5);
    EXPECT_EQ(npc->currentState, &Combo(1));
    // Still one roll: while the follow-up is pending, Idle asks nothing new, so the waiting change
    // is neither replaced nor rolled for a second time.
    EXPECT_EQ(rollsDrawn, 1);
}

TEST_F(NpcAttack, AHitReactionCancelsADelayedFollowUp) {
    Start();
    AskStep(0, false, false);
    ASSERT_TRUE(ai->isChangingState);
    // The hit is taken from the player's own attack data and applied directly, so the reaction
    // does not depend on the two fighters being near each other.
    const aura::HitData* hit = player->GetHitData(aura::HitDataIndexName::ATK_COMBO_1);
    ASSERT_NE(hit, nullptr);
    npc->OnGetHit(*hit, npc->transform().Position());
    ASSERT_EQ(npc->stateID(), StateID::HitNormalStateID);
    EXPECT_FALSE(ai->isChangingState);
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    // Thirty frames are one second, ten times the follow-up's delay of three frames. A follow-up
    // that had survived the hit would show up as a combo step within this time.
    for (int i = 0; i < 30; ++i) {
        Step();
        ASSERT_NE(npc->stateID(), StateID::AtkComboStateID) << "frame " << i;
    }
}

// `landed` and `playerOpen` are the two conditions for the teleport and `draw` is its chance. Each
// failing row breaks just one of the three, so each condition is shown to be needed by itself.
struct LastStepCase {
    const char* name;
    bool landed;
    bool playerOpen;
    /// The roll for the teleport's chance of 50 %; any later roll would succeed.
    int draw;
    bool teleports;
};

class NpcAttackLastStep : public NpcAttack, public ::testing::WithParamInterface<LastStepCase> {};

TEST_P(NpcAttackLastStep, TheTaskIsEmptyAfterTheFourthStepUnlessItTeleports) {
    const LastStepCase& c = GetParam();
    Start();
    ai->aiParam.dash_atk_combo_rate = 50;
    player->canBeDashAtk = c.playerOpen;
    // The zeros after the first draw would all pass a 50 % chance. If the step asked again on a
    // later frame, the computer would teleport after all and the rows that expect Idle would fail.
    ScriptCountedRolls({c.draw, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    AskStep(3, c.landed, false);
    if (c.teleports) {
        EXPECT_TRUE(ai->isChangingState);
        EXPECT_EQ(FramesWhileIn(&Combo(3)), 6) << "the teleport follows 0.2 s later";
        EXPECT_EQ(npc->currentState, npc->dashState.get());
    } else {
        EXPECT_EQ(ai->currentTask, TaskIndex::None);
        EXPECT_FALSE(ai->isChangingState);
        EXPECT_EQ(npc->currentState, &Combo(3)) << "the step runs to its end";
        FramesWhileIn(&Combo(3));
        EXPECT_EQ(npc->currentState, npc->idleState.get()) << "asked once: no second chance to teleport";
    }
    // At most one, because a row may be decided before the chance is rolled; a second question
    // would push the count to 2.
    EXPECT_LE(rollsDrawn, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NpcAttackLastStep,
                         ::testing::Values(LastStepCase{"LandedOnAnOpenPlayer", true, true, 49, true},
                                           LastStepCase{"LandedWithoutTheChance", true, true, 50, false},
                                           LastStepCase{"LandedOnAClosedPlayer", true, false, 0, false},
                                           LastStepCase{"Missed", false, true, 0, false}),
                         CaseName());

struct KiReturnCase {
    const char* name;
    bool landed;
    bool blocked;
    float kiBefore;
    float kiAfter;
};

class NpcAttackKiReturn : public NpcAttack, public ::testing::WithParamInterface<KiReturnCase> {};

TEST_P(NpcAttackKiReturn, ALandedStepGivesFiveKiBelowTheMaximum) {
    const KiReturnCase& c = GetParam();
    Start();
    npc->ChangeState(&Combo(1));
    // KI is set after entry and no frame is stepped before it is read, so neither entering the
    // step nor any change over time can blur the five points.
    npc->SetKI(c.kiBefore);
    const aura::AtkReloadParam hit(c.landed, c.blocked);
    Combo(1).ReloadState(&hit);
    // The step is left before KI is read, so the result covers both the hit report and the exit.
    npc->ChangeState(npc->idleState.get());
    EXPECT_FLOAT_EQ(npc->KI(), c.kiAfter);
}

// Ardan's first level has a maxKI of 100.
INSTANTIATE_TEST_SUITE_P(Cases, NpcAttackKiReturn,
                         ::testing::Values(KiReturnCase{"Landed", true, false, 40.0f, 45.0f},
                                           KiReturnCase{"LandedJustBelowTheMaximum", true, false, 99.0f, 104.0f},
                                           KiReturnCase{"LandedAtTheMaximum", true, false, 100.0f, 100.0f},
                                           KiReturnCase{"Blocked", false, true, 40.0f, 40.0f},
                                           KiReturnCase{"Missed", false, false, 40.0f, 40.0f}),
                         CaseName());

TEST_F(NpcAttack, ALandedStepStopsItsLunge) {
    Start();
    npc->ChangeState(&Combo(0));
    Step();
    const float lunging = npc->transform().Position().x;
    // The computer started kOutOfReach to the right of the player, so any smaller x means that it
    // has moved toward the player.
    EXPECT_LT(lunging, player->transform().Position().x + kOutOfReach) << "it lunges toward the player";
    const aura::AtkReloadParam hit(true, false);
    Combo(0).ReloadState(&hit);
    // Three frames with an unchanged x show that the lunge's speed is gone, not merely reduced.
    Step(3);
    EXPECT_FLOAT_EQ(npc->transform().Position().x, lunging);
}

// --- the KI blast

TEST_F(NpcAttack, TheBlastRepeatsWithSixtyPercentAlternatingHands) {
    Start();
    aura::NPCNormalMoveState& blast = *npc->normalMoveState;
    const float cost = blast.stateData.kiCost;
    int launched = 0;
    // Replacing the launch hook with a counter counts each shot as it leaves and puts no
    // projectile into the fight.
    blast.startSkill = [&launched](GameObject&, aura::BaseCharacter&) { ++launched; };
    npc->SetKI(50.0f);
    ai->currentTask = TaskIndex::WantToNormalMove;
    // Rolls 0 and 59 are below 60 and repeat the blast, and 60 is not. That makes three blasts:
    // the first entry and two repeats.
    ScriptCountedRolls({0, 59, 60});

    npc->ChangeState(&blast);
    std::vector<std::string> hands{std::string(Animation())};
    float previous = blast._runStateTime;
    while (npc->currentState == &blast) {
        ASSERT_LT(hands.size(), 10u);
        Step();
        // A repeat enters the same state object again, so currentState does not show it. The
        // state's clock jumping back does, and that is the moment to read the new hand's
        // animation.
        if (npc->currentState == &blast && blast._runStateTime < previous) hands.emplace_back(Animation());
        previous = blast._runStateTime;
    }

    EXPECT_EQ(hands, (std::vector<std::string>{"Normal_Skill_1", "Normal_Skill_0", "Normal_Skill_1"}));
    EXPECT_EQ(launched, 3);
    EXPECT_FLOAT_EQ(npc->KI(), 50.0f - 3.0f * cost) << "each blast pays";
    EXPECT_EQ(rollsDrawn, 3) << "a roll of 60 ends the run";
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::None);

    // The run went 1, 0, 1, and leaving switched the hand once more, so the next run begins with
    // 0. The hand belongs to the state object and is not reset on entry.
    npc->ChangeState(&blast);
    EXPECT_EQ(Animation(), "Normal_Skill_0") << "the hand switched again as the state was left";
}

TEST_F(NpcAttack, TheBlastStopsRepeatingWhenKiRunsShort) {
    Start();
    aura::NPCNormalMoveState& blast = *npc->normalMoveState;
    const float cost = blast.stateData.kiCost;
    // Two and a half costs: after the first blast 1.5 are left and the repeat is rolled for; after
    // the second 0.5 are left and the run ends without a roll. The spare zeros in the script would
    // have allowed more.
    npc->SetKI(2.5f * cost);
    ai->currentTask = TaskIndex::WantToNormalMove;
    ScriptCountedRolls({0, 0, 0});
    npc->ChangeState(&blast);
    FramesWhileIn(&blast);
    EXPECT_FLOAT_EQ(npc->KI(), 0.5f * cost) << "two blasts";
    EXPECT_EQ(rollsDrawn, 1) << "no roll once the blast cannot be paid";
    EXPECT_EQ(npc->currentState, npc->idleState.get());
}

// --- the strong dash

struct StrongCase {
    // `connects` decides which of the dash's two clocks is tested. `playerOpen` matters only after
    // a connection, which is why the missing row sets it to true and still expects Idle.
    const char* name;
    bool connects;
    bool playerOpen;
    StateID next;
};

class NpcAttackStrong : public NpcAttack, public ::testing::WithParamInterface<StrongCase> {};

TEST_P(NpcAttackStrong, RunsFromTheConnectionOrToItsMoveTime) {
    const StrongCase& c = GetParam();
    Start();
    ai->aiParam.dash_atk_strong_rate = 100;
    player->canBeDashAtk = c.playerOpen;
    ai->currentTask = TaskIndex::WantToStrongAtk;
    aura::NPCSuperMoveState& dash = *npc->superMoveState;
    npc->ChangeState(&dash);
    EXPECT_EQ(Animation(), "Atk_Strong_Dash");
    int frames = 0;
    if (c.connects) {
        // Nine frames of dash before the connection make the two clocks tell apart: had the time
        // not started over, the attack would end nine frames sooner than expected.
        Step(9);
        dash.ReloadState(nullptr);
        EXPECT_EQ(Animation(), "Atk_Strong_1");
        frames = FramesWhileIn(&dash);
        EXPECT_EQ(frames, FramesToPass(dash.stateData.endAtkTime)) << "counted from the connection";
        // The whole run lasts longer than a dash that misses, so a connection also lifts the limit
        // set by endMoveTime.
        EXPECT_GT(9 + frames, FramesToPass(dash.stateData.endMoveTime));
    } else {
        frames = FramesWhileIn(&dash);
        EXPECT_EQ(frames, FramesToPass(dash.stateData.endMoveTime));
        EXPECT_FALSE(dash._isHitOP) << "out of the dash's reach";
    }
    EXPECT_EQ(npc->stateID(), c.next);
    if (c.next == StateID::IdleStateID) {
        EXPECT_EQ(ai->currentTask, TaskIndex::None);
    }
    // The teleport's chance is rolled only when the dash connected and the player is open.
    // Otherwise nothing is drawn, even with the rate at 100.
    EXPECT_EQ(rollsDrawn, c.connects && c.playerOpen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NpcAttackStrong,
                         ::testing::Values(StrongCase{"ConnectsAndTeleportsAtAnOpenPlayer", true, true,
                                                      StateID::DashStateID},
                                           StrongCase{"ConnectsAndEnds", true, false, StateID::IdleStateID},
                                           StrongCase{"Misses", false, true, StateID::IdleStateID}),
                         CaseName());

// --- teleports

TEST_F(NpcAttack, TeleportsChainWhileThePlayerChargesABeam) {
    Start();
    ai->aiParam.dash_counter_rate = 100;
    PlaceAt(200.0f);
    ai->currentTask = TaskIndex::WantToAtk;
    npc->ChangeState(npc->moveState.get());
    // KI is given after the change of state, so the later sum starts from exactly 50. The player
    // gets enough to pay for the beam.
    npc->SetKI(50.0f);
    player->SetKI(100.0f);
    Step();
    script.TapAt(Frame(), "SURGEBEAM");
    Step();
    ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
    // The player enters the beam in one frame and the computer acts on the alert in the next.
    Step();
    ASSERT_EQ(npc->currentState, npc->dashState.get()) << "the beam's alert sent the computer teleporting";

    const float cost = npc->dashState->stateData.kiCost;
    int teleports = 1;
    float ki = npc->KI();
    while (npc->currentState == npc->dashState.get() && player->stateID() == StateID::UltimateMoveStateID) {
        ASSERT_LT(teleports, 20);
        Step();
        // A chained teleport restarts the same state, so a drop in KI is what marks a new one. The
        // sum checked after the loop confirms it, since any other gain or loss would upset it.
        if (npc->KI() < ki) ++teleports;
        ki = npc->KI();
    }
    EXPECT_GE(teleports, 2) << "it teleported again while the player was still open";
    EXPECT_FLOAT_EQ(npc->KI(), 50.0f - cost * static_cast<float>(teleports)) << "each teleport pays";
}

TEST_F(NpcAttack, ATeleportMayTurnIntoTheComputersOwnBeam) {
    Start();
    ai->aiParam.super_skill_rate = 100;
    player->canBeDashAtk = true;
    // 90 KI has to pay for the teleport and still leave enough for the beam, or the task could not
    // lead into the beam state.
    npc->SetKI(90.0f);
    npc->ChangeState(npc->dashState.get());
    FramesWhileIn(npc->dashState.get());
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::WantToUltimateMove);
    // The teleport ends in Idle with the beam as its task, and Idle carries it out one frame
    // later.
    Step();
    EXPECT_EQ(npc->currentState, npc->ultimateMoveState.get());
}

// --- the beam

class NpcAttackBeam : public NpcAttack {
protected:
    void SetUp() override {
        NpcAttack::SetUp();
        Start();
        beam = npc->ultimateMoveState.get();
        // The hook keeps the launched object. `started` thus also tells Launch that the charge-up
        // is over and the beam is out.
        beam->startSkill = [this](GameObject& launched, aura::BaseCharacter&) { started = &launched; };
        beam->pushSkill = [this](GameObject&, float speed) {
            pushFrames.push_back(engine->Time().frameCount);
            pushSpeeds.push_back(speed);
            // The waiting time for the next push is checked on every push, between zero and its
            // maximum.
            EXPECT_GE(beam->_pushUltimateMoveSpd, 0.0f);
            EXPECT_LE(beam->_pushUltimateMoveSpd, aura::NPCUltimateMoveState::kMaxPushInterval);
        };
        // The new object starts active, so a test can tell a button that was hidden from one that
        // was left alone.
        pushButton = engine->CreateGameObject("PushButton");
        gui->pushBtn = pushButton;
    }

    /// Enters the beam with enough KI and steps until it is out.
    void Launch() {
        npc->SetKI(100.0f);
        ai->currentTask = TaskIndex::WantToUltimateMove;
        npc->ChangeState(beam);
        ASSERT_EQ(npc->currentState, beam);
        for (int guard = 0; !started; ++guard) {
            ASSERT_LT(guard, 100);
            Step();
        }
    }
    int Spawned(std::string_view name) { return aura::FightEffectPool(*engine).SpawnedCount(name); }

    aura::NPCUltimateMoveState* beam = nullptr;
    GameObject* started = nullptr;
    GameObject* pushButton = nullptr;
    std::vector<std::int64_t> pushFrames;
    std::vector<float> pushSpeeds;
};

TEST_F(NpcAttackBeam, TheChargeUpOpensTheComputerToTheTeleportWithoutVibrating) {
    // Vibration is switched on so that the missing haptic request must come from the beam state
    // and not from the player's setting.
    aura::DataManager::I()->isVibrateOn(true);
    npc->SetKI(100.0f);
    npc->ChangeState(beam);
    EXPECT_FLOAT_EQ(npc->KI(), 100.0f - beam->stateData.kiCost);
    EXPECT_EQ(Animation(), "Skill_Ultimate_1");
    Step();
    EXPECT_TRUE(npc->canBeDashAtk);
    player->SetKI(50.0f);
    script.TapAt(Frame(), "TELEPORT");
    Step();
    EXPECT_EQ(player->stateID(), StateID::DashStateID) << "the player may teleport at the charging computer";
    EXPECT_EQ(engine->GetHaptics().LastCommand().request, platform::HapticCommand::Request::None);
}

TEST_F(NpcAttackBeam, TheChargeUpClosesAtTheChargeTime) {
    npc->SetKI(100.0f);
    npc->ChangeState(beam);
    while (npc->currentState == beam && beam->_runStateTime < beam->stateData.endTime) {
        // The time is read before the frame is stepped, because the state decides on the opening
        // from the time at the start of the frame. The computer therefore closes in the first
        // frame that begins at or past the charge time.
        const bool charging = beam->_runStateTime < beam->stateData.chargeEnergyTime;
        Step();
        ASSERT_EQ(npc->canBeDashAtk, charging) << "at " << beam->_runStateTime;
    }
}

/// A stand-in opponent that only counts the beam alerts it hears.
class AlertCounter : public aura::BaseCharacter {
public:
    void AlertUltimateMove() override { ++beamAlerts; }
    int beamAlerts = 0;
};

TEST_F(NpcAttackBeam, ThePlayerIsNotAlertedOfTheCharge) {
    auto* listener = engine->CreateGameObject("Listener")->AddComponent<AlertCounter>();
    // The listener stands where the player stood, so the charge-up and the launch see the same
    // distance and side as in a normal fight.
    listener->transform().SetPosition(player->transform().Position());
    npc->_oppenent = listener;
    Launch();
    EXPECT_EQ(listener->beamAlerts, 0);
}

TEST_F(NpcAttackBeam, AStruggleRunsPastEndTimeAndPushesWithoutInput) {
    Launch();
    ASSERT_EQ(beam->superSkill.Get(), started);
    const aura::SuperSkillReloadParam met(false, true, false);
    beam->ReloadState(&met);
    EXPECT_TRUE(beam->hitUltimateMove);
    EXPECT_TRUE(pushButton->activeSelf()) << "the push button is the player's; the computer leaves it";
    const float struggleFrom = beam->_runStateTime;
    // Two seconds beyond the beam's normal end: enough to show that the end time no longer
    // applies, and to collect several pushes.
    const int frames = FramesToPass(beam->stateData.endTime - struggleFrom) + 60;
    Step(frames);
    EXPECT_EQ(npc->currentState, beam) << "the struggle keeps the beam going";
    // Two pushes are the least that give one gap to measure.
    ASSERT_GE(pushFrames.size(), 2u);
    // Waits of at most 0.4 s, plus the frame in which the countdown crosses zero.
    const int longest = static_cast<int>(aura::NPCUltimateMoveState::kMaxPushInterval / Dt()) + 2;
    for (std::size_t i = 1; i < pushFrames.size(); ++i) {
        const std::int64_t gap = pushFrames[i] - pushFrames[i - 1];
        EXPECT_GE(gap, 2) << "push " << i;
        EXPECT_LE(gap, longest) << "push " << i;
    }
    // The current frame minus the frames just stepped is the frame in which the struggle began, so
    // the wait for the first push is held to the same limit as the others.
    EXPECT_LE(pushFrames.front() - (engine->Time().frameCount - frames), longest);
    EXPECT_EQ(pushSpeeds, std::vector<float>(pushSpeeds.size(), beam->stateData.pushSpeed));
}

// The three flags stand in the order of the constructor's arguments. `struggle` is what
// hitUltimateMove should be afterwards, which is not simply a copy of isHitSuperSkill, since the
// stronger flags override it.
struct NewsCase {
    const char* name;
    bool isEndSkill;
    bool isHitSuperSkill;
    bool isLosehitFight;
    StateID next;
    bool struggle;
};

class NpcAttackBeamNews : public NpcAttackBeam, public ::testing::WithParamInterface<NewsCase> {};

TEST_P(NpcAttackBeamNews, LossFirstThenTheEndThenTheStruggle) {
    const NewsCase& c = GetParam();
    Launch();
    // HP is kept from before the report, because it separates a lost struggle, which costs HP,
    // from a beam that merely ends.
    const int hp = npc->HP();
    const aura::SuperSkillReloadParam news(c.isEndSkill, c.isHitSuperSkill, c.isLosehitFight);
    beam->ReloadState(&news);
    EXPECT_EQ(npc->stateID(), c.next);
    EXPECT_EQ(beam->hitUltimateMove, c.struggle);
    EXPECT_EQ(pushButton->activeSelf(), !c.isLosehitFight) << "only a lost struggle hides the push button";
    EXPECT_EQ(npc->HP() < hp, c.isLosehitFight) << "a lost struggle is the fighter's own losing hit";
    if (c.next != StateID::UltimateMoveStateID) {
        EXPECT_EQ(ai->currentTask, TaskIndex::None) << "leaving the beam completes the task";
        EXPECT_EQ(Spawned(aura::FightEffect::BEAM), 0);
    }
}

// Each row clears one more flag than the row above, strongest first, so each result shows which
// flag wins among those still set.
INSTANTIATE_TEST_SUITE_P(
    Flags, NpcAttackBeamNews,
    ::testing::Values(NewsCase{"LossBeatsEverything", true, true, true, StateID::HitHardStateID, false},
                      NewsCase{"EndBeatsTheStruggle", true, true, false, StateID::IdleStateID, false},
                      NewsCase{"Struggle", false, true, false, StateID::UltimateMoveStateID, true},
                      NewsCase{"NoNews", false, false, false, StateID::UltimateMoveStateID, false}),
    CaseName());

TEST_F(NpcAttackBeam, LeavingAtEndTimeCompletesTheTaskAndGivesEveryEffectBack) {
    Launch();
    EXPECT_EQ(Spawned(aura::FightEffect::BEAM), 1);
    EXPECT_EQ(Spawned(aura::FightEffect::CHARGE), 0) << "the charge-up goes once the beam is out";
    EXPECT_EQ(Spawned(aura::FightEffect::AURA), 1);
    FramesWhileIn(beam);
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    // The state's clock is not reset on leaving, so it can still be read here and shows that the
    // beam ran its full time.
    EXPECT_GT(beam->_runStateTime, beam->stateData.endTime);
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    EXPECT_FALSE(npc->canBeDashAtk);
    EXPECT_EQ(Spawned(aura::FightEffect::BEAM), 0);
    EXPECT_EQ(Spawned(aura::FightEffect::AURA), 0);
    // The effects must leave the state's own lists as well as the screen, and the handle to the
    // beam must be empty, or the next beam would start with leftovers of this one.
    EXPECT_TRUE(beam->auraFxSpawn.empty() && beam->prepareFxSpawn.empty());
    EXPECT_EQ(beam->superSkill.Get(), nullptr);
}

}  // namespace
}  // namespace fighter_testing
