// The growing beam from its pooled template: how it lays itself out at start and as it grows, what it
// does to a fighter in its way (nothing) and what a reused copy starts from.
#include <gtest/gtest.h>

#include "fight_fixture.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fight_skills.hpp"
#include "fighter/finger_beam.hpp"
#include "fighter/hitbox_area.hpp"
#include "platform/physics/physics_world.hpp"

namespace {

using aura::Vec2;
using aura::Vec3;
using fighter_testing::FightFixture;

constexpr float kTolerance = 0.01f;

/// A fighter stand-in that counts the hits it takes.
class HitRecorder : public aura::BaseCharacter {
public:
    // Replaces the normal reaction to a hit, so the target only counts and its state has no say in
    // the result.
    void OnGetHit(const aura::HitData& hit, Vec3 position) override {
        (void)hit, (void)position;
        ++hits;
    }
    int hits = 0;
};

// Works with a running fight, because a beam needs a real owner for StartSkill. Fire, Target and
// Run set up a case, and ExpectLaidOut checks the geometry after any of them.
class FingerBeamTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        aura::RegisterFightSkills(*engine);
        BuildFight();
        StartFight();
    }

    platform::SpawnPool& Pool() { return aura::FightEffectPool(*engine); }

    /// A beam of the player's spawned at `position`, turned by `rotation`, mirrored when `mirrored`.
    aura::FingerBeam* Fire(Vec3 position, float rotation = 0.0f, bool mirrored = false) {
        GameObject* object = Pool().Spawn(aura::FightEffect::FINGER_BEAM, position, rotation);
        EXPECT_NE(object, nullptr);
        auto* beam = object ? object->GetComponent<aura::FingerBeam>() : nullptr;
        EXPECT_NE(beam, nullptr);
        if (beam == nullptr) return nullptr;
        // The mirroring has to be in place before StartSkill, which settles the beam's direction
        // and first layout from it.
        object->transform().localScale = {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
        beam->StartSkill(*player);
        return beam;
    }

    /// A hurt box of a counting fighter on the enemy's layer, centred at `position`.
    HitRecorder* Target(Vec3 position) {
        GameObject* root = engine->CreateGameObject("Target");
        root->transform().SetPosition(position);
        auto* target = root->AddComponent<HitRecorder>();
        GameObject* hurt = engine->CreateGameObject("HITBOX", root);
        // The collider sits on a child in the enemy's hurt layer while the recorder is on the
        // root, so a hit has to find its way from the box up to the character.
        hurt->SetLayer(static_cast<int>(aura::FighterLayer::EnemyHurt));
        hurt->AddComponent<platform::BoxCollider2D>(engine->Physics())->size = {28.0f, 58.0f};
        hurt->AddComponent<aura::HitboxArea>();
        return target;
    }

    /// Steps `frames` frames of the fixed step and returns the game time they took.
    float Run(int frames) {
        Step(frames);
        // Right only because the step is fixed: the last frame's deltaTime stands for all of them.
        return static_cast<float>(frames) * engine->Time().deltaTime;
    }

    static Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

    /// Every layout rule that holds at any length: the tip `currentDistance` from the muzzle along its
    /// right direction (mirrored by `moveDirection`), the box over the whole ray, the body stretched
    /// over the gap with its pattern scaled alike.
    static void ExpectLaidOut(const aura::FingerBeam& beam, Vec2 along) {
        // Taken from the beam itself, so the same rules can be checked at its shortest and after
        // any growth. `along` must be a unit vector.
        const float length = beam.currentDistance;
        const Vec2 muzzle = Flat(beam.startPoint->transform().Position());
        const Vec2 tip = Flat(beam.endPoint->transform().Position());
        EXPECT_NEAR(tip.x, muzzle.x + along.x * length, kTolerance);
        EXPECT_NEAR(tip.y, muzzle.y + along.y * length, kTolerance);
        const platform::BoxCollider2D& box = *beam.boxCollider2D;
        EXPECT_FLOAT_EQ(box.size.x, length);
        // The box is centred on its offset, so half the length makes it begin at the muzzle and
        // end at the tip: a ray of 100 has size 100 and offset 50.
        EXPECT_FLOAT_EQ(box.offset.x, length * 0.5f);
        EXPECT_FLOAT_EQ(box.offset.y, 0.0f);
        // Only the middle piece stretches; the two ends keep their width. With ends of 10 and 20
        // and a middle of 35, a length of 100 leaves 70 to fill, a stretch of 2. At the starting
        // length it is exactly 1.
        const float stretch = (length - beam.startSprWidth - beam.endSprWidth) / beam.midSprWidth;
        EXPECT_NEAR(beam.midPoint->transform().localScale.x, stretch, 1e-4f);
        EXPECT_NEAR(beam.currentMaterial->textureScale.x, stretch, 1e-4f);
        EXPECT_FLOAT_EQ(beam.currentMaterial->textureScale.y, 1.0f);
        // The box the world holds spans the ray from muzzle to tip, whichever way it points.
        const platform::OrientedBox& world = box.WorldBox();
        // Checked on the world box as well, because the local size and offset would look the same
        // for a beam pointing the wrong way.
        const Vec2 middle = muzzle + (tip - muzzle) * 0.5f;
        EXPECT_NEAR(world.center.x, middle.x, kTolerance);
        EXPECT_NEAR(world.center.y, middle.y, kTolerance);
    }
};

TEST_F(FingerBeamTest, TemplateCarriesTheSkillItsColliderAndTheBeamTag) {
    aura::FingerBeam* beam = Fire({0.0f, 300.0f, 0.0f});
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->gameObject().CompareTag(aura::FightEffect::KI_BEAM_TAG));
    EXPECT_FLOAT_EQ(beam->moveSpeed, aura::FingerBeam::kTemplateSpeed);
    ASSERT_TRUE(beam->boxCollider2D);
    EXPECT_FLOAT_EQ(beam->boxCollider2D->size.y, beam->midPoint->height) << "the box is as thick as the ray";
    EXPECT_EQ(beam->sourcePool.Get(), &Pool());
    EXPECT_EQ(beam->owner.Get(), player);
    // The mask joins the beam's own layer with the owner's opponents.
    EXPECT_EQ(beam->targetMask, (platform::LayerMask{1} << beam->gameObject().layer()) | player->opMask);
}

TEST_F(FingerBeamTest, StartsWithItsThreeMeasuredPiecesSideBySide) {
    aura::FingerBeam* beam = Fire({0.0f, 300.0f, 0.0f});
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(beam->startPoint && beam->midPoint && beam->endPoint);
    EXPECT_FLOAT_EQ(beam->startSprWidth, beam->startPoint->width);
    EXPECT_FLOAT_EQ(beam->midSprWidth, beam->midPoint->width);
    EXPECT_FLOAT_EQ(beam->endSprWidth, beam->endPoint->width);
    EXPECT_GT(beam->startSprWidth, 0.0f);
    EXPECT_GT(beam->midSprWidth, 0.0f);
    EXPECT_GT(beam->endSprWidth, 0.0f);
    // The material is the middle piece itself, so the texture scale checked in ExpectLaidOut
    // belongs to the part that stretches.
    EXPECT_EQ(beam->currentMaterial.Get(), beam->midPoint.Get());
    EXPECT_FLOAT_EQ(beam->currentDistance, beam->startSprWidth + beam->midSprWidth + beam->endSprWidth);
    EXPECT_FLOAT_EQ(beam->midPoint->transform().localScale.x, 1.0f);
    ExpectLaidOut(*beam, {1.0f, 0.0f});
}

TEST_F(FingerBeamTest, GrowsAtItsSpeedTowardTheSideItFaces) {
    struct Case {
        const char* name;
        float rotation;
        bool mirrored;
        float direction;
        Vec2 along;
    };
    // Mirroring reverses the direction after the turn: rotated by 90 degrees the beam points up,
    // and mirrored as well it points down.
    for (const Case& c : {Case{"right", 0.0f, false, 1.0f, {1.0f, 0.0f}},
                          Case{"mirrored", 0.0f, true, -1.0f, {-1.0f, 0.0f}},
                          Case{"turned up", 90.0f, false, 1.0f, {0.0f, 1.0f}},
                          Case{"turned up, mirrored", 90.0f, true, -1.0f, {0.0f, -1.0f}}}) {
        SCOPED_TRACE(c.name);
        aura::FingerBeam* beam = Fire({0.0f, 300.0f, 0.0f}, c.rotation, c.mirrored);
        ASSERT_NE(beam, nullptr);
        EXPECT_FLOAT_EQ(beam->moveDirection, c.direction);
        const float start = beam->currentDistance;
        ExpectLaidOut(*beam, c.along);
        const float elapsed = Run(9);
        // Growth is linear and counted from the starting length, not from 0.
        EXPECT_NEAR(beam->currentDistance, start + beam->moveSpeed * elapsed, kTolerance);
        EXPECT_GT(beam->midPoint->transform().localScale.x, 1.0f);
        ExpectLaidOut(*beam, c.along);
        // Given back before the next case, so only one beam is out at a time.
        Pool().Despawn(&beam->gameObject());
    }
}

TEST_F(FingerBeamTest, DealsNoDamageButOthersFindItsCollider) {
    const Vec3 muzzle{0.0f, 300.0f, 0.0f};
    const Vec3 ahead{200.0f, 300.0f, 0.0f};
    // The hurt box is 28 wide and centred at x = 200, so it spans 186 to 214, straight in the
    // beam's path.
    HitRecorder* target = Target(ahead);
    aura::FingerBeam* beam = Fire(muzzle);
    ASSERT_NE(beam, nullptr);
    Run(30);
    // Makes sure the test means something: a tip beyond 260 has crossed the whole hurt box, so a
    // count of 0 cannot come from a beam that fell short.
    ASSERT_GT(beam->currentDistance, ahead.x + 60.0f) << "the ray has passed through the hurt box";
    EXPECT_EQ(target->hits, 0);
    EXPECT_TRUE(beam->hitedId.empty());
    // Searches a small square at x = 240, behind the target, on the beam's layer. Finding the
    // collider there shows that the target did not stop the ray and that the physics world knows
    // its grown size.
    const auto found = engine->Physics().OverlapBox({ahead.x + 40.0f, ahead.y}, {2.0f, 2.0f}, 0.0f,
                                                    platform::LayerMask{1} << beam->gameObject().layer());
    bool isBeam = false;
    for (const platform::RaycastHit& hit : found) isBeam = isBeam || hit.owner == beam->boxCollider2D.Get();
    EXPECT_TRUE(isBeam) << "the box reaches past the target in the frame it grew";
}

TEST_F(FingerBeamTest, AReusedCopyStartsShortAgainWithItsFirstMeasures) {
    aura::FingerBeam* beam = Fire({0.0f, 300.0f, 0.0f});
    ASSERT_NE(beam, nullptr);
    const float shortest = beam->currentDistance;
    const float muzzleWidth = beam->startSprWidth;
    Run(15);
    // Leftover hit ids, put in by hand because the beam records none itself, to show that the next
    // use starts with an empty list.
    beam->hitedId = {3, 7};
    Pool().Despawn(&beam->gameObject());
    // Measured once: a piece redrawn later does not change how the beam lays itself out.
    beam->startPoint->width = muzzleWidth * 4.0f;

    GameObject* again = Pool().Spawn(aura::FightEffect::FINGER_BEAM, {50.0f, 200.0f, 0.0f});
    ASSERT_EQ(again, &beam->gameObject()) << "the pool hands the same copy out again";
    // Started for the other fighter this time, so an owner left over from the first use would
    // show.
    beam->StartSkill(*opponent);
    EXPECT_TRUE(beam->hitedId.empty());
    EXPECT_FLOAT_EQ(beam->startSprWidth, muzzleWidth);
    EXPECT_FLOAT_EQ(beam->currentDistance, shortest);
    EXPECT_EQ(beam->owner.Get(), opponent);
    EXPECT_FLOAT_EQ(beam->currentMaterial->textureScale.x, 1.0f) << "no stale stretch on the first frame";
    ExpectLaidOut(*beam, {1.0f, 0.0f});
}

// Spawning alone is not enough: StartSkill gives the beam its length and owner, and until then the
// frames that pass must not make it grow.
TEST_F(FingerBeamTest, ABeamNeverStartedStaysPut) {
    GameObject* object = Pool().Spawn(aura::FightEffect::FINGER_BEAM, {0.0f, 300.0f, 0.0f});
    ASSERT_NE(object, nullptr);
    auto* beam = object->GetComponent<aura::FingerBeam>();
    ASSERT_NE(beam, nullptr);
    Run(5);
    EXPECT_FLOAT_EQ(beam->currentDistance, 0.0f);
    EXPECT_FALSE(beam->owner);
}

}  // namespace
