// The fighter's own effect spawner: where its effects appear, how the aura follows and goes, and
// which sounds it asks for.
#include <vector>

#include <gtest/gtest.h>

#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "effect_test_support.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using effect_test::EffectEngine;

// Tests the spawner on a bare fighter, body and sprite, without a fight around it. The fighter
// gives the place, the body's x scale the facing, and the sprite's height the feet, and the tests
// change one of these and check where the effects land. Sound requests go into two lists instead
// of being played. The callbacks are set and Init is run in SetUp, so the templates are in the
// pool before a test spawns anything.
class EffectSpawner : public ::testing::Test {
protected:
    void SetUp() override {
        fighter = fx.engine().CreateGameObject("Fighter");
        fighter->transform().SetPosition({100.0f, 0.0f, 0.0f});
        body = fx.engine().CreateGameObject("body", fighter);
        sprite = fx.engine().CreateGameObject("SPRITE", body);
        // The 4 units set the sprite apart from the body, so a check for a height of 4 shows that
        // the effect took the sprite's place and not the fighter's.
        sprite->transform().localPosition = {0.0f, 4.0f, 0.0f};
        spam = fighter->AddComponent<FighterEffectSpam>();
        spam->playSound = [this](SoundIndex s) { played.push_back(s); };
        spam->fadeOutSound = [this](SoundIndex s) { faded.push_back(s); };
        spam->Init();
    }
    // Facing is mirrored on the body alone; the fighter's own scale stays as it is.
    void Face(float facing) { body->transform().localScale.x = facing; }
    platform::SpawnPool& Pool() { return FightEffectPool(fx.engine()); }
    /// The shown instance of template `name`: the object named so that holds a visual, at or above it.
    GameObject* Shown(std::string_view name) {
        for (EffectVisual* v : fx.engine().FindObjectsOfType<EffectVisual>()) {
            // The climb starts at the visual itself, because some templates hold it on the root
            // and others on a child. With two instances of a template out, the first one found is
            // returned, so a test that spawns repeatedly has to give each back.
            for (Transform* t = &v->transform(); t; t = t->Parent()) {
                if (t->gameObject().name() == name) return &t->gameObject();
            }
        }
        return nullptr;
    }

    EffectEngine fx;
    GameObject* fighter = nullptr;
    GameObject* body = nullptr;
    GameObject* sprite = nullptr;
    FighterEffectSpam* spam = nullptr;
    std::vector<SoundIndex> played;
    std::vector<SoundIndex> faded;
};

TEST_F(EffectSpawner, InitRegistersItsTemplatesOnce) {
    EXPECT_EQ(Pool().InstanceCount("fx_ghost"), 10);
    for (std::string_view name : {"fx_aura", "fx_transform", "fx_charge_ground_1", "fx_charge_ground_2", "fx_jump_dust",
                                  "fx_move_dust", "fx_ground_smash", "fx_block"}) {
        EXPECT_EQ(Pool().InstanceCount(name), 1) << name;
    }
    ASSERT_NE(body->FindChild("SpamEffPoint"), nullptr);
    spam->Init();
    EXPECT_EQ(Pool().InstanceCount("fx_ghost"), 10);
    // The two children are SPRITE and SpamEffPoint; a second anchor would make three.
    EXPECT_EQ(body->transform().ChildCount(), 2) << "one anchor, however often Init runs";
}

TEST_F(EffectSpawner, OffsetsFollowTheBodysFacing) {
    const struct {
        float facing;
        Vec3 offset;
        Vec3 want;
    } cases[] = {
        {1.0f, {20.0f, 5.0f, 0.0f}, {120.0f, 5.0f, 0.0f}},
        {-1.0f, {20.0f, 5.0f, 0.0f}, {80.0f, 5.0f, 0.0f}},
        {-1.0f, {-10.0f, 0.0f, 0.0f}, {110.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Face(c.facing);
        // The fighter stands at x = 100, so facing left turns an offset of 20 into 100 - 20 = 80,
        // and one of -10 into 100 + 10 = 110.
        const Vec3 at = spam->CalculatorSpawnPosition(c.offset);
        EXPECT_NEAR(at.x, c.want.x, 1e-4f) << c.facing;
        EXPECT_NEAR(at.y, c.want.y, 1e-4f) << c.facing;
        // The plain variant adds the offset as it stands.
        EXPECT_NEAR(spam->CalculatorSpawnPosition2(c.offset).x, 100.0f + c.offset.x, 1e-4f);
    }
}

// The feet are where the sprite stands the rig: half a standard body below the middle here, lower for a
// taller body. What the player must see is the dust drawn there, not the effect's origin.
TEST_F(EffectSpawner, FeetEffectsDrawAtTheFeetMirroredWithTheFighter) {
    // The offsets are set here so that the expected places do not depend on the spawner's
    // defaults. Their opposite signs put the forward dust behind the fighter and the step back's
    // dust ahead.
    spam->moveFXTemplate.offset = {-10.0f, 2.0f, 0.0f};
    spam->smokeFXTemplate.offset = {10.0f, 0.0f, 0.0f};
    const struct {
        const char* what;
        std::string_view shown;
        // A plain function pointer can hold these lambdas only because they capture nothing, so
        // the spawner is passed in.
        void (*spawn)(FighterEffectSpam&);
        Vec3 offset;     ///< from the feet, in body space
        float streams;   ///< the dust's x scale over the facing: 1 behind the fighter, -1 ahead
    } effects[] = {
        {"step forward", "fx_move_dust", [](FighterEffectSpam& s) { s.SpawnMoveFX(false); }, {-10.0f, 2.0f, 0.0f}, 1.0f},
        {"step back", "fx_move_dust", [](FighterEffectSpam& s) { s.SpawnSmokeFX(); }, {10.0f, 0.0f, 0.0f}, -1.0f},
        {"jump or landing", "fx_jump_dust", [](FighterEffectSpam& s) { s.SpawnJumpFX(); }, {}, 1.0f},
        {"ground charge light", "fx_charge_ground_1",
         [](FighterEffectSpam& s) { s.ShowAura(true, true, Color::White()); }, {}, 1.0f},
        {"ground charge rocks", "fx_charge_ground_2",
         [](FighterEffectSpam& s) { s.ShowAura(true, true, Color::White()); }, {}, 1.0f},
    };
    // The second height shows that the feet are read from the sprite: a fixed 30 units would pass
    // the first round and fail this one.
    for (const float feet : {-30.0f, -45.0f}) {
        sprite->transform().localPosition = {0.0f, feet, 0.0f};
        for (const float facing : {1.0f, -1.0f}) {
            Face(facing);
            for (const auto& e : effects) {
                SCOPED_TRACE(testing::Message() << e.what << ", feet " << feet << ", facing " << facing);
                e.spawn(*spam);
                GameObject* shown = Shown(e.shown);
                ASSERT_NE(shown, nullptr);
                const Vec3 drawn = shown->GetComponentInChildren<EffectVisual>()->transform().Position();
                // For the step back, facing left with feet at -45, this gives x = 100 + 10 * -1 =
                // 90 and y = -45, and the x scale is -1 * -1 = 1.
                EXPECT_NEAR(drawn.x, 100.0f + e.offset.x * facing, 1e-4f);
                EXPECT_NEAR(drawn.y, feet + e.offset.y, 1e-4f);
                EXPECT_FLOAT_EQ(shown->transform().localScale.x, e.streams * facing);
                // Hiding the aura gives back what the ground charge cases spawned. The other
                // effects are still out after it, so the next line returns them, and its check
                // keeps an object from being despawned twice.
                spam->ShowAura(false, false, Color::White());
                if (Pool().IsSpawned(shown)) Pool().Despawn(shown);
            }
        }
    }
}

TEST_F(EffectSpawner, JumpsSoundAndBlocksSparkWhereTheyAreTold) {
    spam->SpawnJumpFX();
    EXPECT_EQ(played, std::vector<SoundIndex>{SoundIndex::JUMP});
    spam->SpawnBlockFX({30.0f, 40.0f, 0.0f});
    ASSERT_NE(Shown("fx_block"), nullptr);
    // The fighter's height is 0, so 40 can only come from the position passed in.
    EXPECT_NEAR(Shown("fx_block")->transform().Position().y, 40.0f, 1e-4f);
}

TEST_F(EffectSpawner, AuraIsTintedFollowsTheSpriteAndGoesBackWhenHidden) {
    const Color ki = Color::Hex(0xFFD060);
    spam->effectScaleSize = 1.2f;
    spam->ShowAura(true, true, ki);
    // The order counts: the start sound is asked for before the loop.
    EXPECT_EQ(played, (std::vector<SoundIndex>{SoundIndex::KI_CHARGE_START, SoundIndex::KI_CHARGE_LOOP}));
    ASSERT_TRUE(spam->aura);
    EXPECT_EQ(spam->objectSpawn.size(), 3u) << "aura and both ground effects";
    EXPECT_EQ(spam->aura->GetComponent<EffectVisual>()->color, ki);
    EXPECT_FLOAT_EQ(spam->aura->transform().localScale.y, 1.2f);
    // The body is at height 0 and the sprite 4 above it.
    EXPECT_NEAR(spam->aura->transform().Position().y, 4.0f, 1e-4f);

    fighter->transform().SetPosition({-60.0f, 30.0f, 0.0f});
    // The aura catches up with the moved fighter during a step, to a height of 30 + 4 = 34.
    fx.Steps(1);
    EXPECT_NEAR(spam->aura->transform().Position().x, -60.0f, 1e-4f);
    EXPECT_NEAR(spam->aura->transform().Position().y, 34.0f, 1e-4f);

    // The pointer is taken before hiding, so the pool can be asked about this very object whatever
    // the spawner's own reference then holds.
    GameObject* shown = spam->aura.Get();
    spam->ShowAura(false, true, ki);
    EXPECT_EQ(faded, std::vector<SoundIndex>{SoundIndex::KI_CHARGE_LOOP});
    EXPECT_TRUE(spam->objectSpawn.empty());
    EXPECT_FALSE(Pool().IsSpawned(shown));
    EXPECT_EQ(Pool().SpawnedCount("fx_charge_ground_1"), 0);
}

TEST_F(EffectSpawner, HiddenAuraIsNotDraggedAlongWhenAnotherFighterTakesIt) {
    spam->ShowAura(true, false, Color::White());
    GameObject* shown = spam->aura.Get();
    spam->ShowAura(false, false, Color::White());
    // The other fighter is handed the same pooled aura at its own place.
    GameObject* reused = Pool().Spawn("fx_aura", {300.0f, 0.0f, 0.0f});
    // If the pool handed out a different object, the position check below would pass without
    // proving anything.
    ASSERT_EQ(reused, shown);
    // The steps give the first spawner its chance to move the aura; one still following it would
    // pull it back to x = 100.
    fx.Steps(2);
    EXPECT_NEAR(reused->transform().Position().x, 300.0f, 1e-4f);
}

TEST_F(EffectSpawner, SuperAuraIsAnUnpooledChildOfTheBody) {
    spam->ActiveSuperAuraFX();
    GameObject* aura = body->FindChild("fx_super_aura");
    ASSERT_NE(aura, nullptr);
    // The pool does not count it as handed out, so it is not the pool's to take back; it belongs
    // to the body.
    EXPECT_FALSE(Pool().IsSpawned(aura));
    const Vec3 drawn = aura->GetComponentInChildren<EffectVisual>()->transform().Position();
    EXPECT_NEAR(drawn.x, 100.0f, 1e-4f);
    // The height is the sprite's 4 units, the same place the feet effects use.
    EXPECT_NEAR(drawn.y, 4.0f, 1e-4f) << "it rises from the feet";
    EXPECT_EQ(aura->GetComponentInChildren<EffectVisual>()->color, Color::White())
        << "with no fighter to take a KI colour from, it keeps its own";
}

TEST_F(EffectSpawner, UnknownTemplatesAreReported) {
    testing_support::LogCapture log;
    spam->AddNewTemplate("fx_missing", 3, 0);
    EXPECT_TRUE(log.Contains("fx_missing"));
    EXPECT_FALSE(Pool().HasTemplate("fx_missing"));
    spam->jumpFXTemplate.fxTemplate = "fx_missing";
    spam->SpawnJumpFX();
    // The level is checked because the name alone is already in the log from AddNewTemplate, so a
    // plain search would pass even if the spawn reported nothing.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "fx_missing"));
}

}  // namespace
}  // namespace aura
