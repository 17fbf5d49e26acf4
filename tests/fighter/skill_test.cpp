// The launched skills in a small fight: how blasts fly, what stops them and what they hit.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "fight_fixture.hpp"
#include "fighter/counter_ki.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/hitbox_area.hpp"
#include "fighter/ki_blast.hpp"
#include "fighter/player_normal_move_state.hpp"
#include "fighter/surgebeam.hpp"

namespace {

using aura::Vec3;
using fighter_testing::FightFixture;

// A started fight with the skills registered, plus helpers to launch a blast and follow it through
// the effect pool.
class SkillBlast : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // The order matters: the hooks are installed on the player, which has to exist first, so
        // they come after BuildFight and before the fight starts.
        aura::RegisterFightSkills(*engine);
        BuildFight();
        aura::InstallSkillHooks(*player);
        StartFight();
    }

    platform::SpawnPool& Pool() { return aura::FightEffectPool(*engine); }

    /// A blast of `owner` at `position` flying right (0) or left (180).
    template <typename Blast = aura::KiBlast>
    Blast* Launch(aura::BaseCharacter& owner, Vec3 position, float rotation,
                  std::string_view name = aura::FightEffect::KI_BLAST) {
        GameObject* object = Pool().Spawn(name, position, rotation);
        // EXPECT is used with an explicit return because the ASSERT macros need a void function.
        // Callers therefore check the returned pointer themselves before they use it.
        EXPECT_NE(object, nullptr);
        if (object == nullptr) return nullptr;
        auto* blast = object->GetComponent<Blast>();
        EXPECT_NE(blast, nullptr);
        // StartSkill ties the blast to its owner and fills in its hit data and target mask. A test
        // that changes the owner's opMask does so before launching, and one that replaces hitData
        // does so afterwards.
        if (blast != nullptr) blast->StartSkill(owner);
        return blast;
    }

    /// Steps `frames` frames and returns the game time they took.
    float Run(int frames) {
        // deltaTime is read after each step, so the sum covers exactly the frames just run.
        // Distance checks multiply speed by this sum and so depend on no assumed frame length.
        float elapsed = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Step();
            elapsed += engine->Time().deltaTime;
        }
        return elapsed;
    }

    // Asks the pool and not the object, because a despawned blast can still be read: some tests
    // look at its position or lifeTime after it is gone.
    bool Alive(aura::KiBlast* blast) { return Pool().IsSpawned(&blast->gameObject()); }
};

TEST_F(SkillBlast, FliesAlongItsRightDirectionAtItsSpeed) {
    struct Case {
        float rotation;
        float sign;
    };
    // The same flight in both directions at 500 units a second: after 0.2 seconds the blast would
    // be at x = 100 for rotation 0 and at x = -100 for rotation 180.
    for (const Case c : {Case{0.0f, 1.0f}, Case{180.0f, -1.0f}}) {
        SCOPED_TRACE(c.rotation);
        const Vec3 start{0.0f, 300.0f, 0.0f};
        aura::KiBlast* blast = Launch(*player, start, c.rotation);
        ASSERT_NE(blast, nullptr);
        const float elapsed = Run(10);
        ASSERT_TRUE(Alive(blast));
        EXPECT_NEAR(blast->transform().Position().x, start.x + c.sign * 500.0f * elapsed, 0.01f);
        EXPECT_NEAR(blast->transform().Position().y, start.y, 0.01f);
        // Removes this blast and lets a frame pass before the next one starts from the same place.
        blast->GetDestroy();
        Step();
    }
}

TEST_F(SkillBlast, AimsAtItsOwnLayerAndTheOwnersOpponents) {
    aura::KiBlast* blast = Launch(*player, {0.0f, 300.0f, 0.0f}, 0.0f);
    ASSERT_NE(blast, nullptr);
    // layer() is an index, so it is shifted into a bit before it can be combined with a mask.
    // Having its own layer in the mask is what lets one blast meet another.
    const platform::LayerMask own = platform::LayerMask{1} << blast->gameObject().layer();
    EXPECT_EQ(blast->targetMask, own | player->opMask);
    EXPECT_EQ(blast->owner.Get(), player);
    ASSERT_NE(player->GetHitData(aura::HitDataIndexName::NORMAL_MOVE), nullptr);
    EXPECT_EQ(blast->hitData.dame, player->GetHitData(aura::HitDataIndexName::NORMAL_MOVE)->dame);
}

TEST_F(SkillBlast, TwoBlastsFlyingIntoEachOtherBothGo) {
    // The two start 80 units apart and close at twice the speed of one blast, so they meet well
    // within the ten frames.
    aura::KiBlast* right = Launch(*player, {-40.0f, 300.0f, 0.0f}, 0.0f);
    aura::KiBlast* left = Launch(*opponent, {40.0f, 300.0f, 0.0f}, 180.0f);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    Run(10);
    EXPECT_FALSE(Alive(right));
    EXPECT_FALSE(Alive(left));
}

TEST_F(SkillBlast, ScenerySlowsNothingButTheImpactShowsWhenTheLifeRunsOut) {
    GameObject* wall = engine->CreateGameObject("Rock");
    // The box is 20 wide around x = 60 and stands in the path of a blast that starts at x = 0 on
    // the same height.
    wall->transform().SetPosition({60.0f, 300.0f, 0.0f});
    wall->AddComponent<platform::BoxCollider2D>(engine->Physics())->size = {20.0f, 100.0f};
    aura::KiBlast* blast = Launch(*player, {0.0f, 300.0f, 0.0f}, 0.0f);
    ASSERT_NE(blast, nullptr);
    const std::string impact = blast->hitData.hitFx;
    ASSERT_FALSE(impact.empty());
    Run(30);
    ASSERT_TRUE(Alive(blast)) << "scenery does not stop a blast";
    // The contact is remembered although the blast flies on; that is what makes it show its impact
    // at the end of its life.
    EXPECT_TRUE(blast->isCollider);
    EXPECT_GT(blast->transform().Position().x, 100.0f);
    // Counted before the blast expires, so the check below sees just the one impact that the
    // expiry adds.
    const int shownBefore = Pool().SpawnedCount(impact);
    // The 6 second limit in the loop turns a blast that never expires into a failed check instead
    // of an endless test.
    float elapsed = 0.0f;
    while (Alive(blast) && elapsed < 6.0f) elapsed += Run(1);
    EXPECT_FALSE(Alive(blast));
    EXPECT_EQ(Pool().SpawnedCount(impact), shownBefore + 1);
}

// The counterpart of the scenery test: with nothing touched, the blast goes when its lifeTime is
// over and no impact is spawned. The tolerance of 0.05 seconds allows for time advancing in whole
// frames.
TEST_F(SkillBlast, AnUntouchedBlastLeavesNoImpact) {
    aura::KiBlast* blast = Launch(*player, {0.0f, 300.0f, 0.0f}, 0.0f);
    ASSERT_NE(blast, nullptr);
    const std::string impact = blast->hitData.hitFx;
    float elapsed = 0.0f;
    while (Alive(blast) && elapsed < 6.0f) elapsed += Run(1);
    EXPECT_FALSE(Alive(blast));
    EXPECT_NEAR(elapsed, blast->lifeTime, 0.05f);
    EXPECT_EQ(Pool().SpawnedCount(impact), 0);
}

TEST_F(SkillBlast, HitsTheFighterWhoseHurtBoxItMeets) {
    // Set before the launch, because the blast builds its target mask from the owner's opMask.
    opponent->opMask = aura::LayerBit(aura::FighterLayer::PlayerHurt);
    const Vec3 target = player->transform().Position();
    aura::KiBlast* blast = Launch(*opponent, target + Vec3{80.0f, 20.0f, 0.0f}, 180.0f);
    ASSERT_NE(blast, nullptr);
    // Overwritten after the launch, since StartSkill fills hitData from the owner. The player's
    // own move gives a known damage, which is checked to be above 0 so that the HP comparison
    // means something.
    blast->hitData = *player->GetHitData(aura::HitDataIndexName::NORMAL_MOVE);
    ASSERT_GT(blast->hitData.dame, 0);
    const int hp = player->HP();
    Run(20);
    EXPECT_FALSE(Alive(blast));
    // An exact difference, so the blast must take its damage once and not again in a later frame.
    EXPECT_EQ(player->HP(), hp - blast->hitData.dame);
}

TEST_F(SkillBlast, TheNormalMoveStateStartsItsBlasts) {
    // The state is held through its base type, hence the cast. The hook must be callable here
    // because SetUp installed it on the player.
    ASSERT_TRUE(static_cast<bool>(
        dynamic_cast<aura::PlayerNormalMoveState*>(player->normalMoveState.get())->startSkill));
    // Spawned directly and not through Launch, which would call StartSkill itself; this way the
    // owner can come only from the hook.
    GameObject* object = Pool().Spawn(aura::FightEffect::KI_BLAST, {0.0f, 300.0f, 0.0f});
    ASSERT_NE(object, nullptr);
    dynamic_cast<aura::PlayerNormalMoveState*>(player->normalMoveState.get())->startSkill(*object, *player);
    EXPECT_EQ(object->GetComponent<aura::KiBlast>()->owner.Get(), player);
}

class SkillCounterKi : public SkillBlast {
protected:
    // The same launch path as a plain blast, with the pooled COUNTER_KI object and its own
    // component type.
    aura::CounterKi* Counter(aura::BaseCharacter& owner, Vec3 position, float rotation) {
        return Launch<aura::CounterKi>(owner, position, rotation, aura::FightEffect::COUNTER_KI);
    }
};

TEST_F(SkillCounterKi, CarriesTheCounterAttackHit) {
    aura::CounterKi* blast = Counter(*player, {0.0f, 300.0f, 0.0f}, 0.0f);
    ASSERT_NE(blast, nullptr);
    const aura::HitData* hit = player->GetHitData(aura::HitDataIndexName::COUNTER_ATK);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(blast->hitData.index, hit->index);
    EXPECT_EQ(blast->hitData.dame, hit->dame);
}

// The same wall as in the blast test, with the opposite outcome: the counter is gone within 30
// frames and its last position is still short of the wall's centre at x = 60.
TEST_F(SkillCounterKi, StopsAtScenery) {
    GameObject* wall = engine->CreateGameObject("Rock");
    wall->transform().SetPosition({60.0f, 300.0f, 0.0f});
    wall->AddComponent<platform::BoxCollider2D>(engine->Physics())->size = {20.0f, 100.0f};
    aura::CounterKi* blast = Counter(*player, {0.0f, 300.0f, 0.0f}, 0.0f);
    ASSERT_NE(blast, nullptr);
    Run(30);
    EXPECT_FALSE(Alive(blast));
    EXPECT_LT(blast->transform().Position().x, 60.0f);
}

// Mirrors the meeting of two plain blasts, so a counter is used up by the blast it removes.
TEST_F(SkillCounterKi, RemovesABlastItMeetsAndGoesToo) {
    aura::CounterKi* counter = Counter(*player, {-40.0f, 300.0f, 0.0f}, 0.0f);
    aura::KiBlast* blast = Launch(*opponent, {40.0f, 300.0f, 0.0f}, 180.0f);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(blast, nullptr);
    Run(10);
    EXPECT_FALSE(Alive(counter));
    EXPECT_FALSE(Alive(blast));
}

TEST_F(SkillCounterKi, HitsTheFighterWhoseHurtBoxItMeets) {
    opponent->opMask = aura::LayerBit(aura::FighterLayer::PlayerHurt);
    aura::CounterKi* blast = Counter(*opponent, player->transform().Position() + Vec3{80.0f, 20.0f, 0.0f}, 180.0f);
    ASSERT_NE(blast, nullptr);
    blast->hitData = *player->GetHitData(aura::HitDataIndexName::COUNTER_ATK);
    ASSERT_GT(blast->hitData.dame, 0);
    const int hp = player->HP();
    Run(20);
    EXPECT_FALSE(Alive(blast));
    EXPECT_LT(player->HP(), hp);
}

/// A fighter stand-in that only records the hits it takes and the beam news its state hears.
class BeamTarget : public aura::BaseCharacter {
public:
    struct Taken {
        aura::HitDataIndexName index;
        double time;
    };
    // Recording replaces the normal reaction, so the target loses no HP here and goes on taking
    // hits for as long as the beam sends them. The game time is kept to measure the gaps between
    // hits.
    void OnGetHit(const aura::HitData& hit, Vec3 position) override {
        (void)position;
        taken.push_back({hit.index, engine().Time().time});
    }
    std::vector<Taken> taken;
};

// A state that keeps the beam messages it receives, in order. Reloads that carry another kind of
// parameter are ignored by the cast.
class NewsState : public aura::BasicState {
public:
    NewsState() : aura::BasicState(aura::StateID::NullStateID) {}
    void ReloadState(const aura::ReloadStateParam* reloadData) override {
        if (const auto* beam = dynamic_cast<const aura::SuperSkillReloadParam*>(reloadData)) {
            // The order of the flags is the order the tests compare: end of skill, super skill
            // hit, lost hit fight.
            news.push_back({beam->isEndSkill, beam->isHitSuperSkill, beam->isLosehitFight});
        }
    }
    std::vector<std::array<bool, 3>> news;
};

// Adds beams and recording targets to the blast fixture.
class SkillBeam : public SkillBlast {
protected:
    /// A hurt box of a recording fighter centred at `position` on `layer`.
    BeamTarget* Target(Vec3 position, aura::FighterLayer layer) {
        GameObject* root = engine->CreateGameObject("Target");
        root->transform().SetPosition(position);
        auto* target = root->AddComponent<BeamTarget>();
        // The hurt box sits on a child while the fighter component sits on the root, so a hit
        // found on the child's layer has to be passed up to the target.
        GameObject* hurt = engine->CreateGameObject("HITBOX", root);
        hurt->SetLayer(static_cast<int>(layer));
        hurt->AddComponent<platform::BoxCollider2D>(engine->Physics())->size = {28.0f, 58.0f};
        hurt->AddComponent<aura::HitboxArea>();
        return target;
    }

    aura::Surgebeam* Fire(aura::BaseCharacter& owner, Vec3 position, float rotation, float speed) {
        GameObject* object = Pool().Spawn(aura::FightEffect::BEAM, position, rotation);
        EXPECT_NE(object, nullptr);
        auto* beam = object ? object->GetComponent<aura::Surgebeam>() : nullptr;
        EXPECT_NE(beam, nullptr);
        if (beam == nullptr) return nullptr;
        // Replaces the template's speed before StartSkill, so the beam grows at the given speed
        // from its first frame.
        beam->moveSpeed = speed;
        beam->StartSkill(owner);
        return beam;
    }

    // Returns both when the condition holds and when the time is up without saying which, so
    // callers check the condition again afterwards.
    void RunUntil(const std::function<bool()>& done, float limit) {
        float elapsed = 0.0f;
        while (!done() && elapsed < limit) elapsed += Run(1);
    }
};

TEST_F(SkillBeam, TheTemplateGrowsFastEnoughToCrossTheStage) {
    // Spawned without Fire, which would overwrite the template speed this test is about.
    GameObject* object = Pool().Spawn(aura::FightEffect::BEAM, {0.0f, 300.0f, 0.0f}, 0.0f);
    ASSERT_NE(object, nullptr);
    auto* beam = object->GetComponent<aura::Surgebeam>();
    ASSERT_NE(beam, nullptr);
    EXPECT_FLOAT_EQ(beam->moveSpeed, aura::Surgebeam::kTemplateSpeed);
    beam->StartSkill(*player);
    const float start = beam->currentDistance;
    const float elapsed = Run(30);
    EXPECT_NEAR(beam->currentDistance - start, aura::Surgebeam::kTemplateSpeed * elapsed, 0.5f)
        << "a beam that only creeps never reaches the fighter it was fired at";
}

TEST_F(SkillBeam, StartsAtMuzzlePlusTipAndGrowsAtItsSpeed) {
    aura::Surgebeam* beam = Fire(*player, {0.0f, 300.0f, 0.0f}, 0.0f, 200.0f);
    ASSERT_NE(beam, nullptr);
    // A beam is never shorter than its muzzle and tip sprites at the start, so growth is measured
    // from this length: 0.2 seconds at 200 units a second would add 40.
    const float shortest = beam->startSprWidth + beam->endSprWidth;
    EXPECT_GT(shortest, 0.0f);
    EXPECT_FLOAT_EQ(beam->currentDistance, shortest);
    const float elapsed = Run(6);
    EXPECT_NEAR(beam->currentDistance, shortest + 200.0f * elapsed, 0.01f);
    beam->OwnerPushSpeed(100.0f);
    // The push is added to the beam's own speed: 200 + 100 = 300.
    EXPECT_FLOAT_EQ(beam->currentSpeed, 300.0f);
}

TEST_F(SkillBeam, FiveSpacedSmallHitsThenTheFinalHit) {
    BeamTarget* target = Target({200.0f, 300.0f, 0.0f}, aura::FighterLayer::EnemyHurt);
    aura::Surgebeam* beam = Fire(*player, {0.0f, 300.0f, 0.0f}, 0.0f, 300.0f);
    ASSERT_NE(beam, nullptr);
    RunUntil([&] { return beam->isEndSkill; }, 5.0f);
    ASSERT_TRUE(beam->isEndSkill);
    ASSERT_EQ(target->taken.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(target->taken[i].index, aura::HitDataIndexName::ULTIMATE_MOVE_1) << i;
        if (i > 0) {
            // The spacing is checked among the five small hits; the final hit is told apart by its
            // index alone.
            EXPECT_GT(target->taken[i].time - target->taken[i - 1].time, 0.15) << i;
        }
    }
    EXPECT_EQ(target->taken[5].index, aura::HitDataIndexName::ULTIMATE_MOVE_0);
    // The length is taken once the skill has ended, to show that neither growth nor hits continue
    // in later frames.
    const float length = beam->currentDistance;
    Run(5);
    EXPECT_EQ(target->taken.size(), 6u) << "a finished beam stops";
    EXPECT_FLOAT_EQ(beam->currentDistance, length);
}

TEST_F(SkillBeam, TwoBeamsClashAndTheWeakerLosesAtItsMuzzle) {
    // Each beam gets a target ahead of it, behind the other beam's muzzle: x = 600 for the one
    // flying right from 0, x = -300 for the one flying left from 400. A beam without such a target
    // does not enter a clash.
    Target({600.0f, 300.0f, 0.0f}, aura::FighterLayer::EnemyHurt);
    Target({-300.0f, 300.0f, 0.0f}, aura::FighterLayer::PlayerHurt);
    opponent->opMask = aura::LayerBit(aura::FighterLayer::PlayerHurt);
    NewsState news;
    // The recorder stands in for the opponent's state, so it hears what happens to the weaker
    // beam.
    opponent->currentState = &news;
    aura::Surgebeam* strong = Fire(*player, {0.0f, 300.0f, 0.0f}, 0.0f, 300.0f);
    aura::Surgebeam* weak = Fire(*opponent, {400.0f, 300.0f, 0.0f}, 180.0f, 100.0f);
    ASSERT_NE(strong, nullptr);
    ASSERT_NE(weak, nullptr);
    EXPECT_TRUE(strong->CanHitOppenent());
    EXPECT_TRUE(weak->CanHitOppenent());
    const std::array<bool, 3> lost{true, true, true};
    // The weaker beam at speed 100 is pushed back by the one at 300 until the losing message, with
    // all three flags set, is the latest one.
    RunUntil([&] { return !news.news.empty() && news.news.back() == lost; }, 10.0f);
    // The recorder lives on this test's stack, so the opponent must not keep pointing at it once
    // the test returns.
    opponent->currentState = nullptr;
    ASSERT_FALSE(news.news.empty());
    EXPECT_EQ(news.news.front(), (std::array<bool, 3>{false, true, false})) << "the clash starts";
    EXPECT_EQ(std::count(news.news.begin(), news.news.end(), news.news.front()), 1) << "and is told once";
    EXPECT_EQ(news.news.back(), lost) << "pushed back into its muzzle";
    EXPECT_FALSE(strong->isEndSkill);
    EXPECT_TRUE(weak->canHitOp);
    // Losing means being pushed below the shortest length, muzzle plus tip, at which a beam
    // starts.
    EXPECT_LT(weak->currentDistance, weak->startSprWidth + weak->endSprWidth);
}

// The same beams, places and speeds as in the clash, but without the two targets, so their absence
// is what keeps the opponent's state from hearing anything.
TEST_F(SkillBeam, NoClashWithoutAnOpponentAhead) {
    opponent->opMask = aura::LayerBit(aura::FighterLayer::PlayerHurt);
    NewsState news;
    opponent->currentState = &news;
    aura::Surgebeam* first = Fire(*player, {0.0f, 300.0f, 0.0f}, 0.0f, 300.0f);
    aura::Surgebeam* second = Fire(*opponent, {400.0f, 300.0f, 0.0f}, 180.0f, 100.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Run(60);
    opponent->currentState = nullptr;
    EXPECT_TRUE(news.news.empty());
    EXPECT_FALSE(first->canHitOp);
    EXPECT_TRUE(first->isCheckHitKiBeam);
}

}  // namespace
