/*
 * Checks what a hit does to the computer's fighter: damage, block, counter, the choice of
 * reaction, the damage booster and the knock-out. Hits are either built by hand and passed to
 * OnGetHit, or dealt by the player through its own hit rules, where the booster applies. Each test
 * starts from a running fight with a passive decision-maker, so state changes come from the hit
 * and not from a choice of the computer. OnGetHit is expected to finish damage and reaction before
 * it returns, so most checks need no further frame.
 */
#include <string>
#include <vector>

#include "fighter/camera_fx_handle.hpp"
#include "fighter/npc_block_state.hpp"
#include "fighter/npc_counter_state.hpp"
#include "fighter/npc_damage.hpp"
#include "fighter/npc_dead_state.hpp"
#include "fighter/npc_hit_hard_state.hpp"
#include "fighter/npc_hit_normal_state.hpp"
#include "fighter/npc_idle_state.hpp"
#include "npc_fight_fixture.hpp"
#include "platform/storage/key_value_store.hpp"

namespace fighter_testing {
namespace {

using platform::Vec3;

using aura::HitData;
using aura::HitDataIndexName;
using aura::HitDirection;
using aura::HitType;
using aura::StateID;

// Gives a hit of 40 damage with a direction, a stun of 0.5 s and no effect name. The suite's cases
// call this before any SetUp runs, so it must not depend on the engine.
HitData MakeHit(HitType type, bool canCounter = true, bool canBreakBlock = false) {
    HitData hit;
    hit.index = HitDataIndexName::ATK_COMBO_1;
    hit.hitType = type;
    hit.hitDirection = HitDirection::Horizontal;
    hit.dame = 40;
    hit.pushForce = 300.0f;
    hit.friction = 2.0f;
    hit.stunTime = 0.5f;
    hit.moveTime = 0.3f;
    hit.canCounter = canCounter;
    hit.canBreakBlock = canBreakBlock;
    return hit;
}

class NpcHit : public NpcFightFixture {
protected:
    // The base SetUp has to come first because it creates the engine the fight is built in. The
    // single frame lets both fighters update once in Idle before a test acts.
    void SetUp() override {
        NpcFightFixture::SetUp();
        StartPassiveFight();
        Step();
    }

    /// The player's hit of `index` now deals `dame`.
    void SetPlayerDamage(HitDataIndexName index, int dame) {
        // Edits the lowest level only, which is enough as long as the player has not powered up.
        for (HitData& hit : player->levelPowerInfo[0].hitDataList) {
            if (hit.index == index) hit.dame = dame;
        }
    }
    // Called after the fight is already built, so the booster must be looked up when a hit lands
    // and not stored at initialisation.
    void Boost() { engine->Storage().SetInt(aura::kBoostPowerKey, 1); }
};

// --- the computer as defender

enum class Stance { Idle, Block, Counter };

struct DefenceCase {
    const char* name;
    Stance stance;
    HitData hit;
    bool damaged;
    StateID after;
    bool struckBack;
};

class NpcHitDefence : public NpcHit, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(NpcHitDefence, BlockCounterOrReaction) {
    const DefenceCase& c = GetParam();
    if (c.stance == Stance::Block) {
        // The block time is set before the state is entered, so the block already has its duration
        // when it begins.
        npc->blockState->SetBlockTime(1.0f);
        npc->ChangeState(npc->blockState.get());
    }
    if (c.stance == Stance::Counter) npc->ChangeState(npc->counterState.get());
    // Both HP values are taken after the stance is entered, so the differences below belong to the
    // hit alone.
    const int hp = npc->HP();
    const int playerHp = player->HP();

    npc->OnGetHit(c.hit, npc->transform().Position());

    EXPECT_EQ(npc->HP(), c.damaged ? hp - c.hit.dame : hp);
    EXPECT_EQ(npc->stateID(), c.after);
    if (c.struckBack) {
        EXPECT_EQ(player->HP(), playerHp - npc->GetHitData(HitDataIndexName::COUNTER)->dame);
        EXPECT_EQ(player->stateID(), StateID::HitNormalStateID) << "the counter strike lands on the attacker";
        EXPECT_TRUE(npc->counterState->counterActive);
    } else {
        EXPECT_EQ(player->HP(), playerHp);
    }
}

// Passing a guard depends on the hit type: Broken goes through both block and counter and causes
// the normal reaction. The canBreakBlock flag does not get a Hard hit through the block. A hit
// with canCounter false lands on a countering fighter, costing 40 HP.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, NpcHitDefence,
    ::testing::Values(
        DefenceCase{"NormalHitsIdle", Stance::Idle, MakeHit(HitType::Normal), true, StateID::HitNormalStateID, false},
        DefenceCase{"HardHitsIdle", Stance::Idle, MakeHit(HitType::Hard), true, StateID::HitHardStateID, false},
        DefenceCase{"NormalBlocked", Stance::Block, MakeHit(HitType::Normal), false, StateID::BlockStateID, false},
        DefenceCase{"BlockBreakerStillBlocked", Stance::Block, MakeHit(HitType::Hard, true, true), false,
                    StateID::BlockStateID, false},
        DefenceCase{"BrokenGoesThroughBlock", Stance::Block, MakeHit(HitType::Broken), true,
                    StateID::HitNormalStateID, false},
        DefenceCase{"NormalCountered", Stance::Counter, MakeHit(HitType::Normal), false, StateID::CounterStateID, true},
        DefenceCase{"UncounterableHardLands", Stance::Counter, MakeHit(HitType::Hard, false), true,
                    StateID::HitHardStateID, false},
        DefenceCase{"BrokenGoesThroughCounter", Stance::Counter, MakeHit(HitType::Broken), true,
                    StateID::HitNormalStateID, false}),
    [](const ::testing::TestParamInfo<DefenceCase>& info) { return std::string(info.param.name); });

TEST_F(NpcHit, ANewNormalHitRestartsTheReactionAndAHardOneSwitchesIt) {
    npc->OnGetHit(MakeHit(HitType::Normal), {});
    // Five frames are about 0.17 s, inside the 0.5 s stun, so the first reaction is still running
    // and has a non-zero time that the second hit can reset.
    Step(5);
    ASSERT_EQ(npc->stateID(), StateID::HitNormalStateID);
    ASSERT_GT(npc->hitNormalState->_runStateTime, 0.0f);
    HitData again = MakeHit(HitType::Normal);
    again.stunTime = 2.0f;
    npc->OnGetHit(again, {});
    EXPECT_FLOAT_EQ(npc->hitNormalState->_runStateTime, 0.0f);
    EXPECT_FLOAT_EQ(npc->hitNormalState->hitData.stunTime, 2.0f) << "the newer hit governs the reaction";

    npc->OnGetHit(MakeHit(HitType::Hard), {});
    EXPECT_EQ(npc->stateID(), StateID::HitHardStateID);
    EXPECT_TRUE(npc->canBeDashAtk) << "the player may teleport after it";
}

TEST_F(NpcHit, AHitWithADirectionShakesTheCameraBriefly) {
    // The fixture has no camera, so the rig is made here and given both fighters' transforms. The
    // duration is read without a Step, before it can count down.
    aura::CameraFxHandle* camera = aura::CameraFxHandle::CreateRig(*engine);
    camera->SetP(player->transform(), npc->transform());
    npc->OnGetHit(MakeHit(HitType::Normal), {});
    EXPECT_FLOAT_EQ(camera->shake->shakeDuration, 0.15f);
}

TEST_F(NpcHit, TrainingKeepsHpButPlaysTheReaction) {
    // Set directly on the fighter after initialisation, so the mode must be checked at each hit.
    npc->trainingMode = true;
    const int hp = npc->HP();
    npc->OnGetHit(MakeHit(HitType::Hard), {});
    EXPECT_EQ(npc->HP(), hp);
    EXPECT_EQ(npc->stateID(), StateID::HitHardStateID);
}

// --- the power booster

struct BoostCase {
    int dame;
    bool boosted;
    int loss;
};

class NpcHitBoost : public NpcHit, public ::testing::WithParamInterface<BoostCase> {};

// The player's hit goes through the player's own hit rules, as a landed melee hit does.
TEST_P(NpcHitBoost, ScalesTheComputersDamageRoundingHalvesToEven) {
    const BoostCase& c = GetParam();
    if (c.boosted) Boost();
    SetPlayerDamage(HitDataIndexName::ATK_COMBO_1, c.dame);
    // Selects the hit that hitOpponent deals, so it has to be called before the strike.
    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    const int hp = npc->HP();
    player->hitOpponent(npc->transform().Position());
    EXPECT_EQ(npc->HP(), hp - c.loss);
    EXPECT_EQ(npc->stateID(), StateID::HitNormalStateID);
}

// The boosted losses fit a factor of 1.3. The odd values land on halves: 5 gives 6.5 and becomes
// 6, 15 gives 19.5 and becomes 20, 25 gives 32.5 and becomes 32. Cutting off would give 19 for 15,
// and rounding halves up would give 7 for 5.
INSTANTIATE_TEST_SUITE_P(Damage, NpcHitBoost,
                         ::testing::Values(BoostCase{10, false, 10}, BoostCase{10, true, 13}, BoostCase{5, true, 6},
                                           BoostCase{15, true, 20}, BoostCase{25, true, 32}, BoostCase{0, true, 0}));

// The booster key is set, yet a hit by the computer must cost the player exactly the listed
// damage.
TEST_F(NpcHit, TheBoosterLeavesThePlayersDamageAlone) {
    Boost();
    npc->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    const int dame = npc->GetHitData(HitDataIndexName::ATK_COMBO_1)->dame;
    const int hp = player->HP();
    npc->hitOpponent(player->transform().Position());
    EXPECT_EQ(player->HP(), hp - dame);
}

TEST_F(NpcHit, ThePlayersFirstComboStepLandsThroughItsAttackCollider) {
    Boost();
    // Half the collider height above the floor puts the bodies' centres where they stand on the
    // ground. At 30 units apart the first combo step can reach.
    const float ground = map->ground + npc->moveHandler->colliderSize.y / 2.0f;
    player->transform().SetPosition({70.0f, ground, 0.0f});
    npc->transform().SetPosition({100.0f, ground, 0.0f});
    Step();
    const int hp = npc->HP();
    script.TapAt(Frame(), "ATK");
    // Stops at the first loss of HP so that a second hit cannot add to the difference. If nothing
    // lands within 30 frames, HP is unchanged and the checks below fail.
    for (int i = 0; i < 30 && npc->HP() == hp; ++i) Step();
    const int dame = player->GetHitData(HitDataIndexName::ATK_COMBO_1)->dame;
    EXPECT_EQ(hp - npc->HP(), aura::NpcDamageTaken(*engine, dame));
    EXPECT_EQ(npc->stateID(), StateID::HitNormalStateID);
}

// --- the knock-out

TEST_F(NpcHit, TheKillingHitEndsTheFightOnceAndLaterHitsChangeNothing) {
    HitData hit = MakeHit(HitType::Normal);
    hit.dame = npc->HP();
    npc->OnGetHit(hit, {});
    EXPECT_TRUE(npc->isDead());
    EXPECT_EQ(npc->currentState, npc->deadState.get()) << "death blocks the reaction";
    EXPECT_EQ(player->currentState, player->winState.get());
    // Clearing both records means that any value found after the second hit would prove a second
    // ending.
    manager->endedWithWin.reset();
    gui->endedWithPlayerWin.reset();

    npc->OnGetHit(hit, {});
    EXPECT_EQ(npc->currentState, npc->deadState.get());
    EXPECT_FALSE(manager->endedWithWin.has_value()) << "the fight is not ended a second time";
    EXPECT_FALSE(gui->endedWithPlayerWin.has_value());
}

TEST_F(NpcHit, HitsOnAFallenSurvivalEnemyCallNoSecondEnemy) {
    npc->fightEntry.gameMode = aura::GameMode::SURVIVAL;
    npc->fightEntry.CheckEndSurvivalMode = [] { return false; };
    HitData hit = MakeHit(HitType::Hard);
    // Five more than the remaining HP brings it to -5, so HP is not clamped at zero. The value
    // must still be -5 after another hit and after direct damage of 100, which shows that a dead
    // fighter takes no more.
    hit.dame = npc->HP() + 5;
    npc->OnGetHit(hit, {});
    ASSERT_EQ(gui->newEnemyShown, 1);
    npc->OnGetHit(hit, {});
    npc->OnGetDame(100);
    EXPECT_EQ(gui->newEnemyShown, 1);
    EXPECT_EQ(npc->HP(), -5);
}

}  // namespace
}  // namespace fighter_testing
