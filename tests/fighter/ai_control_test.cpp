// The computer's decision-maker against the real player's fighter, with scripted chance rolls: the
// record it takes, the chances and the melee choice, how a new task is picked, how the idle and move
// questions start it, and which alerts from the player it answers.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fighter/npc_block_state.hpp"
#include "fighter/npc_charge_energy_state.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_dash_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_move_state.hpp"
#include "fighter/npc_normal_move_state.hpp"
#include "fighter/npc_super_move_state.hpp"
#include "fighter/npc_ultimate_move_state.hpp"
#include "fighter/npc_win_state.hpp"
#include "npc_attack_fixture.hpp"
#include "platform/system/random_source.hpp"
#include "support/log_capture.hpp"

namespace fighter_testing {
namespace {

using aura::StateID;
using aura::TaskIndex;
using fighter_testing::PrintTo;

/// Ranges of the records below: within melee at 30, far at 200.
constexpr float kMeleeRange = 50.0f;
constexpr float kNear = 30.0f;
constexpr float kFar = 200.0f;

// Base for the suites below. Tests that need the record of a particular AI level, or another game
// mode, call BuildFight and StartFight themselves, because Start builds the default fight and then
// overwrites fields of the loaded record.
class AiControlFight : public NpcAttackFixture {
protected:
    /// Builds and starts the fight with a passive record whose melee range is kMeleeRange and whose melee
    /// choice is 40 % combo, 30 % strong attack, 30 % counter.
    void Start() {
        BuildFight();
        StartFight();
        MakeAiPassive();
        // These fields are set after the fight has been built and started, because InitData
        // replaces the whole aiParam with the table's record and would discard values written
        // earlier.
        ai->aiParam.melee_range = kMeleeRange;
        ai->aiParam.atk_combo_rate = 40;
        // The counter has no rate here: it takes what the other two leave, 100 - 40 - 30 = 30, so
        // the rolls 70 to 99 choose it.
        ai->aiParam.atk_strong_rate = 30;
        ScriptCountedRolls({});
    }
};

// --- the record and the chances

struct RecordCase {
    const char* name;
    // Used both as the fight entry's enemyAILevel and as the id looked up in the config table.
    int level;
    bool tableLoaded;
    // False both for a level the table lacks and for a table that is not there. The two cases must
    // end in the same empty record and an error.
    bool found;
};

class AiControlRecord : public AiControlFight, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(AiControlRecord, TakesTheRecordOfItsAiLevelOrAnEmptyOne) {
    const RecordCase& c = GetParam();
    aura::FightEntry entry;
    entry.enemyAILevel = c.level;
    BuildFight(kArdan, kArdan, entry);
    // The table is taken away only once the fight has been built, so only the explicit InitData
    // call below is tested without it.
    if (!c.tableLoaded) aura::ConfigDataManager::configAI.Set(nullptr);
    // A stale task is planted so that the later check for None proves InitData clears it, rather
    // than finding it untouched.
    ai->currentTask = TaskIndex::WantToAtk;
    // The capture begins after BuildFight, so messages logged while building do not count towards
    // the error checks.
    testing_support::LogCapture log;

    ai->InitData();

    EXPECT_EQ(ai->_parent, npc);
    EXPECT_EQ(ai->_mTrans, &npc->transform());
    EXPECT_EQ(ai->_currentMap.Get(), map);
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    if (c.found) {
        const aura::ConfigAIRecord* record = aura::ConfigDataManager::configAI->GetRecord(c.level);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(ai->aiParam.id, c.level);
        EXPECT_FLOAT_EQ(ai->aiParam.melee_range, record->melee_range);
        EXPECT_FLOAT_EQ(ai->aiParam.action_delay, record->action_delay);
        EXPECT_EQ(ai->aiParam.melee_rate, record->melee_rate);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    } else {
        // An empty record has id 0, not the level that was asked for, and zero range and melee
        // rate. The requested level appears only in the error message.
        EXPECT_EQ(ai->aiParam.id, 0);
        EXPECT_FLOAT_EQ(ai->aiParam.melee_range, 0.0f);
        EXPECT_EQ(ai->aiParam.melee_rate, 0);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, std::to_string(c.level)));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AiControlRecord,
                         ::testing::Values(RecordCase{"ShippedLevel", 3, true, true},
                                           RecordCase{"UnknownLevel", 999, true, false},
                                           RecordCase{"NoTable", 3, false, false}),
                         CaseName());

// Start is not used here, because it would overwrite the empty record that level 999 produces.
TEST_F(AiControlFight, WithAnEmptyRecordTheComputerNeverAttacks) {
    aura::FightEntry entry;
    entry.enemyAILevel = 999;
    BuildFight(kArdan, kArdan, entry);
    StartFight();
    // One unit apart is as good as touching, yet the empty record's melee range is 0 and a
    // distance of 1 is not below it. The 120 steps give the computer four seconds at 1/30 s a
    // frame to attack by mistake.
    player->transform().SetPosition(npc->transform().Position() + Vec3{-1.0f, 0.0f, 0.0f});
    for (int i = 0; i < 120; ++i) {
        Step();
        ASSERT_NE(npc->stateID(), StateID::AtkComboStateID) << "frame " << i;
    }
}

struct ChanceCase {
    int rate;
    int draw;
    bool succeeds;
};

void PrintTo(const ChanceCase& c, std::ostream* os) { *os << "rate " << c.rate << ", draw " << c.draw; }

class AiControlChance : public AiControlFight, public ::testing::WithParamInterface<ChanceCase> {};

// Only the last two digits of a roll count, and the comparison is strict: at rate 40 a draw of 39
// succeeds and 40 fails. The roll is counted to show that one chance uses exactly one draw, which
// the scripted sequences in later tests depend on.
TEST_P(AiControlChance, SucceedsWhenTheRollModHundredIsBelowTheRate) {
    Start();
    ScriptCountedRolls({GetParam().draw});
    EXPECT_EQ(ai->WillActive(GetParam().rate), GetParam().succeeds);
    EXPECT_EQ(rollsDrawn, 1);
}

// The large draws check the modulo: 9939 becomes 39 and passes at rate 40, while 140 becomes 40
// and fails. Rates outside 0 to 100 need no clamping: 150 is above every remainder, and -5 is
// below them all.
INSTANTIATE_TEST_SUITE_P(Rolls, AiControlChance,
                         ::testing::Values(ChanceCase{0, 0, false}, ChanceCase{100, 9999, true},
                                           ChanceCase{150, 99, true}, ChanceCase{40, 39, true},
                                           ChanceCase{40, 40, false}, ChanceCase{40, 9939, true},
                                           ChanceCase{40, 140, false}, ChanceCase{-5, 0, false}));

struct MeleeCase {
    int draw;
    TaskIndex task;
};

void PrintTo(const MeleeCase& c, std::ostream* os) { *os << "draw " << c.draw; }

class AiControlMelee : public AiControlFight, public ::testing::WithParamInterface<MeleeCase> {};

// The three choices share a single roll split into bands, instead of one chance each. A second
// draw here would shift every scripted roll that comes after a melee choice.
TEST_P(AiControlMelee, ComboStrongOrCounterByOneRoll) {
    Start();
    ScriptCountedRolls({GetParam().draw});
    EXPECT_EQ(ai->ChooseMeleeTask(), GetParam().task) << "draw " << GetParam().draw;
    EXPECT_EQ(rollsDrawn, 1);
}

// With rates 40 and 30 the bands are 0 to 39 for the combo, 40 to 69 for the strong attack and 70
// to 99 for the counter, so the cases sit on both sides of each border. 1239 and 5069 reduce to 39
// and 69, the last values of their bands.
INSTANTIATE_TEST_SUITE_P(Bands, AiControlMelee,
                         ::testing::Values(MeleeCase{0, TaskIndex::WantToAtk}, MeleeCase{39, TaskIndex::WantToAtk},
                                           MeleeCase{40, TaskIndex::WantToStrongAtk},
                                           MeleeCase{69, TaskIndex::WantToStrongAtk},
                                           MeleeCase{70, TaskIndex::WantToCounter},
                                           MeleeCase{99, TaskIndex::WantToCounter},
                                           MeleeCase{1239, TaskIndex::WantToAtk},
                                           MeleeCase{5069, TaskIndex::WantToStrongAtk}));

TEST_F(AiControlFight, UnscriptedRollsFollowTheEnginesSeed) {
    // Reseeds before each run of 64 chances, so that two runs with one seed start from the same
    // point of the engine's sequence.
    const auto draws = [this](std::uint64_t seed) {
        engine->Random().Seed(seed);
        std::vector<bool> outcomes;
        for (int i = 0; i < 64; ++i) outcomes.push_back(ai->WillActive(50));
        return outcomes;
    };
    Start();
    // Without a roll source the chances fall back to the engine's random numbers. This must follow
    // Start, which installs the scripted rolls.
    ai->rollSource = nullptr;
    const std::vector<bool> first = draws(11);
    EXPECT_EQ(draws(11), first) << "the same seed repeats the same chances";
    // Equal runs alone would also pass if the chance always gave the same answer, so both outcomes
    // must occur at a rate of 50.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);
}

// --- picking a new task

struct NewTaskCase {
    const char* name;
    float distance;
    float ki;
    int charge_rate;
    int transorm_rate;
    int melee_rate;
    int normal_skill_rate;
    int super_skill_rate;
    // The rolls in the order they are drawn. Cases that leave this empty use rates of 0 and 100,
    // whose outcome is the same for any roll.
    std::vector<int> draws;
    TaskIndex task;
    // How many chances are tried before the pick is settled, including the melee choice's own
    // roll. It pins the order of the questions as well as the result.
    int rolls;
    bool npcAtTop = false;
    bool playerAtTop = false;
};

class AiControlNewTask : public AiControlFight, public ::testing::WithParamInterface<NewTaskCase> {};

TEST_P(AiControlNewTask, PicksAtMostOneTaskAndChangesNoState) {
    const NewTaskCase& c = GetParam();
    Start();
    PlaceAt(c.distance);
    ai->aiParam.charge_rate = c.charge_rate;
    ai->aiParam.transorm_rate = c.transorm_rate;
    ai->aiParam.melee_rate = c.melee_rate;
    ai->aiParam.normal_skill_rate = c.normal_skill_rate;
    ai->aiParam.super_skill_rate = c.super_skill_rate;
    // The last entry of levelPowerInfo is the top level, from which there is nothing further to
    // transform into.
    if (c.npcAtTop) npc->currentPowerLevel = static_cast<int>(npc->levelPowerInfo.size()) - 1;
    if (c.playerAtTop) player->currentPowerLevel = static_cast<int>(player->levelPowerInfo.size()) - 1;
    // A maximum of 100 lets the KI values in the cases be read as percentages.
    npc->maxKI = 100.0f;
    npc->SetKI(c.ki);
    ScriptCountedRolls(c.draws);

    ai->GetNewTask();

    EXPECT_EQ(ai->currentTask, c.task);
    EXPECT_EQ(rollsDrawn, c.rolls) << "each chance draws its own roll, in order";
    // Picking only records the wish. The fighter stays in Idle until the idle question acts on the
    // task in a later step.
    EXPECT_EQ(npc->currentState, npc->idleState.get());
}

// From afar the chances run in the order charge, transform, melee, blast, beam, and the first
// success ends the search. With KI 50 and a failed charge roll of 40 all five are tried, hence 5
// rolls. At KI 100.5 the charge chance is skipped, so a blast takes 3 rolls and a beam 4.
// FarMeleeChoice draws 0 for transform (fails at rate 0), 0 for melee (passes at 100) and 45,
// which falls in the strong attack's band.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiControlNewTask,
    ::testing::Values(
        NewTaskCase{"FullKiTransformsOnItsChance", kNear, 100.0f, 0, 100, 100, 0, 0, {}, TaskIndex::WantToTransform, 1},
        NewTaskCase{"KiOneBelowFullNeverTriesToTransform", kNear, 99.0f, 0, 100, 100, 0, 0, {0, 10},
                    TaskIndex::WantToAtk, 2},
        NewTaskCase{"FullKiAtTheTopLevelDoesNotTransform", kNear, 100.0f, 0, 100, 100, 0, 0, {0, 10},
                    TaskIndex::WantToAtk, 2, true},
        NewTaskCase{"AnOpponentAtItsTopMakesItTransformAnyway", kNear, 100.0f, 0, 0, 100, 0, 0, {},
                    TaskIndex::WantToTransform, 1, false, true},
        NewTaskCase{"FarWithKi20AlwaysCharges", kFar, 20.0f, 0, 100, 100, 100, 100, {},
                    TaskIndex::WantToChargeEnergy, 0},
        NewTaskCase{"FarWithKi50ChargesOnItsChance", kFar, 50.0f, 40, 0, 0, 0, 0, {39},
                    TaskIndex::WantToChargeEnergy, 1},
        NewTaskCase{"FarWithKi50MissingTheChargeChance", kFar, 50.0f, 40, 0, 0, 0, 0, {40}, TaskIndex::None, 5},
        NewTaskCase{"FarTransformsWithoutFullKi", kFar, 50.0f, 0, 100, 0, 0, 0, {}, TaskIndex::WantToTransform, 2},
        NewTaskCase{"FarAtTheTopLevelSkipsTheTransformChance", kFar, 50.0f, 0, 100, 0, 100, 0, {},
                    TaskIndex::WantToNormalMove, 3, true},
        NewTaskCase{"FarWithPlentyOfKiThrowsABlast", kFar, 100.5f, 100, 0, 0, 100, 0, {},
                    TaskIndex::WantToNormalMove, 3},
        NewTaskCase{"FarFiresTheBeamWhenTheBlastChanceFails", kFar, 100.5f, 0, 0, 0, 0, 100, {},
                    TaskIndex::WantToUltimateMove, 4},
        NewTaskCase{"FarMeleeChoice", kFar, 100.5f, 0, 0, 100, 100, 100, {0, 0, 45}, TaskIndex::WantToStrongAtk, 3},
        NewTaskCase{"NearNeverFiresBlastOrBeam", kNear, 50.0f, 100, 100, 0, 100, 100, {}, TaskIndex::None, 1}),
    CaseName());

// --- the idle question

struct IdleCase {
    const char* name;
    TaskIndex task;
    float distance;
    float ki;
    StateID next;
    // True for the attacks started from Idle at close range, which pass through the action delay.
    // Walking, charging, blast and beam start within the same step.
    bool delayed;
};

class AiControlIdle : public AiControlFight, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(AiControlIdle, StartsTheTaskByDistanceAndKi) {
    const IdleCase& c = GetParam();
    Start();
    // Wider than the melee range of 50, so a strong attack can start at 90 where a combo or
    // counter would still have to walk.
    ai->aiParam.strong_atk_range = 100.0f;
    // Even a delay of zero does not start the attack in the frame that asks for it, which is why
    // the delayed cases take a second step.
    ai->aiParam.action_delay = 0.0f;
    PlaceAt(c.distance);
    npc->SetKI(c.ki);
    ai->currentTask = c.task;

    Step();

    if (c.delayed) {
        EXPECT_EQ(npc->stateID(), StateID::IdleStateID) << "a delayed change waits at least one frame";
        EXPECT_TRUE(ai->isChangingState);
        Step();
    }
    EXPECT_EQ(npc->stateID(), c.next);
    EXPECT_FALSE(ai->isChangingState);
    EXPECT_EQ(ai->currentTask, c.task) << "starting a task keeps it";
}

// Each attack is tried on both sides of its limit: 30 and 60 around the melee range of 50, 90 and
// 110 around the strong range of 100. The beam and the blast are tried with enough KI (90 and 50)
// and with too little (10 and 5), where the computer charges first but keeps the task, so the
// attack can follow once it is paid for.
INSTANTIATE_TEST_SUITE_P(
    Tasks, AiControlIdle,
    ::testing::Values(IdleCase{"MeleeInRange", TaskIndex::WantToAtk, kNear, 50.0f, StateID::AtkComboStateID, true},
                      IdleCase{"MeleeOutOfRangeWalks", TaskIndex::WantToAtk, 60.0f, 50.0f, StateID::MoveStateID, false},
                      IdleCase{"StrongInItsRange",
                               TaskIndex::WantToStrongAtk, 90.0f, 50.0f, StateID::SuperMoveStateID, true},
                      IdleCase{"StrongOutOfRangeWalks",
                               TaskIndex::WantToStrongAtk, 110.0f, 50.0f, StateID::MoveStateID, false},
                      IdleCase{"CounterInRange", TaskIndex::WantToCounter, kNear, 50.0f, StateID::CounterStateID, true},
                      IdleCase{"CounterOutOfRangeWalks",
                               TaskIndex::WantToCounter, 60.0f, 50.0f, StateID::MoveStateID, false},
                      IdleCase{"BeamWithTheKi",
                               TaskIndex::WantToUltimateMove, kFar, 90.0f, StateID::UltimateMoveStateID, false},
                      IdleCase{"BeamWithoutTheKiCharges", TaskIndex::WantToUltimateMove, kFar, 10.0f,
                               StateID::ChargeEnergyStateID, false},
                      IdleCase{"BlastWithTheKi",
                               TaskIndex::WantToNormalMove, kFar, 50.0f, StateID::NormalMoveStateID, false},
                      IdleCase{"BlastWithoutTheKiCharges", TaskIndex::WantToNormalMove, kFar, 5.0f,
                               StateID::ChargeEnergyStateID, false},
                      IdleCase{"Transform",
                               TaskIndex::WantToTransform, kNear, 50.0f, StateID::ChargeEnergyStateID, false},
                      IdleCase{"Charge",
                               TaskIndex::WantToChargeEnergy, kNear, 50.0f, StateID::ChargeEnergyStateID, false}),
    CaseName());

TEST_F(AiControlFight, TheFirstStepFromIdleWaitsTheActionDelay) {
    Start();
    ai->aiParam.action_delay = 0.2f;
    PlaceAt(kNear);
    ai->currentTask = TaskIndex::WantToAtk;
    // This step only sets the change pending. The six frames counted below come after it.
    Step();
    ASSERT_TRUE(ai->isChangingState);
    const int frames = FramesWhileIn(npc->idleState.get());
    EXPECT_EQ(frames, 6) << "0.2 s of frames of 1/30 s";
    EXPECT_EQ(npc->currentState, npc->atkComboState[0].get());
    EXPECT_FALSE(ai->isChangingState);
}

TEST_F(AiControlFight, WalkingIntoRangeStartsTheFirstStepAtOnce) {
    Start();
    ai->aiParam.action_delay = 0.5f;
    PlaceAt(kFar);
    ai->currentTask = TaskIndex::WantToAtk;
    Step();
    ASSERT_EQ(npc->currentState, npc->moveState.get());
    // The distance is taken before each step, because that is what decides whether the step should
    // have started the attack.
    float before = ai->GetOpDistance();
    // The loop runs while the fighter walks. The guard of 300 frames, ten seconds, turns a fighter
    // that never arrives into a failure instead of an endless loop.
    for (int guard = 0; npc->currentState == npc->moveState.get(); ++guard) {
        ASSERT_LT(guard, 300) << "never reached the player";
        ASSERT_GE(before, kMeleeRange) << "a step must start the frame the fighter is in range";
        Step();
        ASSERT_FALSE(ai->isChangingState) << "no action delay from Move";
        if (npc->currentState == npc->moveState.get()) {
            EXPECT_LT(npc->moveState->moveDirection.x, 0.0f) << "it walks toward the player on its left";
        }
        before = ai->GetOpDistance();
    }
    EXPECT_EQ(npc->currentState, npc->atkComboState[0].get());
    EXPECT_LT(ai->GetOpDistance(), kMeleeRange);
    EXPECT_EQ(npc->moveState->moveDirection, aura::Vec2{}) << "it stops approaching";
}

// A blast is a task for a distance, so a walking computer that finds itself within melee range
// drops it. It returns to Idle with no task, ready to pick again.
TEST_F(AiControlFight, AnyOtherTaskInMeleeRangeEndsOnTheWay) {
    Start();
    PlaceAt(kNear);
    npc->ChangeState(npc->moveState.get());
    ai->currentTask = TaskIndex::WantToNormalMove;
    Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
}

TEST_F(AiControlFight, AStrongAttackStartsFromMoveInItsOwnRange) {
    Start();
    ai->aiParam.strong_atk_range = 100.0f;
    // 99 lies inside the strong range of 100 but well outside the melee range of 50, so only the
    // strong attack's own range can let it start here.
    PlaceAt(99.0f);
    npc->ChangeState(npc->moveState.get());
    ai->currentTask = TaskIndex::WantToStrongAtk;
    Step();
    EXPECT_EQ(npc->currentState, npc->superMoveState.get());
    EXPECT_EQ(npc->moveState->moveDirection, aura::Vec2{});
}

TEST_F(AiControlFight, TheIdleQuestionDoesNothingInTraining) {
    aura::FightEntry entry;
    entry.gameMode = aura::GameMode::TRANING;
    // Built by hand because Start would create a fight without the training entry.
    BuildFight(kArdan, kArdan, entry);
    StartFight();
    ai->aiParam.melee_range = kMeleeRange;
    // At 30, within the range of 50, a combo would start in a normal fight, so the 30 idle frames
    // show that the mode is what holds it back.
    PlaceAt(kNear);
    ai->currentTask = TaskIndex::WantToAtk;
    ScriptCountedRolls({});
    Step(30);
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::WantToAtk) << "the task stays, unacted on";
    EXPECT_FALSE(ai->isChangingState);
    EXPECT_EQ(rollsDrawn, 0);
}

TEST_F(AiControlFight, AnIdleComputerFacingADeadPlayerPoses) {
    Start();
    player->SetHP(0);
    // Idle is entered again after the player's HP reaches 0, so that the next step begins from the
    // state whose question looks at the dead player.
    npc->ChangeState(npc->idleState.get());
    Step();
    EXPECT_EQ(npc->currentState, npc->winState.get());
}

// --- alerts

enum class Alert { Combo, Strong, Blast, Counter, Beam };

struct AlertCase {
    const char* name;
    StateID in;
    Alert alert;
    // Copied to the player's canBeDashAtk, which decides whether a beam can be answered with a
    // teleport.
    bool playerOpen;
    float ki;
    StateID next;
    TaskIndex task;
    // Checked only when the expected state is Block; the other cases leave it at 0.
    float blockTime;
    // The chance to block. It is 100 unless a case lowers it to let a later answer, such as the
    // computer's own beam, have its turn.
    int defendRate = 100;
};

class AiControlAlert : public AiControlFight, public ::testing::WithParamInterface<AlertCase> {
protected:
    // The beam has its own call, AlertUltimateMove; the other moves are announced by the state the
    // player enters.
    void Send(Alert alert) {
        switch (alert) {
            case Alert::Combo: npc->AlertAI(StateID::AtkComboStateID); break;
            case Alert::Strong: npc->AlertAI(StateID::SuperMoveStateID); break;
            case Alert::Blast: npc->AlertAI(StateID::NormalMoveStateID); break;
            case Alert::Counter: npc->AlertAI(StateID::CounterStateID); break;
            case Alert::Beam: npc->AlertUltimateMove(); break;
        }
    }
    // An id without a case falls back to Idle. The assertion on the starting state in the test
    // catches a new case that forgets to add one.
    aura::BasicState* StateOf(StateID id) {
        switch (id) {
            case StateID::MoveStateID: return npc->moveState.get();
            case StateID::ChargeEnergyStateID: return npc->chargeEnergyState.get();
            case StateID::NormalMoveStateID: return npc->normalMoveState.get();
            default: return npc->idleState.get();
        }
    }
};

TEST_P(AiControlAlert, AnsweredOnlyByAMovingOrChargingComputer) {
    const AlertCase& c = GetParam();
    Start();
    aura::ConfigAIRecord& r = ai->aiParam;
    // Far beyond the 200 the fighters stand apart, so distance never silences an alert in these
    // cases.
    r.defend_move_range = 1000.0f;
    r.defend_rate = c.defendRate;
    r.counter_atk_rate = 100;
    r.counter_strong_atk_rate = 100;
    r.counter_counter_rate = 100;
    r.dash_counter_rate = 100;
    r.super_skill_rate = 100;
    r.action_delay = 1.0f;
    PlaceAt(kFar);
    player->canBeDashAtk = c.playerOpen;
    npc->SetKI(c.ki);
    ai->currentTask = TaskIndex::WantToAtk;
    npc->ChangeState(StateOf(c.in));
    ASSERT_EQ(npc->stateID(), c.in);
    // Sent after the state change and directly before the step, because an alert lasts only for
    // the frame it arrives in.
    Send(c.alert);

    Step();

    EXPECT_EQ(npc->stateID(), c.next);
    EXPECT_EQ(ai->currentTask, c.task);
    if (c.next == StateID::BlockStateID) {
        EXPECT_FLOAT_EQ(npc->blockState->blockTime, c.blockTime);
    }
}

// The block lasts longer the heavier the attack: 1 s for a combo, 1.5 s for a blast, 3.5 s for a
// beam. Counterattacks show up as Idle with a new task, since the change of task passes through
// Idle. The answer to a strong attack keeps WantToAtk, the task it began with, so there only the
// state tells that the computer reacted. IdleIgnoresACombo ends in Move merely because its melee
// task has to walk from 200.
INSTANTIATE_TEST_SUITE_P(
    Alerts, AiControlAlert,
    ::testing::Values(
        AlertCase{"IdleIgnoresACombo", StateID::IdleStateID, Alert::Combo, false, 50.0f, StateID::MoveStateID,
                  TaskIndex::WantToAtk, 0.0f},
        AlertCase{"AttackingIgnoresACombo", StateID::NormalMoveStateID, Alert::Combo, false, 50.0f,
                  StateID::NormalMoveStateID, TaskIndex::WantToAtk, 0.0f},
        AlertCase{"MoveBlocksACombo", StateID::MoveStateID, Alert::Combo, false, 50.0f, StateID::BlockStateID,
                  TaskIndex::WantToAtk, 1.0f},
        AlertCase{"ChargeBlocksACombo", StateID::ChargeEnergyStateID, Alert::Combo, false, 50.0f, StateID::BlockStateID,
                  TaskIndex::WantToAtk, 1.0f},
        AlertCase{"MoveBlocksABlast", StateID::MoveStateID, Alert::Blast, false, 50.0f, StateID::BlockStateID,
                  TaskIndex::WantToAtk, 1.5f},
        AlertCase{"MoveAnswersAStrongAttackWithMelee", StateID::MoveStateID, Alert::Strong, false, 50.0f,
                  StateID::IdleStateID, TaskIndex::WantToAtk, 0.0f},
        AlertCase{"ChargeAnswersACounterWithAStrongAttack", StateID::ChargeEnergyStateID, Alert::Counter, false, 50.0f,
                  StateID::IdleStateID, TaskIndex::WantToStrongAtk, 0.0f},
        AlertCase{"MoveTeleportsAtABeamCharge", StateID::MoveStateID, Alert::Beam, true, 50.0f, StateID::DashStateID,
                  TaskIndex::WantToAtk, 0.0f},
        AlertCase{"MoveBlocksABeamItCannotTeleportAt", StateID::MoveStateID, Alert::Beam, false, 50.0f,
                  StateID::BlockStateID, TaskIndex::WantToAtk, 3.5f},
        AlertCase{"MoveAnswersABeamWithItsOwn", StateID::MoveStateID, Alert::Beam, false, 90.0f, StateID::IdleStateID,
                  TaskIndex::WantToUltimateMove, 0.0f, 0}),
    CaseName());

TEST_F(AiControlFight, AnAlertOutsideTheDefendRangeIsNotAnswered) {
    Start();
    // Half the distance of 200, so the alert is out of range although the chance to answer it is
    // 100.
    ai->aiParam.defend_move_range = 100.0f;
    ai->aiParam.counter_atk_rate = 100;
    PlaceAt(kFar);
    ai->currentTask = TaskIndex::WantToAtk;
    npc->ChangeState(npc->moveState.get());
    npc->AlertAI(StateID::AtkComboStateID);
    Step();
    EXPECT_EQ(npc->currentState, npc->moveState.get());
}

TEST_F(AiControlFight, AnAlertIsActedOnOnlyInItsOwnFrame) {
    Start();
    ai->aiParam.defend_move_range = 1000.0f;
    ai->aiParam.counter_atk_rate = 100;
    PlaceAt(kFar);
    ai->currentTask = TaskIndex::WantToChargeEnergy;
    npc->AlertAI(StateID::AtkComboStateID);
    Step();  // idle: the alert goes unheard, the task sends the computer charging
    ASSERT_EQ(npc->currentState, npc->chargeEnergyState.get());
    // A charging computer does answer a combo alert, so remaining in the charge here means the
    // alert did not survive the previous step.
    Step();
    EXPECT_EQ(npc->currentState, npc->chargeEnergyState.get()) << "the earlier frame's alert is gone";
}

TEST_F(AiControlFight, ChargingNearThePlayerMayBreakOffIntoMelee) {
    Start();
    ai->aiParam.defend_move_range = 100.0f;
    ai->aiParam.melee_rate = 100;
    // 90 is inside the defend range of 100 but outside the melee range, so nearness to the player
    // is enough for this check and no alert is needed.
    PlaceAt(90.0f);
    ai->currentTask = TaskIndex::WantToChargeEnergy;
    npc->ChangeState(npc->chargeEnergyState.get());
    // The 0 passes the melee chance and the 75 falls in the counter's band of 70 to 99.
    ScriptCountedRolls({0, 75});
    Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::WantToCounter);
}

TEST_F(AiControlFight, AFullChargeEndsTheTask) {
    Start();
    ai->currentTask = TaskIndex::WantToChargeEnergy;
    // The level is set before the KI, because currentPowerData is read on the next line for the
    // maximum to fill up to. At the top level a full charge has no transformation to lead to.
    npc->currentPowerLevel = static_cast<int>(npc->levelPowerInfo.size()) - 1;
    npc->SetKI(npc->currentPowerData().maxKI);
    // The state is entered with the KI already full; isMaxKi is expected to be set right after the
    // change, before any step.
    npc->ChangeState(npc->chargeEnergyState.get());
    ASSERT_TRUE(npc->chargeEnergyState->isMaxKi);
    Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
}

// --- the block

TEST_F(AiControlFight, AnAbsorbedComboHitExtendsTheBlockAndMayStrikeBack) {
    Start();
    PlaceAt(kNear);
    ai->aiParam.block_counter_rate = 0;
    // The combo hit raises the time from 0.1 to 0.4, not to 0.5: the extension is a minimum for
    // what remains, not an addition.
    npc->blockState->SetBlockTime(0.1f);
    npc->ChangeState(npc->blockState.get());
    // No step may come between the alert and the reloads, or the alert would be gone and the block
    // would not be extended.
    npc->AlertAI(StateID::AtkComboStateID);
    npc->blockState->ReloadState(nullptr);
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, 0.4f) << "at least 0.4 s more under a combo";
    EXPECT_EQ(npc->currentState, npc->blockState.get());

    ai->aiParam.block_counter_rate = 100;
    // The 0 passes the chance to strike back and the 50 picks the strong attack from the band 40
    // to 69.
    ScriptCountedRolls({0, 50});
    npc->blockState->ReloadState(nullptr);
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::WantToStrongAtk);
}

TEST_F(AiControlFight, TheBlockStrikesBackOnlyInMeleeRange) {
    Start();
    // Just past the melee range of 50. The range is checked before the chance, so not even a roll
    // is drawn despite a rate of 100.
    PlaceAt(60.0f);
    ai->aiParam.block_counter_rate = 100;
    npc->blockState->SetBlockTime(1.0f);
    npc->ChangeState(npc->blockState.get());
    npc->blockState->ReloadState(nullptr);
    EXPECT_EQ(npc->currentState, npc->blockState.get());
    EXPECT_FLOAT_EQ(npc->blockState->blockTime, 1.0f) << "no combo alert, no extension";
    EXPECT_EQ(rollsDrawn, 0);
}

// --- delayed changes

TEST_F(AiControlFight, ForceStopTaskCancelsThePendingChange) {
    Start();
    ai->aiParam.action_delay = 0.1f;
    PlaceAt(kNear);
    ai->currentTask = TaskIndex::WantToAtk;
    Step();
    ASSERT_TRUE(ai->isChangingState);
    ai->ForceStopTask();
    EXPECT_FALSE(ai->isChangingState);
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    // The delay of 0.1 s is three frames, so ten steps go well past the moment the cancelled
    // attack would have begun. The check names only the combo, because the computer is free to
    // take up something else by then.
    Step(10);
    EXPECT_NE(npc->stateID(), StateID::AtkComboStateID) << "the cancelled step never starts";
}

TEST_F(AiControlFight, QuestionsWaitWhileAChangeIsPending) {
    Start();
    // 0.3 s is nine frames, so the change is still pending after the single step that follows the
    // alert.
    ai->aiParam.action_delay = 0.3f;
    ai->aiParam.defend_move_range = 1000.0f;
    ai->aiParam.counter_atk_rate = 100;
    PlaceAt(kNear);
    ai->currentTask = TaskIndex::WantToAtk;
    Step();
    ASSERT_TRUE(ai->isChangingState);
    // Move would normally answer the combo alert at this range and rate. That it neither changes
    // state nor draws a roll shows the question returns before weighing anything.
    npc->ChangeState(npc->moveState.get());
    npc->AlertAI(StateID::AtkComboStateID);
    Step();
    EXPECT_EQ(npc->currentState, npc->moveState.get()) << "the move question is silent meanwhile";
    EXPECT_EQ(rollsDrawn, 0);
}

// No step is taken between the calls and the checks: each call must change both state and task at
// once, because callers may look at them within the same frame.
TEST_F(AiControlFight, ForceChangeTaskAndEndCurrentTaskGoThroughIdle) {
    Start();
    npc->ChangeState(npc->chargeEnergyState.get());
    ai->ForceChangeTask(TaskIndex::WantToCounter);
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::WantToCounter);
    npc->ChangeState(npc->moveState.get());
    ai->EndCurrentTask();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    // Unlike the two calls above, this one enters the given state itself and does not stop at
    // Idle.
    ai->ForceExecuteState(npc->blockState.get());
    EXPECT_EQ(npc->currentState, npc->blockState.get());
}

}  // namespace
}  // namespace fighter_testing
