/*
 * Checks what a hit does to both sides of a fight: damage, block, counter or reaction for the
 * defender, news and delivery for the attacker. Hits are built by hand or picked by index, then
 * passed straight to OnGetHit or hitOpponent, without any bodies having to touch. Recording
 * classes take the other side's place and keep what reaches them. Later tests step the flight,
 * death, win and counter states at 30 frames a second, after placing the fighters relative to the
 * map's wall, sky and ground. The end covers the damage a computer fighter takes, which the power
 * booster raises.
 */
#include <string_view>
#include <vector>

#include "fight_fixture.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/npc_damage.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "platform/system/haptics.hpp"

namespace fighter_testing {
namespace {

using aura::HitData;
using aura::HitDataIndexName;
using aura::HitDirection;
using aura::HitType;
using aura::StateID;

// Builds a hit whose times are easy to count in frames: at 30 a second the stun of 0.5 s lasts 15
// and the move time of 0.3 s lasts 9. By default it can be countered, cannot break a block and
// pushes sideways.
HitData MakeHit(HitType type, bool canCounter = true, bool canBreakBlock = false,
                HitDirection direction = HitDirection::Horizontal) {
    HitData hit;
    hit.hitType = type;
    hit.hitDirection = direction;
    hit.dame = 40;
    hit.pushForce = 300.0f;
    hit.friction = 2.0f;
    hit.stunTime = 0.5f;
    hit.moveTime = 0.3f;
    hit.canCounter = canCounter;
    hit.canBreakBlock = canBreakBlock;
    return hit;
}

/// An opponent that keeps every hit it takes and sits in whatever stance a test gives it.
class RecordingOpponent : public aura::BaseCharacter {
public:
    // Replaces the whole reaction of the base class: no HP is lost and no state changes, so a
    // struck-back hit cannot start a chain of further hits, and the stance a test set stays put.
    void OnGetHit(const HitData& hit, Vec3 position) override {
        (void)position;
        hits.push_back(hit.index);
    }
    std::vector<HitDataIndexName> hits;
};

/// A stand-in attacker state that records the news it is sent.
class RecordingState : public aura::BasicState {
public:
    explicit RecordingState(StateID id) : BasicState(id) {}
    // A hit result arrives as AtkReloadParam and is sorted by isHitOP. Null or any other parameter
    // type makes the cast yield null and counts as Plain.
    void ReloadState(const aura::ReloadStateParam* reloadData) override {
        const auto* atk = dynamic_cast<const aura::AtkReloadParam*>(reloadData);
        news.push_back(atk ? (atk->isHitOP ? Landed : Blocked) : Plain);
    }
    enum News { Landed, Blocked, Plain };
    std::vector<News> news;
};

class PlayerHitFight : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        BuildFight();
        StartFight();
        Step();
    }

    /// Swaps the fixture's opponent for one that records the hits sent back to it, at the same place.
    RecordingOpponent& UseRecordingOpponent() {
        GameObject* root = engine->CreateGameObject("Recorder");
        root->transform().SetPosition(opponent->transform().Position());
        recorder = root->AddComponent<RecordingOpponent>();
        // Both links have to change: the fighter strikes back through its own, and the recorder's
        // must name the fighter it faces. The fixture's first opponent stays in the scene but is
        // no longer the one the fighter deals with.
        recorder->_oppenent = player;
        player->_oppenent = recorder;
        return *recorder;
    }

    /// Puts the fighter down at `position` and lets the mover see where it stands.
    void PlaceAt(Vec3 position) {
        player->transform().SetPosition(position);
        // Setting the transform goes round the mover, whose wall and ground flags would otherwise
        // still describe the old place.
        Mover().UpdateCollisionState();
    }
    // Height of the body's centre when it stands: half the collider above the ground line.
    float RestHeight() { return map->ground + Mover().colliderSize.y / 2.0f; }
    std::string_view Animation() { return player->animator->skeleton->AnimationName(); }

    RecordingOpponent* recorder = nullptr;
};

// --- the defender's side

enum class Stance { Idle, Block, Counter };

struct DefenceCase {
    const char* name;
    Stance stance;
    HitData hit;
    bool damaged;
    StateID after;
    bool struckBack;
};

class PlayerHitDefence : public PlayerHitFight, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(PlayerHitDefence, BlockCounterOrReaction) {
    const DefenceCase& c = GetParam();
    RecordingOpponent& attacker = UseRecordingOpponent();
    // The stances are entered through ChangeState so that their entry code runs; the counter
    // stance arms canCounterAtk there.
    if (c.stance == Stance::Block) player->ChangeState(player->blockState.get());
    if (c.stance == Stance::Counter) player->ChangeState(player->counterState.get());
    const int hp = player->HP();

    player->OnGetHit(c.hit, player->transform().Position());

    EXPECT_EQ(player->HP(), c.damaged ? hp - c.hit.dame : hp);
    EXPECT_EQ(player->stateID(), c.after);
    EXPECT_EQ(attacker.hits, c.struckBack ? std::vector<HitDataIndexName>{HitDataIndexName::COUNTER}
                                          : std::vector<HitDataIndexName>{});
    if (c.stance == Stance::Counter && c.after != StateID::CounterStateID) {
        EXPECT_FALSE(player->canCounterAtk) << "leaving the stance disarms it";
    }
    if (c.struckBack) {
        EXPECT_TRUE(player->counterState->counterActive);
    }
}

// The defender's rules: a Normal or Hard hit is stopped by a block even if it can break blocks,
// and is stopped by the counter stance unless canCounter is false. A Broken hit passes both
// stances and plays the normal reaction. A stopped hit costs no HP; one that lands costs its 40.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PlayerHitDefence,
    ::testing::Values(
        DefenceCase{"NormalHitsIdle", Stance::Idle, MakeHit(HitType::Normal), true, StateID::HitNormalStateID, false},
        DefenceCase{"HardHitsIdle", Stance::Idle, MakeHit(HitType::Hard), true, StateID::HitHardStateID, false},
        DefenceCase{"BrokenHitsIdle", Stance::Idle, MakeHit(HitType::Broken), true, StateID::HitNormalStateID, false},
        DefenceCase{"NormalBlocked", Stance::Block, MakeHit(HitType::Normal), false, StateID::BlockStateID, false},
        DefenceCase{"BlockBreakerStillBlocked", Stance::Block, MakeHit(HitType::Normal, true, true), false,
                    StateID::BlockStateID, false},
        DefenceCase{"HardBlockBreakerStillBlocked", Stance::Block, MakeHit(HitType::Hard, true, true), false,
                    StateID::BlockStateID, false},
        DefenceCase{"BrokenGoesThroughBlock", Stance::Block, MakeHit(HitType::Broken), true,
                    StateID::HitNormalStateID, false},
        DefenceCase{"NormalCountered", Stance::Counter, MakeHit(HitType::Normal), false, StateID::CounterStateID, true},
        DefenceCase{"HardCountered", Stance::Counter, MakeHit(HitType::Hard), false, StateID::CounterStateID, true},
        DefenceCase{"UncounterableNormalLands", Stance::Counter, MakeHit(HitType::Normal, false), true,
                    StateID::HitNormalStateID, false},
        DefenceCase{"UncounterableHardLands", Stance::Counter, MakeHit(HitType::Hard, false), true,
                    StateID::HitHardStateID, false},
        DefenceCase{"BrokenGoesThroughCounter", Stance::Counter, MakeHit(HitType::Broken), true,
                    StateID::HitNormalStateID, false}),
    [](const ::testing::TestParamInfo<DefenceCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerHitFight, ANewNormalHitRestartsTheReactionAndAHardOneSwitchesIt) {
    player->OnGetHit(MakeHit(HitType::Normal), {});
    Step(5);
    ASSERT_EQ(player->stateID(), StateID::HitNormalStateID);
    EXPECT_GT(player->hitNormalState->_runStateTime, 0.0f);
    HitData again = MakeHit(HitType::Normal);
    again.stunTime = 2.0f;
    player->OnGetHit(again, {});
    EXPECT_FLOAT_EQ(player->hitNormalState->_runStateTime, 0.0f);
    EXPECT_FLOAT_EQ(player->hitNormalState->hitData.stunTime, 2.0f) << "the newer hit governs the reaction";
    // 30 frames are 1 s: longer than the 0.5 s stun of the first hit, shorter than the 2 s of the
    // second, so only the replaced hit data keeps the fighter here.
    Step(30);
    EXPECT_EQ(player->stateID(), StateID::HitNormalStateID) << "still reeling from the longer stun";

    player->OnGetHit(MakeHit(HitType::Hard), {});
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);
    EXPECT_TRUE(player->canBeDashAtk) << "a flying fighter is open to the teleport";
}

TEST_F(PlayerHitFight, ANormalReactionEndsInIdleAfterItsStun) {
    const HitData hit = MakeHit(HitType::Normal);
    player->OnGetHit(hit, {});
    const float xBefore = player->transform().Position().x;
    // 0.5 s times 30 is 15 frames; one less is the 14 checked here, still inside the stun. The
    // three steps below bring it to 17, past the end.
    Step(static_cast<int>(hit.stunTime * 30.0f) - 1);
    EXPECT_EQ(player->stateID(), StateID::HitNormalStateID);
    EXPECT_LT(player->transform().Position().x, xBefore) << "knocked away from the opponent on its right";
    Step(3);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(PlayerHitFight, ADirectionlessHitPushesWithoutAFlinch) {
    const std::string_view before = Animation();
    const float xBefore = player->transform().Position().x;
    player->OnGetHit(MakeHit(HitType::Normal, true, false, HitDirection::None), {});
    Step(3);
    EXPECT_EQ(Animation(), before);
    EXPECT_LT(player->transform().Position().x, xBefore);
}

TEST_F(PlayerHitFight, TrainingKeepsHpButPlaysTheReaction) {
    player->trainingMode = true;
    const int hp = player->HP();
    player->OnGetHit(MakeHit(HitType::Hard), {});
    EXPECT_EQ(player->HP(), hp);
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);
}

TEST_F(PlayerHitFight, TheKillingHitEndsTheFightOnceAndLaterHitsChangeNothing) {
    HitData hit = MakeHit(HitType::Normal);
    hit.dame = player->HP();
    player->OnGetHit(hit, {});
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(player->currentState, player->deadState.get()) << "death blocks the reaction";
    EXPECT_EQ(opponent->wins, 1);
    player->OnGetHit(hit, {});
    EXPECT_EQ(opponent->wins, 1);
    EXPECT_EQ(player->HP(), 0);
}

TEST_F(PlayerHitFight, ThePowerBoosterDoesNotTouchThePlayersDamage) {
    SetBooster(aura::kBoostPowerKey);
    HitData hit = MakeHit(HitType::Normal);
    hit.dame = 10;
    const int hp = player->HP();
    player->OnGetHit(hit, {});
    EXPECT_EQ(player->HP(), hp - 10);
}

TEST_F(PlayerHitFight, AHitWithADirectionShakesTheCameraAndPulses) {
    aura::CameraFxHandle* camera = aura::CameraFxHandle::CreateRig(*engine);
    camera->SetP(player->transform(), opponent->transform());
    ASSERT_NE(camera->shake.Get(), nullptr);
    // The directionless hit has to come first: after a hit with a direction the shake duration and
    // the last haptic command would no longer be at their untouched values, and nothing could be
    // told from them.
    player->OnGetHit(MakeHit(HitType::Normal, true, false, HitDirection::None), {});
    EXPECT_FLOAT_EQ(camera->shake->shakeDuration, 0.0f);
    EXPECT_EQ(engine->GetHaptics().LastCommand().request, platform::HapticCommand::Request::None);

    player->OnGetHit(MakeHit(HitType::Normal), {});
    EXPECT_FLOAT_EQ(camera->shake->shakeDuration, 0.15f);
    EXPECT_EQ(engine->GetHaptics().LastCommand().request, platform::HapticCommand::Request::Pulse);
    EXPECT_EQ(engine->GetHaptics().LastCommand().pulse, platform::HapticType::LightImpact);
}

TEST_F(PlayerHitFight, VibrationOffAsksForNoPulse) {
    engine->GetHaptics().SetEnabled(false);
    const auto before = engine->GetHaptics().LastCommand().request;
    player->OnGetHit(MakeHit(HitType::Hard), {});
    EXPECT_EQ(engine->GetHaptics().LastCommand().request, before);
}

// --- the attacker's side

struct AttackCase {
    const char* name;
    StateID own;
    StateID opponent;
    bool opponentArmed;
    HitDataIndexName index;
    std::vector<RecordingState::News> news;
    bool delivered;
};

class PlayerHitAttack : public PlayerHitFight, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(PlayerHitAttack, TellsItsStateAndDeliversTheHit) {
    const AttackCase& c = GetParam();
    RecordingOpponent& target = UseRecordingOpponent();
    aura::BasicState stance(c.opponent);
    target.currentState = &stance;
    target.canCounterAtk = c.opponentArmed;
    RecordingState own(c.own);
    // The state pointers are set directly, without ChangeState, so no entry code runs, nobody is
    // alerted and the recorded news comes from hitOpponent alone.
    player->currentState = &own;
    player->SetHitDataIndex(c.index);

    player->hitOpponent(target.transform().Position());

    EXPECT_EQ(own.news, c.news);
    EXPECT_EQ(target.hits, c.delivered ? std::vector<HitDataIndexName>{c.index} : std::vector<HitDataIndexName>{});
    // own is a local and dies with this scope while the fighter lives on, so its pointer goes back
    // to a state the fighter owns.
    player->currentState = player->idleState.get();
}

using N = RecordingState::News;
// The attacker's rules: a blocked hit is still delivered, since the defender settles its own
// outcome, and only the news differs. A hit that can break blocks is reported as landed even
// against a block. An armed counter stance sends no news but must receive the hit in order to
// strike back. A strong dash meeting a combo neither reports nor delivers, and an index without
// hit data does nothing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PlayerHitAttack,
    ::testing::Values(
        AttackCase{"ComboLands", StateID::AtkComboStateID, StateID::IdleStateID, false, HitDataIndexName::ATK_COMBO_1,
                   {N::Landed}, true},
        AttackCase{"ComboBlocked", StateID::AtkComboStateID, StateID::BlockStateID, false,
                   HitDataIndexName::ATK_COMBO_1, {N::Blocked}, true},
        AttackCase{"BlockBreakerCountsAsLanded", StateID::AtkComboStateID, StateID::BlockStateID, false,
                   HitDataIndexName::SUPER_ATK_1, {N::Landed}, true},
        AttackCase{"CounteredComboHearsNothing", StateID::AtkComboStateID, StateID::CounterStateID, true,
                   HitDataIndexName::ATK_COMBO_1, {}, true},
        AttackCase{"UnarmedCounterStanceIsHit", StateID::AtkComboStateID, StateID::CounterStateID, false,
                   HitDataIndexName::ATK_COMBO_1, {N::Landed}, true},
        AttackCase{"StrongDashTurnsIntoTheStrongHit", StateID::SuperMoveStateID, StateID::IdleStateID, false,
                   HitDataIndexName::SUPER_ATK_PUSH, {N::Plain}, true},
        AttackCase{"StrongDashPassesThroughACombo", StateID::SuperMoveStateID, StateID::AtkComboStateID, false,
                   HitDataIndexName::SUPER_ATK_PUSH, {}, false},
        AttackCase{"NoSuchHitDealsNothing", StateID::AtkComboStateID, StateID::IdleStateID, false,
                   HitDataIndexName::NONE, {}, false}),
    [](const ::testing::TestParamInfo<AttackCase>& info) { return std::string(info.param.name); });

// --- the hard flight

TEST_F(PlayerHitFight, AHardHitBouncesOffTheWall) {
    const float half = Mover().colliderSize.x / 2.0f;
    // The body's edge starts 3 units short of the wall, with the opponent on the left, so the hit
    // sends it right and it reaches the wall within a few frames. A move time of 1 s, 30 frames,
    // outlasts the six that are stepped.
    PlaceAt({map->right - half - 3.0f, 0.0f, 0.0f});
    opponent->transform().SetPosition({map->right - 150.0f, 0.0f, 0.0f});
    HitData hit = MakeHit(HitType::Hard);
    hit.moveTime = 1.0f;
    hit.stunTime = 1.2f;
    player->OnGetHit(hit, {});
    ASSERT_GT(player->hitHardState->hitDirection.x, 0.0f);
    Step(3);
    EXPECT_LT(player->hitHardState->hitDirection.x, 0.0f);
    const float x = player->transform().Position().x;
    Step(3);
    EXPECT_LT(player->transform().Position().x, x) << "travelling back from the wall";
}

TEST_F(PlayerHitFight, AHardHitBouncesOffTheSky) {
    const float halfHeight = Mover().colliderSize.y / 2.0f;
    PlaceAt({0.0f, map->sky - halfHeight - 3.0f, 0.0f});
    // Below the fighter, so the hit drives it upwards into the sky limit 3 units over its head.
    opponent->transform().SetPosition({0.0f, 0.0f, 0.0f});
    HitData hit = MakeHit(HitType::Hard);
    hit.moveTime = 1.0f;
    hit.stunTime = 1.2f;
    player->OnGetHit(hit, {});
    ASSERT_GT(player->hitHardState->hitDirection.y, 0.0f);
    Step(3);
    EXPECT_LT(player->hitHardState->hitDirection.y, 0.0f);
    EXPECT_LT(player->transform().Position().y, map->sky - halfHeight);
}

TEST_F(PlayerHitFight, AHardFlightThatLandsSmashesAndClosesTheTeleportOpening) {
    PlaceAt({0.0f, RestHeight() + 20.0f, 0.0f});
    opponent->transform().SetPosition({0.0f, 150.0f, 0.0f});
    HitData hit = MakeHit(HitType::Hard);
    hit.moveTime = 1.0f;
    hit.stunTime = 1.2f;
    player->OnGetHit(hit, {});
    ASSERT_TRUE(player->canBeDashAtk);
    bool landed = false;
    for (int i = 0; i < 20 && !landed; ++i) {
        Step();
        // The landing is read from canBeDashAtk, which the hit set and touching down clears. The
        // loop gives it up to 20 frames and stops at the first one.
        landed = !player->canBeDashAtk;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);
    EXPECT_EQ(Animation(), "Hit_die");
    EXPECT_FLOAT_EQ(player->hitHardState->hitDirection.x, 0.0f);
}

TEST_F(PlayerHitFight, AFighterAlreadyOnTheGroundDoesNotLandAgain) {
    PlaceAt({0.0f, RestHeight(), 0.0f});
    // Two frames let the mover report ground contact before the hit. A landing is a change from
    // air to ground, so a body that already stands has none and keeps its flinch animation.
    Step(2);
    opponent->transform().SetPosition({100.0f, RestHeight(), 0.0f});
    player->OnGetHit(MakeHit(HitType::Hard), {});
    Step(4);
    EXPECT_TRUE(player->canBeDashAtk) << "no new landing, so the opening stays";
    EXPECT_EQ(Animation(), "Hit_Normal_1");
}

// --- dead, win and the counter stance

struct DriftCase {
    const char* name;
    float opponentX;
    float drift;  ///< sign of the horizontal travel
};

class PlayerHitDeath : public PlayerHitFight, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(PlayerHitDeath, DyingInTheAirDriftsAwayWhileFallingAndSlowing) {
    const DriftCase& c = GetParam();
    opponent->transform().SetPosition({c.opponentX, 0.0f, 0.0f});
    PlaceAt({0.0f, 100.0f, 0.0f});
    Step();  // the idle fighter turns to the opponent
    player->SetHP(0);
    ASSERT_EQ(player->currentState, player->deadState.get());
    Step();
    const Vec3 first = player->transform().Position();
    const float speed1 = std::abs(player->deadState->_velocity.x);
    Step(3);
    const Vec3 later = player->transform().Position();
    // Multiplying by the expected sign lets one check serve both directions: a travel of -4 with a
    // drift of -1 gives 4.
    EXPECT_GT((later.x - first.x) * c.drift, 0.0f);
    EXPECT_LT(later.y, first.y);
    EXPECT_LT(std::abs(player->deadState->_velocity.x), speed1);
    EXPECT_FALSE(gui->startShowDeadOne);
    Step(60);
    EXPECT_TRUE(Mover().isGrounded());
    EXPECT_TRUE(gui->startShowDeadOne) << "the knock-out shows once the body lands";
}

// The body drifts backwards, opposite to where it faces: an opponent at -150 turns the fighter
// left and the drift is to the right.
INSTANTIATE_TEST_SUITE_P(Facing, PlayerHitDeath,
                         ::testing::Values(DriftCase{"FacingLeftDriftsRight", -150.0f, 1.0f},
                                           DriftCase{"FacingRightDriftsLeft", 150.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<DriftCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerHitFight, DyingOnTheGroundShowsTheKnockOutAtOnce) {
    PlaceAt({0.0f, RestHeight(), 0.0f});
    Step(2);
    // No Step follows: on the ground the knock-out is shown while the state is entered, whereas in
    // the air it waits for the landing.
    player->SetHP(0);
    EXPECT_TRUE(gui->startShowDeadOne);
    EXPECT_EQ(Animation(), "Hit_die");
}

TEST_F(PlayerHitFight, WinningRecordsTheHpLeftAndSettlesOnTheGround) {
    player->SetHP(321);
    player->OnWin();
    ASSERT_EQ(player->currentState, player->winState.get());
    EXPECT_TRUE(player->winState->isWin);
    EXPECT_EQ(player->winState->currentHP, 321);
    Step(60);
    EXPECT_TRUE(Mover().isGrounded());
    EXPECT_EQ(Animation(), "Tranform_2_2");
}

TEST_F(PlayerHitFight, TheCounterStanceEndsInBlockWhileBlockIsHeld) {
    script.PressAt(Frame(), "BLOCK");
    player->ChangeState(player->counterState.get());
    EXPECT_TRUE(player->canCounterAtk);
    // Runs past the end of the stance with two frames to spare; BLOCK stays pressed throughout,
    // and that is what picks the block state over idle at the end.
    const int frames = static_cast<int>(player->counterState->stateData.endTime * 30.0f) + 2;
    Step(frames);
    EXPECT_EQ(player->stateID(), StateID::BlockStateID);
    EXPECT_FALSE(player->canCounterAtk);
}

TEST_F(PlayerHitFight, ATriggeredCounterLaunchesItsProjectileThenIdles) {
    UseRecordingOpponent();
    player->ChangeState(player->counterState.get());
    player->OnGetHit(MakeHit(HitType::Normal), {});
    ASSERT_TRUE(player->counterState->counterActive);
    const aura::CounterStateData& data = player->counterState->stateData;
    // A triggered counter ends by counterTime, not by the stance's endTime. This stops one frame
    // short of that end, and the three frames below pass it.
    Step(static_cast<int>(data.counterTime * 30.0f) - 1);
    EXPECT_EQ(player->stateID(), StateID::CounterStateID) << "the counter-attack outlasts the plain stance";
    // The index is that of the next projectile to launch, so being equal to the list's size means
    // every one has gone out.
    EXPECT_EQ(player->counterState->spawnProjectileIndex, static_cast<int>(data.projectile.size()));
    EXPECT_EQ(player->counterState->spawnFXIndex, static_cast<int>(data.particleFx.size()));
    EXPECT_EQ(aura::FightEffectPool(*engine).SpawnedCount(data.projectile.front().fxTemplate), 1);
    Step(3);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

// --- the computer fighter's damage

struct NpcDamageCase {
    int dame;
    bool booster;
    int taken;
};

class NpcDamageTable : public FightFixture, public ::testing::WithParamInterface<NpcDamageCase> {};

// With the booster the damage is multiplied by 1.3 and a half goes to the even neighbour: 5
// becomes 6.5 and then 6, 15 becomes 19.5 and then 20, 25 becomes 32.5 and then 32. Rounding
// halves up would give 7 and 33 instead of 6 and 32.
TEST_P(NpcDamageTable, PowerBoosterRoundsHalvesToEven) {
    const NpcDamageCase& c = GetParam();
    BuildFight();
    if (c.booster) SetBooster(aura::kBoostPowerKey);
    opponent->maxHP = 1000;
    opponent->SetHP(1000);
    aura::OnGetDame(*opponent, c.dame);
    EXPECT_EQ(opponent->HP(), 1000 - c.taken);
}

INSTANTIATE_TEST_SUITE_P(Table, NpcDamageTable,
                         ::testing::Values(NpcDamageCase{10, false, 10}, NpcDamageCase{5, false, 5},
                                           NpcDamageCase{10, true, 13}, NpcDamageCase{5, true, 6},
                                           NpcDamageCase{15, true, 20}, NpcDamageCase{25, true, 32},
                                           NpcDamageCase{35, true, 46}, NpcDamageCase{1, true, 1},
                                           NpcDamageCase{0, true, 0}));

class NpcDamageFight : public FightFixture {};

TEST_F(NpcDamageFight, OnlyTheFlagValueOneBoosts) {
    BuildFight();
    // A 2 counts as off although it is not zero, so the 10 points stay 10 and do not become 13.
    engine->Storage().SetInt(aura::kBoostPowerKey, 2);
    EXPECT_EQ(aura::NpcDamageTaken(*engine, 10), 10);
}

TEST_F(NpcDamageFight, NoneInTrainingAndDeathAtZero) {
    BuildFight();
    opponent->maxHP = 100;
    opponent->SetHP(20);
    opponent->trainingMode = true;
    aura::OnGetDame(*opponent, 50);
    EXPECT_EQ(opponent->HP(), 20);
    opponent->trainingMode = false;
    // The same hit as above now counts; 50 exceeds the 20 HP left, and the overshoot still ends in
    // death.
    aura::OnGetDame(*opponent, 50);
    EXPECT_TRUE(opponent->isDead());
}

}  // namespace
}  // namespace fighter_testing
