// The player's attack and special-move states driven through scripted controls: combo windows and the
// KI a landed step gives back, the alternating KI-blast hands, the strong dash's timing from its
// connection, and the beam's charge-up, struggle and clean-up.
#include <string_view>
#include <vector>

#include "fight_fixture.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/player_atk_combo_state.hpp"
#include "fighter/player_normal_move_state.hpp"
#include "fighter/player_super_move_state.hpp"
#include "fighter/player_ultimate_move_state.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/system/haptics.hpp"

namespace fighter_testing {
namespace {

using aura::StateID;

// Shared helpers for the player's attack states. There is no SetUp here: each test, or a derived
// fixture, calls Start itself, because the booster has to be chosen before the fight is built.
class PlayerAttack : public FightFixture {
protected:
    /// Builds and starts the fight; `kiBooster` stores the KI booster first.
    void Start(bool kiBooster = false) {
        if (kiBooster) SetBooster(aura::PlayerControl::kBoostKiKey);
        BuildFight();
        StartFight();
        Step();
    }

    float Dt() const { return engine->Time().deltaTime; }
    /// Steps while the next frame would still leave `runTime` at or below `limit`, so the next Step is the
    /// first whose state time passes it. The sum is the state's own, so the boundary is exact.
    void StepUpTo(const float& runTime, float limit) {
        // A frame time of zero would never bring the state closer to its limit. A failed assertion
        // returns from this helper only, not from the calling test.
        ASSERT_GT(Dt(), 0.0f);
        // The time is read again on each pass, so runTime must be bound to the state's live field
        // and not to a copy. With frames of 0.1 s and a limit of 0.35 it stops at 0.3, because the
        // next frame would reach 0.4.
        for (int guard = 0; runTime + Dt() <= limit; ++guard) {
            // Catches a state that has ended or stopped counting, which would otherwise keep the
            // loop running forever.
            ASSERT_LT(guard, 1000) << "the state's time stopped at " << runTime;
            Step();
        }
    }
    aura::PlayerAtkComboState& Combo(int i) {
        // The cast to a reference throws if the slot holds another type, so a wrongly built
        // fighter fails at once. Valid indices are 0 to 3, the four steps of the chain.
        return dynamic_cast<aura::PlayerAtkComboState&>(*player->atkComboState[static_cast<std::size_t>(i)]);
    }
    aura::PlayerNormalMoveState& Blast() { return dynamic_cast<aura::PlayerNormalMoveState&>(*player->normalMoveState); }
    aura::PlayerSuperMoveState& Dash() { return dynamic_cast<aura::PlayerSuperMoveState&>(*player->superMoveState); }
    aura::PlayerUltimateMoveState& Beam() { return dynamic_cast<aura::PlayerUltimateMoveState&>(*player->ultimateMoveState); }
    std::string_view Animation() { return player->animator.Get()->skeleton.Get()->AnimationName(); }

    /// Taps `control` in the next frame and runs it.
    void Tap(std::string_view control) {
        // The tap has to be scheduled before the step, for the frame number that step is about to
        // run.
        script.TapAt(Frame(), control);
        Step();
    }
    /// Enters step 0 from idle.
    void BeginCombo() {
        Tap("ATK");
        ASSERT_EQ(player->currentState, &Combo(0));
    }
};

TEST_F(PlayerAttack, ComboChainsOnlyOnAPressAfterTheChangeTime) {
    Start();
    BeginCombo();
    aura::PlayerAtkComboState& first = Combo(0);
    // Two presses inside the first step but before its change time. If they were remembered, the
    // chain would go on by itself when the window opens; the check after StepUpTo would not see
    // that frame, but the test fixes that neither press starts the next step early.
    Tap("ATK");
    Step();
    Tap("ATK");
    EXPECT_EQ(player->currentState, &first) << "presses before the window are lost";
    // Ends on the last frame that is not yet past changeTime, so the frame run by the following
    // Tap is the first one inside the window.
    StepUpTo(first._runStateTime, first.stateData.changeTime);
    EXPECT_EQ(player->currentState, &first);
    Tap("ATK");
    EXPECT_EQ(player->currentState, &Combo(1));
    EXPECT_EQ(Animation(), "Atk_Combo_7");
}

TEST_F(PlayerAttack, ComboStepWithoutAPressEndsInIdleOrMove) {
    Start();
    BeginCombo();
    aura::PlayerAtkComboState& first = Combo(0);
    // At this point the time is still at or below endTime and the step must be running; the single
    // Step after it crosses the limit and ends the state.
    StepUpTo(first._runStateTime, first.stateData.endTime);
    EXPECT_EQ(player->currentState, &first);
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);

    BeginCombo();
    StepUpTo(first._runStateTime, first.stateData.endTime);
    // The axis is pushed only in the frame that ends the step, so it is the input of that very
    // frame that decides between moving and idling.
    script.AxisAt(Frame(), "Horizontal", 1.0f);
    Step();
    EXPECT_EQ(player->stateID(), StateID::MoveStateID);
}

TEST_F(PlayerAttack, ChainRunsFourStepsThenOnlyCancelsIntoTheKiBlast) {
    Start();
    BeginCombo();
    // These belong to steps 1 to 3, not 0 to 2: entry i is the animation expected after leaving
    // Combo(i) for Combo(i + 1).
    const std::vector<std::string_view> animations{"Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3"};
    for (int i = 0; i < 3; ++i) {
        StepUpTo(Combo(i)._runStateTime, Combo(i).stateData.changeTime);
        Tap("ATK");
        ASSERT_EQ(player->currentState, &Combo(i + 1)) << i;
        EXPECT_EQ(Animation(), animations[static_cast<std::size_t>(i)]);
    }
    aura::PlayerAtkComboState& last = Combo(3);
    StepUpTo(last._runStateTime, last.stateData.changeTime);
    // An attack press inside the last step's window neither starts a fifth step nor returns to the
    // first. The KI press right after it is accepted from the same state.
    Tap("ATK");
    EXPECT_EQ(player->currentState, &last) << "the chain ends at the fourth step";
    Tap("KI");
    EXPECT_EQ(player->stateID(), StateID::NormalMoveStateID);
}

TEST_F(PlayerAttack, BlockedStepStopsItsLungeButKeepsItsWindow) {
    Start();
    BeginCombo();
    aura::PlayerAtkComboState& first = Combo(0);
    Step();
    const float lunging = player->transform().Position().x;
    EXPECT_GT(lunging, kPlayerStart.x) << "the step lunges toward the opponent";
    // The first flag reports a landed hit, the second a blocked one. The report is handed to
    // ReloadState directly, so the result does not depend on a real collision.
    const aura::AtkReloadParam blocked(false, true);
    first.ReloadState(&blocked);
    // Three frames without any movement show that the lunge is over, while the state's own time
    // goes on and still opens the window at changeTime.
    Step(3);
    EXPECT_FLOAT_EQ(player->transform().Position().x, lunging);
    StepUpTo(first._runStateTime, first.stateData.changeTime);
    Tap("ATK");
    EXPECT_EQ(player->currentState, &Combo(1));
}

// One row: the booster, the reported result of the step, and the KI before and after it. Both
// landed and blocked being false stands for a miss.
struct KiReturnCase {
    const char* name;
    bool kiBooster;
    bool landed;
    bool blocked;
    float kiBefore;
    float kiAfter;
};

class PlayerAttackKiReturn : public PlayerAttack, public ::testing::WithParamInterface<KiReturnCase> {};

// The limit is tested against the KI before the gain, and the sum is not cut back to it: 99 is
// below 100 and becomes 104, while 100 stays 100. With the booster, 110 gains nothing although the
// cap is 130, and 60 becomes 65.
TEST_P(PlayerAttackKiReturn, LandedStepGivesFiveKiBelowTheBaseMaximum) {
    const KiReturnCase& c = GetParam();
    Start(c.kiBooster);
    BeginCombo();
    // Set after the step has begun, so the comparison starts from exactly this value.
    player->SetKI(c.kiBefore);
    const aura::AtkReloadParam hit(c.landed, c.blocked);
    Combo(0).ReloadState(&hit);
    // Runs the step to its end before reading the KI, so the gain counts whether it is given at
    // the report or later. The blocked and missed rows show that nothing else changes the KI
    // meanwhile.
    StepUpTo(Combo(0)._runStateTime, Combo(0).stateData.endTime);
    Step();
    ASSERT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_FLOAT_EQ(player->KI(), c.kiAfter);
}

// Ardan's first level has a maxKI of 100; the booster lifts the cap to 130 but not the return's limit.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerAttackKiReturn,
                         ::testing::Values(KiReturnCase{"Landed", false, true, false, 40.0f, 45.0f},
                                           KiReturnCase{"LandedJustBelowTheMaximum", false, true, false, 99.0f, 104.0f},
                                           KiReturnCase{"LandedAtTheMaximum", false, true, false, 100.0f, 100.0f},
                                           KiReturnCase{"BoostedAboveTheBaseMaximum", true, true, false, 110.0f, 110.0f},
                                           KiReturnCase{"BoostedBelowTheBaseMaximum", true, true, false, 60.0f, 65.0f},
                                           KiReturnCase{"Blocked", false, false, true, 40.0f, 40.0f},
                                           KiReturnCase{"Missed", false, false, false, 40.0f, 40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerAttack, KiBlastsAlternateHandsAndPayTheirCost) {
    Start();
    const float cost = Blast().stateData.kiCost;
    // Exactly enough for two blasts: the KI goes from twice the cost to the cost and then to zero,
    // which is why the third tap must be refused.
    player->SetKI(2.0f * cost);
    Tap("KI");
    ASSERT_EQ(player->stateID(), StateID::NormalMoveStateID);
    EXPECT_EQ(Animation(), "Normal_Skill_1");
    EXPECT_FLOAT_EQ(player->KI(), cost);
    StepUpTo(Blast()._runStateTime, Blast().stateData.endTime);
    EXPECT_EQ(player->stateID(), StateID::NormalMoveStateID);
    Step();
    ASSERT_EQ(player->stateID(), StateID::IdleStateID);
    Tap("KI");
    ASSERT_EQ(player->stateID(), StateID::NormalMoveStateID);
    // The other animation than the first time, although the player went back to idle in between;
    // the choice of hand has to survive the end of the state.
    EXPECT_EQ(Animation(), "Normal_Skill_0");
    EXPECT_FLOAT_EQ(player->KI(), 0.0f);
    StepUpTo(Blast()._runStateTime, Blast().stateData.endTime);
    Step();
    Tap("KI");
    EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "no KI left for a third";
}

TEST_F(PlayerAttack, KiBlastLaunchesOneBlastThroughTheHook) {
    Start();
    // The component is added when the fight is already running, so Init and then LoadStateData are
    // called here by hand, in that order.
    auto* spam = player->gameObject().AddComponent<aura::FighterEffectSpam>();
    spam->Init();
    player->LoadStateData();
    std::vector<GameObject*> launched;
    // Replaces the launch hook with a recorder. It captures locals by reference, so it may run
    // only while this test body does.
    Blast().startSkill = [&](GameObject& blast, aura::BaseCharacter& owner) {
        EXPECT_EQ(&owner, player);
        launched.push_back(&blast);
    };
    player->SetKI(50.0f);
    Tap("KI");
    // Up to and including timeCreate nothing may be launched; the next frame is the first past it
    // and must launch the blast at once.
    StepUpTo(Blast()._runStateTime, Blast().stateData.projectile.timeCreate);
    EXPECT_TRUE(launched.empty());
    Step();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(aura::FightEffectPool(*engine).SpawnedCount(aura::FightEffect::KI_BLAST), 1);
    EXPECT_GT(launched.front()->transform().Position().x, player->transform().Position().x) << "in front, toward the opponent";
    // The time stays past timeCreate in these frames too, so they show that the state launches
    // once and not again on each frame.
    Step(5);
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(PlayerAttack, StrongDashThatConnectsRunsFromTheConnection) {
    Start();
    aura::PlayerSuperMoveState& dash = Dash();
    Tap("DASK");
    ASSERT_EQ(player->currentState, &dash);
    EXPECT_EQ(Animation(), "Atk_Strong_Dash");
    Step(6);
    // Kept because the state's time starts again at the connection; the sum of both values is the
    // whole time since the dash began.
    const float connectedAt = dash._runStateTime;
    // Reports the connection. The dash needs no details about the hit, so it is called with a null
    // parameter here.
    dash.ReloadState(nullptr);
    EXPECT_EQ(Animation(), "Atk_Strong_1");
    const float x = player->transform().Position().x;
    // From the connection on, endAtkTime is the limit, counted from the restarted time.
    StepUpTo(dash._runStateTime, dash.stateData.endAtkTime);
    EXPECT_EQ(player->currentState, &dash) << "still striking " << connectedAt + dash._runStateTime << " s in";
    // A dash that missed would already have ended at endMoveTime, so outlasting it proves that the
    // connection replaced that limit.
    EXPECT_GT(connectedAt + dash._runStateTime, dash.stateData.endMoveTime);
    EXPECT_FLOAT_EQ(player->transform().Position().x, x) << "the push stops at the connection";
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(PlayerAttack, StrongDashThatMissesEndsAtItsMoveTime) {
    Start();
    // Moves the opponent out of reach, so that no connection can restart the time and endMoveTime
    // alone ends the dash.
    opponent->transform().SetPosition({400.0f, 0.0f, 0.0f});
    Tap("DASK");
    StepUpTo(Dash()._runStateTime, Dash().stateData.endMoveTime);
    EXPECT_EQ(player->stateID(), StateID::SuperMoveStateID);
    EXPECT_FALSE(Dash()._isHitOP) << "out of the dash's reach";
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

// Fixture for the beam. It starts the fight in SetUp and replaces both skill hooks with recorders:
// started holds the launched beam, pushes the speed of each push in order.
class PlayerAttackBeam : public PlayerAttack {
protected:
    void SetUp() override {
        PlayerAttack::SetUp();
        // Must come before the rest, which needs an existing player. The effect component is then
        // initialised before LoadStateData runs again.
        Start();
        spam = player->gameObject().AddComponent<aura::FighterEffectSpam>();
        spam->Init();
        player->LoadStateData();
        Beam().startSkill = [this](GameObject& beam, aura::BaseCharacter&) { started = &beam; };
        Beam().pushSkill = [this](GameObject&, float speed) { pushes.push_back(speed); };
    }
    void Launch() {
        // Enough KI for the launch, and a known starting point for the cost check.
        player->SetKI(100.0f);
        Tap("SURGEBEAM");
        ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
    }
    int Spawned(std::string_view name) { return aura::FightEffectPool(*engine).SpawnedCount(name); }

    aura::FighterEffectSpam* spam = nullptr;
    GameObject* started = nullptr;
    std::vector<float> pushes;
};

TEST_F(PlayerAttackBeam, RefusedWhileKiIsShort) {
    // One below the cost, so the tap must leave the player in idle.
    player->SetKI(Beam().stateData.kiCost - 1.0f);
    Tap("SURGEBEAM");
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(PlayerAttackBeam, ChargeWindowOpensTheFighterToATeleportUntilTheChargeTime) {
    Launch();
    aura::PlayerUltimateMoveState& beam = Beam();
    EXPECT_FLOAT_EQ(player->KI(), 100.0f - beam.stateData.kiCost);
    // The opening is not there yet in the frame that enters the state; it appears with the next
    // one.
    EXPECT_FALSE(player->canBeDashAtk);
    Step();
    EXPECT_TRUE(player->canBeDashAtk);
    StepUpTo(beam._runStateTime, beam.stateData.chargeEnergyTime);
    EXPECT_TRUE(player->canBeDashAtk);
    // The first step takes the time past chargeEnergyTime, and the second leaves room for a flag
    // that is cleared one frame after that.
    Step(2);
    EXPECT_FALSE(player->canBeDashAtk);
}

TEST_F(PlayerAttackBeam, LaunchReplacesTheChargeUpAndEndsAtEndTime) {
    Launch();
    aura::PlayerUltimateMoveState& beam = Beam();
    EXPECT_EQ(engine->GetHaptics().LastCommand().request, platform::HapticCommand::Request::Vibrate);
    // The vibration is requested for a full 10 s, so it cannot be left to run out: leaving the
    // state has to cancel it, which the last check confirms.
    EXPECT_EQ(engine->GetHaptics().LastCommand().milliseconds, 10000);
    Step(5);
    EXPECT_EQ(Spawned(aura::FightEffect::CHARGE), 1);
    EXPECT_EQ(Spawned(aura::FightEffect::AURA), 1);
    // The launch is tested before the frame's time is added, so it comes one frame after the time passes.
    StepUpTo(beam._runStateTime, beam.stateData.projectile.timeCreate);
    Step();
    EXPECT_EQ(started, nullptr);
    Step();
    ASSERT_NE(started, nullptr);
    // The state keeps hold of the same object it gave to the hook; pushes and clean-up concern
    // that one beam.
    EXPECT_EQ(beam.superSkill.Get(), started);
    EXPECT_EQ(Spawned(aura::FightEffect::BEAM), 1);
    EXPECT_EQ(Spawned(aura::FightEffect::CHARGE), 0) << "the charge-up goes once the beam is out";
    Tap("SCREEN_TAB");
    EXPECT_TRUE(pushes.empty()) << "tapping before the beams meet does nothing";
    StepUpTo(beam._runStateTime, beam.stateData.endTime);
    EXPECT_EQ(player->stateID(), StateID::UltimateMoveStateID);
    Step();
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    // Leaving the state must hand back the beam and the aura, whereas the charge effect was
    // already gone at the launch.
    EXPECT_EQ(Spawned(aura::FightEffect::BEAM), 0);
    EXPECT_EQ(Spawned(aura::FightEffect::AURA), 0);
    EXPECT_EQ(engine->GetHaptics().LastCommand().request, platform::HapticCommand::Request::Cancel);
}

TEST_F(PlayerAttackBeam, StruggleOutlastsEndTimeAndTapsPushUntilTheBeamEnds) {
    Launch();
    aura::PlayerUltimateMoveState& beam = Beam();
    StepUpTo(beam._runStateTime, beam.stateData.projectile.timeCreate);
    Step(2);
    ASSERT_NE(started, nullptr);
    // The second flag reports that the beams have met, the first that the beam is over, as used
    // further down.
    const aura::SuperSkillReloadParam met(false, true, false);
    beam.ReloadState(&met);
    Tap("SCREEN_TAB");
    Step();
    Tap("SCREEN_TAB");
    // One push for each tap, at the state's pushSpeed; the frame between the taps adds none.
    EXPECT_EQ(pushes, (std::vector<float>{beam.stateData.pushSpeed, beam.stateData.pushSpeed}));
    StepUpTo(beam._runStateTime, beam.stateData.endTime);
    // Ten frames past endTime would have ended an ordinary beam. Once the beams have met, the time
    // limit no longer applies and the state waits for the report that the beam has ended.
    Step(10);
    EXPECT_EQ(player->stateID(), StateID::UltimateMoveStateID) << "a struggle keeps the beam going";
    const aura::SuperSkillReloadParam ended(true, false, false);
    // Ends the state within the call: the player is idle and the beam is back in the pool without
    // another frame.
    beam.ReloadState(&ended);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_EQ(Spawned(aura::FightEffect::BEAM), 0);
}

}  // namespace
}  // namespace fighter_testing
