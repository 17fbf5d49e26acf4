// The computer fighter's reacting states against the real player fighter: hit reactions that cancel
// the decision-maker's plan, the hard flight's teleport opening, the knock-out drift, the victory's
// record of the match, and counter stances that launch real counter blasts.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_dead_state.hpp"
#include "fighter/npc_hit_hard_state.hpp"
#include "fighter/npc_hit_normal_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_win_state.hpp"
#include "fighter/rig_animator.hpp"
#include "npc_fight_fixture.hpp"
#include "platform/anim/skeleton_animation.hpp"

namespace fighter_testing {
namespace {

using aura::HitData;
using aura::HitDataIndexName;
using aura::HitType;
using aura::StateID;

/// Names a parameterised case after its table row.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // The test framework appends this to the test's name, so each row's name must be unique within
    // its suite and hold only letters, digits or underscores.
    return info.param.name;
}

// Builds the same hit every time except for its type, so the normal and the hard reaction can be
// compared on equal numbers. It returns by value; a test that needs a longer flight or stun
// changes its own copy.
HitData MakeHit(HitType type) {
    HitData hit;
    hit.index = HitDataIndexName::ATK_COMBO_1;
    hit.hitType = type;
    hit.hitDirection = aura::HitDirection::Horizontal;
    hit.dame = 40;
    hit.pushForce = 300.0f;
    hit.friction = 2.0f;
    hit.stunTime = 0.5f;
    hit.moveTime = 0.3f;
    hit.canCounter = false;
    return hit;
}

// Base of the suites below: two fighters of the same kind, with the decision-maker made passive so
// that what the computer does follows from the hit, task or state a test gives it.
class NpcReact : public NpcFightFixture {
protected:
    /// The real skills on the projectile templates, so counter blasts fly and hit; both fighters'
    /// launch hooks installed, as the fight controller does.
    void SetUp() override {
        NpcFightFixture::SetUp();
        aura::RegisterFightSkills(*engine);
        BuildFight(kArdan, kArdan, Entry());
        // The hooks can only go on after BuildFight, because player and npc are dereferenced here.
        // The counter tests rely on them: with an empty startSkill the counter blast does no
        // damage.
        aura::InstallSkillHooks(*player);
        aura::InstallSkillHooks(*npc);
        StartFight();
        MakeAiPassive();
        Step();
    }

    /// The fight entry both fighters get: the match's record of the outcome lands in `playerWin`.
    virtual aura::FightEntry Entry() {
        // Called from SetUp and not from a constructor, so an override in a derived fixture takes
        // effect. The callback captures the fixture and must not be called after it is gone.
        aura::FightEntry entry;
        entry.setPlayerWin = [this](bool win) { playerWin = win; };
        return entry;
    }

    // Height of a fighter's centre when the bottom of its collider touches the ground: with the
    // ground at 0 and a collider 100 high, 50. The computer's collider serves for both fighters,
    // which holds because both are built as kArdan.
    float RestHeight() const { return map->ground + npc->moveHandler->colliderSize.y / 2.0f; }
    /// Puts both fighters where a test wants them and lets the movers see where they stand.
    void Place(Vec3 playerAt, Vec3 npcAt) {
        player->transform().SetPosition(playerAt);
        npc->transform().SetPosition(npcAt);
        player->moveHandler->UpdateCollisionState();
        npc->moveHandler->UpdateCollisionState();
    }
    std::string_view NpcAnimation() { return npc->animator->skeleton->AnimationName(); }

    /// What the match flow last heard; an earlier fight's win until a fighter of this one reports.
    bool playerWin = true;
};

// --- hit reactions and the decision-maker's plan

enum class Interrupt { None, Normal, Hard };

// One row: what strikes while the second combo step is pending, and whether that step should still
// run.
struct FollowUpCase {
    const char* name;
    Interrupt hit;
    bool followUpRuns;
};

class NpcReactFollowUp : public NpcReact, public ::testing::WithParamInterface<FollowUpCase> {};

// A missed first step schedules the second after a short delay (the passive record never stops a combo).
TEST_P(NpcReactFollowUp, AHitCancelsAPendingComboFollowUp) {
    const FollowUpCase& c = GetParam();
    // The fighters stand 400 units apart, so the first step misses and its follow-up is scheduled
    // with a delay instead of starting at once.
    Place({-300.0f, RestHeight(), 0.0f}, {100.0f, RestHeight(), 0.0f});
    npc->ChangeState(npc->atkComboState[0].get());
    // Stops in the frame that raises isChangingState, so the hit below arrives while the follow-up
    // is still waiting. If the flag never rises within 30 frames, the assertion ends the test.
    for (int i = 0; i < 30 && !ai->isChangingState; ++i) Step();
    ASSERT_TRUE(ai->isChangingState) << "the step asked for its follow-up and got a delayed one";

    if (c.hit != Interrupt::None) {
        // Planted so that finding None afterwards proves that the hit cleared the task; without it
        // the task might have been empty all along.
        ai->currentTask = aura::TaskIndex::WantToAtk;
        npc->OnGetHit(MakeHit(c.hit == Interrupt::Hard ? HitType::Hard : HitType::Normal), {});
        EXPECT_FALSE(ai->isChangingState);
        EXPECT_EQ(ai->currentTask, aura::TaskIndex::None);
    }
    bool followUp = false;
    // 45 frames are 1.5 s at 30 frames a second, well past the hit's 0.5 s stun, so a follow-up
    // that was merely postponed would show too. The result is latched because the second step may
    // be over before the loop ends.
    for (int i = 0; i < 45; ++i) {
        Step();
        followUp = followUp || npc->currentState == npc->atkComboState[1].get();
    }
    EXPECT_EQ(followUp, c.followUpRuns);
    // Only the hit rows have a fixed final state; the untouched computer may be anywhere in its
    // combo by now.
    if (c.hit != Interrupt::None) {
        EXPECT_EQ(npc->currentState, npc->idleState.get()) << "the reaction hands back an empty task";
        EXPECT_EQ(ai->currentTask, aura::TaskIndex::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, NpcReactFollowUp,
                         ::testing::Values(FollowUpCase{"UntouchedFollowsUp", Interrupt::None, true},
                                           FollowUpCase{"NormalHitCancels", Interrupt::Normal, false},
                                           FollowUpCase{"HardHitCancels", Interrupt::Hard, false}),
                         CaseName<FollowUpCase>);

// One row: whether the tap comes during the flight or after the landing, and the player's state
// right after it. A dash means the opening was accepted, idle that the tap did nothing.
struct TeleportCase {
    const char* name;
    bool waitForLanding;
    StateID playerAfterTap;
};

class NpcReactTeleport : public NpcReact, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(NpcReactTeleport, AHardHitOpensTheComputerToTheTeleportUntilItLands) {
    const TeleportCase& c = GetParam();
    // The player above and behind: the flight drives the computer down into the ground.
    Place({-100.0f, RestHeight() + 150.0f, 0.0f}, {0.0f, RestHeight() + 20.0f, 0.0f});
    // The move time of 1.0 s and stun of 1.2 s both outlast the wait of at most 20 frames (0.67 s)
    // below. So it is the landing that closes the opening, not the end of the flight time, and the
    // computer is still in its hard-hit state when that is checked.
    HitData hit = MakeHit(HitType::Hard);
    hit.moveTime = 1.0f;
    hit.stunTime = 1.2f;
    npc->OnGetHit(hit, {});
    ASSERT_EQ(npc->stateID(), StateID::HitHardStateID);
    ASSERT_TRUE(npc->canBeDashAtk);
    if (c.waitForLanding) {
        for (int i = 0; i < 20 && npc->canBeDashAtk; ++i) Step();
        ASSERT_FALSE(npc->canBeDashAtk) << "the landing closes the opening";
        EXPECT_EQ(npc->stateID(), StateID::HitHardStateID) << "still stunned on the ground";
        EXPECT_EQ(NpcAnimation(), "Hit_die");
        // The landing also takes the horizontal part out of the flight direction, so the body does
        // not slide on along the ground.
        EXPECT_FLOAT_EQ(npc->hitHardState->hitDirection.x, 0.0f);
    }
    // Scheduled for the current frame number, which is the frame the next Step runs; the reaction
    // is therefore visible after a single step.
    script.TapAt(Frame(), "TELEPORT");
    Step();
    EXPECT_EQ(player->stateID(), c.playerAfterTap);
}

INSTANTIATE_TEST_SUITE_P(Moments, NpcReactTeleport,
                         ::testing::Values(TeleportCase{"WhileFlying", false, StateID::DashStateID},
                                           TeleportCase{"AfterLanding", true, StateID::IdleStateID}),
                         CaseName<TeleportCase>);

TEST_F(NpcReact, TheHardFlightEndsInIdleWithTheOpeningClosed) {
    // The player is below the computer this time, so the flight leads away from the ground and
    // ends by its time, without a landing to close the opening.
    Place({-100.0f, RestHeight(), 0.0f}, {0.0f, RestHeight() + 100.0f, 0.0f});
    npc->OnGetHit(MakeHit(HitType::Hard), {});
    // Set after the hit on purpose: the hit itself empties the task, so only a task planted later
    // shows that the end of the reaction empties it again.
    ai->currentTask = aura::TaskIndex::WantToCounter;
    // At most 40 frames, about 1.33 s, which leaves ample room for the 0.5 s stun. The loop ends
    // early once the state changes.
    for (int i = 0; i < 40 && npc->stateID() == StateID::HitHardStateID; ++i) Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_FALSE(npc->canBeDashAtk) << "leaving the flight in the air still closes the opening";
    EXPECT_EQ(ai->currentTask, aura::TaskIndex::None);
}

// --- the knock-out

struct DriftCase {
    // One row of a death 200 units above the resting height. The drift sign must point away from
    // the player: with the computer at 200 and the player at 350, the player is on the right and
    // the drift is -1.
    const char* name;
    float npcX;
    float playerX;
    float drift;    ///< sign of the horizontal travel
    float gravity;  ///< of the fall; a slow fall outlasts the drift
    // True where friction uses up the throw before the body lands.
    bool stopsInTheAir;
};

class NpcReactDeath : public NpcReact, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(NpcReactDeath, DyingInTheAirDriftsAwaySlowingToAStop) {
    const DriftCase& c = GetParam();
    Place({c.playerX, RestHeight(), 0.0f}, {c.npcX, RestHeight() + 200.0f, 0.0f});
    Step();  // the idle computer turns to the player
    // A computer facing right has the player on its right and so must be thrown left, with a
    // negative drift. Checking the facing first keeps a wrong setup from looking like a wrong
    // throw.
    ASSERT_EQ(npc->isFacingRight, c.drift < 0.0f);
    // Must be set before SetHP(0), which enters the dead state within the call, as the next
    // assertion shows.
    npc->deadState->gravity = c.gravity;
    npc->SetHP(0);
    ASSERT_EQ(npc->currentState, npc->deadState.get());
    EXPECT_FLOAT_EQ(npc->deadState->_velocity.x, c.drift * 500.0f) << "thrown away from the player";

    // Speed lost in one frame at 30 frames a second; a friction of 300, for instance, would take
    // off 10 per frame.
    const float slowDown = npc->deadState->friction / 30.0f;
    float x = npc->transform().Position().x;
    float speed = std::abs(npc->deadState->_velocity.x);
    int frames = 0;
    // The cap of 120 frames is 4 s of falling. A body that has not landed by then fails the
    // grounded assertion after the loop.
    for (; frames < 120 && !npc->moveHandler->isGrounded(); ++frames) {
        Step();
        const float nextX = npc->transform().Position().x;
        // Multiplying by the drift sign makes movement away from the player positive in both
        // directions. Zero is allowed, since the body may already have stopped while it is still
        // falling.
        EXPECT_GE((nextX - x) * c.drift, 0.0f) << "frame " << frames << ": never back toward the player";
        x = nextX;
        // Leaves before the speed check in the landing frame, so that speed keeps the last value
        // measured in the air. The stopsInTheAir comparison below depends on that.
        if (npc->moveHandler->isGrounded()) break;
        const float nextSpeed = std::abs(npc->deadState->_velocity.x);
        EXPECT_NEAR(nextSpeed, std::max(0.0f, speed - slowDown), 0.01f) << "frame " << frames;
        speed = nextSpeed;
        EXPECT_FALSE(gui->startShowDeadOne) << "the knock-out waits for the landing";
    }
    ASSERT_TRUE(npc->moveHandler->isGrounded());
    EXPECT_GT((x - c.npcX) * c.drift, 100.0f);
    EXPECT_EQ(speed == 0.0f, c.stopsInTheAir);
    // The knock-out must be showing one frame after the landing at the latest.
    Step();
    EXPECT_TRUE(gui->startShowDeadOne);
    EXPECT_EQ(NpcAnimation(), "Hit_die");
    Step(10);
    EXPECT_FLOAT_EQ(npc->transform().Position().x, x) << "the body lies still";
    EXPECT_EQ(npc->currentState, npc->deadState.get());
}

// From rest, a fall of 200 units takes about 0.67 s at a gravity of 900 but 2 s at 100. The third
// row uses that extra time to let friction bring the drift to zero in the air.
INSTANTIATE_TEST_SUITE_P(Facing, NpcReactDeath,
                         ::testing::Values(DriftCase{"FacingRightDriftsLeft", 200.0f, 350.0f, -1.0f, 900.0f, false},
                                           DriftCase{"FacingLeftDriftsRight", -200.0f, -350.0f, 1.0f, 900.0f, false},
                                           DriftCase{"SlowFallStopsInTheAir", 200.0f, 350.0f, -1.0f, 100.0f, true}),
                         CaseName<DriftCase>);

TEST_F(NpcReact, DyingOnTheGroundShowsTheKnockOutAtOnce) {
    Place({-100.0f, RestHeight(), 0.0f}, {100.0f, RestHeight(), 0.0f});
    Step(2);
    // No frame runs between this call and the checks, so on the ground the knock-out has to start
    // inside SetHP itself.
    npc->SetHP(0);
    EXPECT_TRUE(gui->startShowDeadOne);
    EXPECT_EQ(NpcAnimation(), "Hit_die");
    EXPECT_FLOAT_EQ(npc->deadState->_velocity.x, 0.0f) << "no throw on the ground";
}

// --- the outcome of the match

struct OutcomeCase {
    // One row: who falls, how high the victor is at that moment, and the animation it must show at
    // once. A victor in the air falls in Move_Down first and takes the winning pose only after
    // landing.
    const char* name;
    bool playerFalls;
    float height;  ///< of the victor above its resting height
    std::string_view firstPose;
};

class NpcReactOutcome : public NpcReact, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(NpcReactOutcome, TheVictorRecordsTheMatchAndPosesOnTheGround) {
    const OutcomeCase& c = GetParam();
    // The two fighters have different types, so one branch is cast to the common base to give the
    // conditional a single type. Everything below then works for either victor.
    aura::BaseCharacter& victor = c.playerFalls ? static_cast<aura::BaseCharacter&>(*npc) : *player;
    aura::BaseCharacter& loser = c.playerFalls ? static_cast<aura::BaseCharacter&>(*player) : *npc;
    victor.transform().SetPosition({100.0f, RestHeight() + c.height, 0.0f});
    loser.transform().SetPosition({-100.0f, RestHeight(), 0.0f});
    Step();
    // Preset to the opposite of the expected record, so the check passes only if the callback
    // really wrote it. When the player falls this is true and must become false.
    playerWin = c.playerFalls;  // an earlier fight ended the other way
    // The loser's death puts the victor into its win state, records the result and sets PauseTime
    // within this call; the checks that follow run no frame in between.
    loser.SetHP(0);
    EXPECT_EQ(playerWin, !c.playerFalls);
    EXPECT_TRUE(*aura::InGameGUI::PauseTime);
    EXPECT_EQ(victor.currentState, c.playerFalls ? static_cast<aura::BasicState*>(npc->winState.get())
                                                 : player->winState.get());
    EXPECT_EQ(victor.animator->skeleton->AnimationName(), c.firstPose);
    // The victor must still fall to the ground although PauseTime is set. The additional step
    // after the loop gives the win state a frame to change to the pose.
    for (int i = 0; i < 60 && !victor.moveHandler->isGrounded(); ++i) Step();
    Step();
    EXPECT_TRUE(victor.moveHandler->isGrounded());
    EXPECT_EQ(victor.animator->skeleton->AnimationName(), "Tranform_2_2");
    EXPECT_FLOAT_EQ(victor.transform().Position().x, 100.0f) << "the victor comes straight down";
}

INSTANTIATE_TEST_SUITE_P(
    Victors, NpcReactOutcome,
    ::testing::Values(OutcomeCase{"ComputerWinsOnTheGround", true, 0.0f, "Tranform_2_2"},
                      OutcomeCase{"ComputerWinsInTheAir", true, 120.0f, "Move_Down"},
                      OutcomeCase{"PlayerWinsInTheAir", false, 120.0f, "Move_Down"}),
    CaseName<OutcomeCase>);

class NpcReactNoMatch : public NpcReact {
protected:
    // An empty entry leaves setPlayerWin unset, so the win state has to get by without a callback.
    aura::FightEntry Entry() override { return {}; }
};

TEST_F(NpcReactNoMatch, AWinWithoutAMatchFlowRecordsNothing) {
    player->SetHP(0);
    EXPECT_EQ(npc->currentState, npc->winState.get());
    // A recorded computer win would have turned this false, so the initial value of true shows
    // that nothing was written.
    EXPECT_TRUE(playerWin) << "nobody was told: the earlier record stands";
}

// --- counter stances

struct CounterCase {
    // One row: which fighter takes the stance, and whether the launch hooks stay in place. The row
    // without hooks shows that the damage of the blast comes through startSkill.
    const char* name;
    bool npcCounters;
    bool hooksInstalled;
};

class NpcReactCounter : public NpcReact, public ::testing::WithParamInterface<CounterCase> {};

// The attacker's counterable melee hit is parried and struck back at once (COUNTER); the stance then
// launches its counter blast, whose own hit (COUNTER_ATK) reaches the reeling attacker.
TEST_P(NpcReactCounter, TheCounterAttackLaunchesABlastThatHitsTheAttacker) {
    const CounterCase& c = GetParam();
    if (!c.hooksInstalled) {
        // Removes from both fighters what SetUp installed. The parry itself still works; only the
        // blast that follows stays without effect.
        player->counterState->startSkill = nullptr;
        npc->counterState->startSkill = nullptr;
    }
    aura::BaseCharacter& defender = c.npcCounters ? static_cast<aura::BaseCharacter&>(*npc) : *player;
    aura::BaseCharacter& attacker = c.npcCounters ? static_cast<aura::BaseCharacter&>(*player) : *npc;
    defender.transform().SetPosition({100.0f, RestHeight(), 0.0f});
    attacker.transform().SetPosition({-20.0f, RestHeight(), 0.0f});
    // The positions were written straight to the transforms, so a frame has to run before the
    // fighters act on them.
    Step();
    if (c.npcCounters) {
        npc->ChangeState(npc->counterState.get());
    } else {
        player->ChangeState(player->counterState.get());
    }
    const int hp = attacker.HP();
    // Chooses the hit data for the direct hitOpponent call below. Calling it by hand spares the
    // test the timing of a real swing, and parry and return strike are both done when it returns.
    attacker.SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    attacker.hitOpponent(defender.transform().Position());
    const int counterDame = defender.GetHitData(HitDataIndexName::COUNTER)->dame;
    ASSERT_EQ(attacker.HP(), hp - counterDame);
    const aura::CounterRun& stance = c.npcCounters ? static_cast<const aura::CounterRun&>(*npc->counterState)
                                                   : *player->counterState;
    ASSERT_TRUE(stance.counterActive);

    // The attacker's HP drops a second time when the blast arrives, which ends the loop. Without
    // hooks the loop runs all 40 frames and the HP must not have moved.
    for (int i = 0; i < 40 && attacker.HP() == hp - counterDame; ++i) Step();
    if (!c.hooksInstalled) {
        EXPECT_EQ(attacker.HP(), hp - counterDame) << "an unstarted blast is a mere picture";
        return;
    }
    // Both hits add up: an attacker with 1000 HP, a COUNTER of 30 and a COUNTER_ATK of 50 would be
    // left with 920.
    EXPECT_EQ(attacker.HP(), hp - counterDame - defender.GetHitData(HitDataIndexName::COUNTER_ATK)->dame);
    const aura::HitReactionRun& reaction =
        c.npcCounters ? static_cast<const aura::HitReactionRun&>(*player->hitNormalState) : *npc->hitNormalState;
    // The reaction keeps the data of the hit that caused it, so the index proves that the second
    // loss came from the blast and not from another parry.
    EXPECT_EQ(reaction.hitData.index, HitDataIndexName::COUNTER_ATK);
    EXPECT_EQ(aura::FightEffectPool(*engine).SpawnedCount(aura::FightEffect::COUNTER_KI), 0)
        << "the blast went back to the pool on impact";
}

INSTANTIATE_TEST_SUITE_P(Counterers, NpcReactCounter,
                         ::testing::Values(CounterCase{"Computer", true, true}, CounterCase{"Player", false, true},
                                           CounterCase{"ComputerWithoutHooks", true, false}),
                         CaseName<CounterCase>);

TEST_F(NpcReact, AfterTheCounterAttackTheDecisionMakerPicksTheFollowUp) {
    // The fighters are 120 units apart, far within 1000, which makes the decision-maker's choice
    // after the stance predictable.
    ai->aiParam.melee_range = 1000.0f;  // the player is in reach: the follow-up is melee
    Place({-20.0f, RestHeight(), 0.0f}, {100.0f, RestHeight(), 0.0f});
    npc->ChangeState(npc->counterState.get());
    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    player->hitOpponent(npc->transform().Position());
    ASSERT_TRUE(npc->counterState->counterActive);
    EXPECT_EQ(NpcAnimation(), "Push");
    // Converts the duration to frames at 30 a second: 1.5 s gives 45, so the test steps 44 and
    // must still be in the stance. The loop below allows up to 4 more frames, because rounding and
    // the order of test and time update can shift the end slightly.
    const int frames = static_cast<int>(npc->counterState->stateData.counterTime * 30.0f);
    Step(frames - 1);
    EXPECT_EQ(npc->stateID(), StateID::CounterStateID) << "the counter-attack outlasts the plain stance";
    for (int i = 0; i < 4 && npc->stateID() == StateID::CounterStateID; ++i) Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, aura::TaskIndex::WantToAtk);
    EXPECT_FALSE(npc->canCounterAtk);
}

TEST_F(NpcReact, AStanceThatParriesNothingHandsBackAnEmptyTask) {
    // A leftover task that must be gone at the end. After a successful parry the decision-maker
    // gets a follow-up instead; here it gets None.
    ai->currentTask = aura::TaskIndex::WantToCounter;
    npc->ChangeState(npc->counterState.get());
    EXPECT_TRUE(npc->canCounterAtk);
    EXPECT_EQ(NpcAnimation(), "Counter_prepare");
    // Without a parry the stance runs to endTime, not to the counterTime that applies once the
    // counter-attack is active.
    const int frames = static_cast<int>(npc->counterState->stateData.endTime * 30.0f);
    Step(frames - 1);
    EXPECT_EQ(npc->stateID(), StateID::CounterStateID);
    for (int i = 0; i < 4 && npc->stateID() == StateID::CounterStateID; ++i) Step();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(ai->currentTask, aura::TaskIndex::None);
    EXPECT_FALSE(npc->canCounterAtk);
    // The blast belongs to a successful parry, so a stance that caught nothing must not have
    // spawned one.
    EXPECT_EQ(aura::FightEffectPool(*engine).SpawnedCount(aura::FightEffect::COUNTER_KI), 0);
}

}  // namespace
}  // namespace fighter_testing
