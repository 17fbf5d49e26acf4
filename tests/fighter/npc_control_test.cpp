#include <string>
#include <string_view>
#include <vector>

#include "fighter/effect_pool.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_charge_energy_state.hpp"
#include "fighter/npc_dead_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "fighter/npc_move_state.hpp"
#include "fighter/npc_win_state.hpp"
#include "fighter/rig_animator.hpp"
#include "npc_fight_fixture.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/storage/key_value_store.hpp"
#include "support/log_capture.hpp"
#include "ui/audio_handle.hpp"

namespace fighter_testing {
namespace {

using platform::Vec3;

using aura::GameMode;
using aura::StateID;

class NpcControlFight : public NpcFightFixture {
protected:
    std::string_view Animation() { return npc->animator->skeleton->AnimationName(); }
};

// --- set-up

TEST_F(NpcControlFight, AssemblesItselfFromItsTemplate) {
    BuildFight();
    EXPECT_EQ(npc->gameObject().name(), "NPC_Ardan");
    ASSERT_NE(npc->bodyTrans, nullptr);
    EXPECT_EQ(npc->bodyTrans->gameObject().name(), "BODY");
    ASSERT_NE(npc->tmpTrans, nullptr);
    EXPECT_EQ(npc->tmpTrans->Parent(), npc->bodyTrans);
    EXPECT_EQ(npc->_trans, &npc->transform());
    EXPECT_TRUE(npc->effectSpam && npc->audioHandle && npc->ghostEffect && npc->animator && npc->moveHandler);
    EXPECT_TRUE(npc->effectSpam->playSound && npc->effectSpam->fadeOutSound) << "the spawner's sounds are wired";
    EXPECT_FALSE(npc->audioHandle->sounds.empty()) << "the level's sounds are loaded";
    const GameObject* sprite = npc->bodyTrans->gameObject().FindChild("SPRITE");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->transform().localScale, (Vec3{15.0f, 15.0f, 1.0f}));
    EXPECT_EQ(npc->bodyTrans->localScale, (Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(npc->hub.Get(), gui->p2Hub.Get()) << "the computer's HUD block";
    EXPECT_EQ(npc->aiControl.Get(), npc->GetComponent<aura::AIControl>());
}

TEST_F(NpcControlFight, IsInertUntilTheFightStartsThenIdlesAndSizesItsEffects) {
    BuildFight();
    // BuildFight starts neither fighter, so these frames run with no state entered and the ID must
    // stay at its null value.
    Step(5);
    EXPECT_EQ(npc->stateID(), StateID::NullStateID);
    npc->StartFight();
    EXPECT_EQ(npc->currentState, npc->idleState.get());
    EXPECT_EQ(Animation(), "idle_3_1");
    const auto* box = npc->bodyTrans->gameObject().GetComponent<platform::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(npc->effectSpam->bodySize, Vec3(box->size.x, box->size.y, 0.0f));
}

TEST_F(NpcControlFight, AFighterWithoutLevelsIsLoggedAndStaysUnset) {
    BuildFight();
    // Created straight from the prefab instead of through the fixture, so it has no levels, no
    // fight entry of its own and no opponent.
    GameObject* body = aura::NpcBodyPrefab::Create(*engine);
    auto* spare = body->GetComponent<aura::NpcControl>();
    // The capture has to exist before InitFighter, because the error is logged during that call.
    testing_support::LogCapture log;
    spare->InitFighter({});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no power levels"));
    EXPECT_EQ(spare->currentState, nullptr);
    Step(2);  // an unset fighter's frame does nothing
}

struct StartCase {
    const char* name;
    GameMode mode;
    bool boosters;
    int carriedHp;
};

class NpcControlStart : public NpcControlFight, public ::testing::WithParamInterface<StartCase> {};

// No booster and no survival carry-over reaches the computer: every enemy starts half KI, full HP.
TEST_P(NpcControlStart, HalfKiAndFullHpWhateverThePlayerHas) {
    const StartCase& c = GetParam();
    if (c.boosters) {
        // The booster keys must be stored before BuildFight, which runs InitFighter and so fixes
        // the starting values checked below.
        for (std::string_view key : {"UPKI", "UPHP", "UPPOWER"}) engine->Storage().SetInt(key, 1);
    }
    aura::FightEntry entry;
    entry.gameMode = c.mode;
    entry.currentHP = c.carriedHp;
    // Set only for the carry-over case: 420 HP are offered to both fighters through the shared
    // entry, yet the computer must still show 1040.
    entry.BoostHp = c.carriedHp > 0;
    BuildFight(kArdan, kArdan, entry);
    EXPECT_FLOAT_EQ(npc->maxKI, 100.0f);
    EXPECT_FLOAT_EQ(npc->KI(), 50.0f);
    EXPECT_EQ(npc->maxHP, 1040);
    EXPECT_EQ(npc->HP(), 1040);
    EXPECT_EQ(npc->def, 10);
    EXPECT_EQ(npc->trainingMode, c.mode == GameMode::TRANING);
    EXPECT_TRUE(npc->temp) << "a new enemy is due until the fight controller has started it";
    EXPECT_FLOAT_EQ(gui->p2Hub->KiFill(), 0.5f);
    EXPECT_EQ(gui->p2Hub->KiText(), "50/100");
    EXPECT_EQ(gui->p2Hub->HpText(), "1040/1040");
}

// The first case is the plain baseline. The others add boosters, boosters with 420 carried HP, and
// the training mode, and all of them must give the same KI and HP.
INSTANTIATE_TEST_SUITE_P(Modes, NpcControlStart,
                         ::testing::Values(StartCase{"Versus", GameMode::VERSUS, false, 0},
                                           StartCase{"BoostedPlayer", GameMode::VERSUS, true, 0},
                                           StartCase{"SurvivalCarryOver", GameMode::SURVIVAL, true, 420},
                                           StartCase{"Training", GameMode::TRANING, false, 0}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(NpcControlFight, TheSurvivalSlotKeepsTheFirstEnemyWhileItLives) {
    BuildFight();
    // The slot is static, so it is shared by all computer fighters and is claimed during
    // InitFighter, not when the body is created.
    EXPECT_EQ(aura::NpcControl::npcControl->Get(), npc);
    auto* second = aura::NpcBodyPrefab::Create(*engine)->GetComponent<aura::NpcControl>();
    second->InitFighter(Levels(kArdan));
    EXPECT_EQ(aura::NpcControl::npcControl->Get(), npc) << "an earlier enemy that still exists keeps the slot";

    // A frame runs after the destroy before the third enemy is initialised. From here on the
    // fixture's npc pointer must not be used.
    engine->Destroy(&npc->gameObject());
    Step();
    auto* third = aura::NpcBodyPrefab::Create(*engine)->GetComponent<aura::NpcControl>();
    third->InitFighter(Levels(kArdan));
    EXPECT_EQ(aura::NpcControl::npcControl->Get(), third) << "the slot of a removed enemy is taken again";
}

TEST_F(NpcControlFight, EveryImpactEffectOfTheLevelIsReadyInThePool) {
    BuildFight();
    const platform::SpawnPool& pool = aura::FightEffectPool(*engine);
    // Covers the hits of the current level only, which is the lowest one here. Hits without an
    // effect name need no template and are skipped.
    for (const aura::HitData& hit : npc->currentPowerData().hitDataList) {
        if (hit.hitFx.empty()) continue;
        EXPECT_TRUE(pool.HasTemplate(hit.hitFx)) << hit.hitFx;
        EXPECT_GE(pool.InstanceCount(hit.hitFx), 1) << hit.hitFx;
    }
}

// --- power levels

/// Two levels of the shipped fighter with round numbers: maxKI 100 then 200, maxHP 1000 then 1500.
std::vector<aura::CharacterInfo> RoundLevels(std::vector<aura::CharacterInfo> levels) {
    // Dropping the third level makes index 1 the top level, which the top-level test relies on.
    // The list is taken by value, so the caller's levels stay as they were.
    levels.resize(2);
    levels[0].maxKI = 100.0f;
    levels[0].maxHP = 1000;
    levels[1].maxKI = 200.0f;
    levels[1].maxHP = 1500;
    return levels;
}

// Follows one transformation in numbers. KI goes from 100 to 50, and against the new maximum of
// 200 that fills a quarter of the bar. The fighter was missing 300 of 1000 HP and is still missing
// 300 of 1500 afterwards, which gives 1200.
TEST_F(NpcControlFight, TransformingCostsFiftyKiAndKeepsTheDamage) {
    BuildFightWith(Levels(kArdan), RoundLevels(Levels(kArdan)));
    StartFight();
    MakeAiPassive();
    npc->SetHP(700);
    npc->SetKI(100.0f);
    // KI equals the maximum of 100 at this point, so entering the charge state transforms at once
    // instead of charging. No frame runs before the checks, so the level change must be complete
    // when ChangeState returns.
    npc->ChangeState(npc->chargeEnergyState.get());

    EXPECT_EQ(npc->currentPowerLevel, 1);
    EXPECT_FLOAT_EQ(npc->KI(), 50.0f);
    EXPECT_FLOAT_EQ(npc->maxKI, 200.0f);
    EXPECT_EQ(npc->maxHP, 1500);
    EXPECT_EQ(npc->HP(), 1200) << "700 plus the 500 the new level adds";
    EXPECT_FLOAT_EQ(gui->p2Hub->KiFill(), 0.25f) << "the bar refreshes against the new maximum";
    EXPECT_EQ(npc->def, npc->levelPowerInfo[1].def);
    EXPECT_FLOAT_EQ(npc->moveState->moveSpeed.x, npc->levelPowerInfo[1].moveSpd.x) << "the states took the level";
    EXPECT_EQ(Animation(), "Tranform_1_1");
    // The wait must come from the new level's data, so the level has to be raised before the state
    // picks its time.
    EXPECT_FLOAT_EQ(npc->chargeEnergyState->waitTime, npc->levelPowerInfo[1].chargeEnergyData.tranformTime);
}

TEST_F(NpcControlFight, APowerUpAtTheTopLevelChangesNothing) {
    BuildFightWith(Levels(kArdan), RoundLevels(Levels(kArdan)));
    // The first call reaches index 1, the top of the two levels. HP and KI are set after it, so
    // the second call is measured from known values.
    npc->PowerUpLevel();
    npc->SetHP(900);
    npc->SetKI(130.0f);
    npc->PowerUpLevel();
    EXPECT_EQ(npc->currentPowerLevel, 1);
    EXPECT_EQ(npc->HP(), 900);
    EXPECT_FLOAT_EQ(npc->KI(), 130.0f);
    EXPECT_EQ(npc->maxHP, 1500);
}

struct MaxKiCase {
    float ki;
    bool isMax;
};

class NpcControlMaxKi : public NpcControlFight, public ::testing::WithParamInterface<MaxKiCase> {};

// Fullness is an exact comparison with the maximum, not "at least": 99.99 and 100.01 both count as
// not full. SetKI must not clamp to the maximum either, or 100.01 would be stored as 100 and read
// as full.
TEST_P(NpcControlMaxKi, OnlyExactlyFull) {
    BuildFight();
    npc->SetKI(GetParam().ki);
    EXPECT_EQ(npc->IsMaxKi(), GetParam().isMax);
}

INSTANTIATE_TEST_SUITE_P(Ki, NpcControlMaxKi,
                         ::testing::Values(MaxKiCase{99.99f, false}, MaxKiCase{100.0f, true},
                                           MaxKiCase{100.01f, false}, MaxKiCase{0.0f, false}));

// The offset from computer to player is (-30, 40) with length 50, which gives (-0.6, 0.8). When
// both stand on the same spot there is no direction, and the result must be the zero vector rather
// than a division by zero.
TEST_F(NpcControlFight, SkillDirectionIsTheUnitVectorToTheOpponent) {
    BuildFight();
    player->transform().SetPosition({100.0f, 40.0f, 0.0f});
    npc->transform().SetPosition({130.0f, 0.0f, 0.0f});
    const Vec3 d = npc->GetSkillDirection();
    EXPECT_NEAR(d.x, -0.6f, 1e-5f);
    EXPECT_NEAR(d.y, 0.8f, 1e-5f);
    player->transform().SetPosition(npc->transform().Position());
    EXPECT_EQ(npc->GetSkillDirection(), Vec3{});
}

// --- the frame

TEST_F(NpcControlFight, AnAlertIsSeenByOneQuestionAndForgottenAtTheFrameEnd) {
    BuildFight();
    StartFight();
    MakeAiPassive();
    Step();
    // The alerts only set flags on the decision-maker. The next Step asks its question with them
    // and then clears them, whether or not they were acted on.
    npc->AlertAI(StateID::AtkComboStateID);
    npc->AlertUltimateMove();
    EXPECT_TRUE(ai->alertAtkCombo && ai->alertUltimateMove) << "forwarded to the decision-maker";
    Step();
    EXPECT_EQ(npc->stateID(), StateID::IdleStateID) << "an idle computer ignores alerts";
    EXPECT_FALSE(ai->alertAtkCombo || ai->alertUltimateMove) << "cleared after the frame's question";

    // A moving computer answers a combo alert of the same frame by blocking.
    ai->aiParam.defend_move_range = 1000.0f;
    // A roll is at most 99, so a rate of 100 succeeds without scripted draws. The range of 1000
    // easily covers the 200 units between the two starting positions.
    ai->aiParam.counter_atk_rate = 100;
    npc->ChangeState(npc->moveState.get());
    npc->AlertAI(StateID::AtkComboStateID);
    Step();
    EXPECT_EQ(npc->stateID(), StateID::BlockStateID);
    EXPECT_FALSE(ai->alertAtkCombo);
}

TEST_F(NpcControlFight, ThePlayersStateChangesReachTheDecisionMakerWithinTheSameFrame) {
    BuildFight();
    StartFight();
    MakeAiPassive();
    ai->aiParam.defend_move_range = 1000.0f;
    ai->aiParam.counter_atk_rate = 100;
    npc->ChangeState(npc->moveState.get());
    Step();
    // Frame() names the frame the next Step runs, so it must be read before that Step. The tap,
    // the player's combo and the computer's block then all fall into one frame.
    script.TapAt(Frame(), "ATK");
    Step();
    EXPECT_EQ(player->stateID(), StateID::AtkComboStateID);
    EXPECT_EQ(npc->stateID(), StateID::BlockStateID) << "the player updates first, the computer answers";
}

TEST_F(NpcControlFight, TrainingComputerNeverLeavesIdleOnItsOwn) {
    aura::FightEntry entry;
    entry.gameMode = GameMode::TRANING;
    BuildFight(kArdan, kArdan, entry);
    StartFight();
    // Must follow BuildFight, which sets the ai pointer. A draw of 0 rolls 0 and passes any rate
    // above zero, so only the training mode can be what keeps the computer idle.
    ScriptRolls(std::vector<int>(1000, 0));  // every chance would succeed
    ai->aiParam.melee_range = 1000.0f;
    ai->aiParam.melee_rate = 100;
    ai->aiParam.atk_combo_rate = 100;
    for (int i = 0; i < 90; ++i) {
        Step();
        ASSERT_EQ(npc->currentState, npc->idleState.get()) << "frame " << i;
    }
    EXPECT_FALSE(npc->isFacingRight) << "it still faces the player on its left";
}

TEST_F(NpcControlFight, PauseHoldsTheChargeLoopAndResumeContinuesIt) {
    BuildFight();
    StartFight();
    MakeAiPassive();
    npc->ChangeState(npc->chargeEnergyState.get());
    // Turns the wait from seconds into frames at 30 per second. The cast cuts off fractions and
    // the three extra frames make up for it: a wait of 0.55 s gives 16 + 3 = 19 frames. KI starts
    // at half, so the fighter charges here instead of transforming.
    Step(static_cast<int>(npc->currentPowerData().chargeEnergyData.waitTime * 30.0f) + 3);
    aura::Sound* loop = nullptr;
    // Iterates by reference because the address is kept. A copy would not show the source that the
    // fighter pauses and resumes.
    for (aura::Sound& sound : npc->audioHandle->sounds) {
        if (sound.soundData.soundIndex == aura::SoundIndex::KI_CHARGE_LOOP) loop = &sound;
    }
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(loop->source->IsPlaying()) << "the charge aura started the loop";
    npc->OnPause();
    EXPECT_FALSE(loop->source->IsPlaying());
    npc->OnResume();
    EXPECT_TRUE(loop->source->IsPlaying());
}

// --- the end of the computer's fight

struct DeathCase {
    const char* name;
    GameMode mode;
    // Chooses the survival callback: NoCheck leaves it empty, RunOver makes it return true,
    // RunGoesOn makes it return false.
    enum Run { NoCheck, RunOver, RunGoesOn } run;
    bool fightEnds;
};

class NpcControlDeath : public NpcControlFight, public ::testing::WithParamInterface<DeathCase> {};

// The fight goes on only in survival mode with a callback that returns false. An empty callback
// ends the fight, and the versus case uses RunGoesOn to show that the callback has no say outside
// survival.
TEST_P(NpcControlDeath, EndsTheFightOrCallsTheNextEnemy) {
    const DeathCase& c = GetParam();
    aura::FightEntry entry;
    entry.gameMode = c.mode;
    if (c.run != DeathCase::NoCheck) {
        const bool over = c.run == DeathCase::RunOver;
        entry.CheckEndSurvivalMode = [over] { return over; };
    }
    BuildFight(kArdan, kArdan, entry);
    StartFight();
    // InitFighter leaves this flag true, so it is cleared here along with the shared next-enemy
    // flag. A true value afterwards can then only come from the death.
    npc->temp = false;
    aura::InGameManager::SerNewEnemy = false;

    // The whole ending runs inside this call. No Step follows, so the dead state, the player's win
    // and the HUD must all be settled on return.
    npc->SetHP(0);

    EXPECT_TRUE(npc->isDead());
    EXPECT_EQ(npc->currentState, npc->deadState.get()) << "the dead state is entered before the flag blocks it";
    EXPECT_FLOAT_EQ(gui->p2Hub->HpFill(), 0.0f);
    if (c.fightEnds) {
        EXPECT_EQ(player->currentState, player->winState.get());
        EXPECT_TRUE(*aura::InGameGUI::PauseTime);
        EXPECT_EQ(manager->endedWithWin, true);
        EXPECT_EQ(gui->endedWithPlayerWin, true);
        EXPECT_FALSE(*aura::InGameManager::SerNewEnemy);
        EXPECT_EQ(gui->newEnemyShown, 0);
        EXPECT_FALSE(npc->temp);
    } else {
        EXPECT_EQ(player->stateID(), StateID::IdleStateID) << "the player is not told of a win";
        EXPECT_FALSE(*aura::InGameGUI::PauseTime) << "the fight clock runs on";
        EXPECT_FALSE(manager->endedWithWin.has_value());
        EXPECT_FALSE(gui->endedWithPlayerWin.has_value());
        EXPECT_TRUE(*aura::InGameManager::SerNewEnemy);
        EXPECT_EQ(gui->newEnemyShown, 1);
        EXPECT_TRUE(npc->temp) << "the next enemy is due";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NpcControlDeath,
    ::testing::Values(DeathCase{"Versus", GameMode::VERSUS, DeathCase::RunGoesOn, true},
                      DeathCase{"SurvivalWithEnemiesLeft", GameMode::SURVIVAL, DeathCase::RunGoesOn, false},
                      DeathCase{"SurvivalLastEnemy", GameMode::SURVIVAL, DeathCase::RunOver, true},
                      DeathCase{"SurvivalWithoutMatchFlow", GameMode::SURVIVAL, DeathCase::NoCheck, true}),
    [](const ::testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.name); });

// Death marks the fighter held in the static slot, not the one that died. The first enemy still
// exists when the second is initialised, so it keeps the slot and receives the flag.
TEST_F(NpcControlFight, ALaterEnemysDeathFlagsTheEnemyInTheSurvivalSlot) {
    aura::FightEntry entry;
    entry.gameMode = GameMode::SURVIVAL;
    entry.CheckEndSurvivalMode = [] { return false; };
    BuildFight(kArdan, kArdan, entry);
    StartFight();
    auto* next = aura::NpcBodyPrefab::Create(*engine)->GetComponent<aura::NpcControl>();
    next->fightEntry = entry;
    next->InitFighter(Levels(kArdan));
    // The fixture links only its own pair of fighters, so an extra enemy needs its opponent set by
    // hand.
    next->_oppenent = player;
    npc->temp = false;
    next->temp = false;

    next->SetHP(0);

    EXPECT_TRUE(npc->temp) << "the slot's fighter carries the flag";
    EXPECT_FALSE(next->temp);
}

TEST_F(NpcControlFight, WinningStopsTheClockAndPoses) {
    BuildFight();
    StartFight();
    player->SetHP(0);
    EXPECT_EQ(npc->currentState, npc->winState.get());
    EXPECT_TRUE(*aura::InGameGUI::PauseTime);
    // The recorded result is optional, so comparing with false also proves that an ending was
    // reported: an empty value would not be equal.
    EXPECT_EQ(manager->endedWithWin, false);
}

}  // namespace
}  // namespace fighter_testing
