// The fighter's own effects as a fight shows them: stepping back on the ground, landing, and the super
// aura a transformation leaves on the body.
#include <gtest/gtest.h>

#include "fight_fixture.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/ki_aura_fx.hpp"

namespace fighter_testing {
namespace {

// Runs a whole fight on scripted input and checks which effects the fighter raises, where they
// draw and in what colour. SetUp builds and starts the fight, and StandAt then gives a test a
// known, grounded starting place. From there a test scripts input for the current frame, steps the
// fight, and compares what Drawn finds in the pool with Feet.
class FighterEffects : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        BuildFight();
        StartFight();
    }
    /// On the ground, `x` from the stage's middle, facing the opponent.
    void StandAt(float x) {
        // The position is half a collider height above the ground line, so that the collider
        // stands on it.
        player->transform().SetPosition({x, map->ground + Mover().colliderSize.y / 2.0f, 0.0f});
        // The player was moved by hand, so the ground contact is refreshed before the next step
        // relies on it.
        Mover().UpdateCollisionState();
        Step();
        ASSERT_TRUE(Mover().isGrounded());
    }
    platform::SpawnPool& Pool() { return aura::FightEffectPool(*engine); }
    /// The shown instances of `name` and where they draw.
    std::vector<const aura::EffectVisual*> Drawn(std::string_view name) {
        std::vector<const aura::EffectVisual*> drawn;
        for (aura::EffectVisual* visual : engine->FindObjectsOfType<aura::EffectVisual>()) {
            // A visual sits either on the template's root or directly below it, so looking one
            // parent up is enough; a deeper one would be missed. IsSpawned leaves out idle copies
            // and objects the pool did not hand out.
            const aura::Transform* parent = visual->transform().Parent();
            const aura::GameObject& root = parent ? parent->gameObject() : visual->gameObject();
            if (root.name() == name && Pool().IsSpawned(&root)) drawn.push_back(visual);
        }
        return drawn;
    }
    // The 30 units are fixed, so this fits only a body whose feet lie that far below its position.
    Vec3 Feet() const { return player->transform().Position() - Vec3{0.0f, 30.0f, 0.0f}; }
};

TEST_F(FighterEffects, AStepBackScuffsAheadOfTheFeetAndRaisesNoLandingCloud) {
    StandAt(0.0f);
    ASSERT_TRUE(player->isFacingRight);
    // The player was just found facing right, so a negative axis is a step back.
    script.AxisAt(Frame(), "Horizontal", -1.0f);
    int scuffs = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        ASSERT_TRUE(Mover().isGrounded()) << "the fighter never leaves the ground";
        // Checked in each frame, since a short cloud could be over by the end of the loop.
        EXPECT_EQ(Pool().SpawnedCount("fx_landing_smoke"), 0) << "frame " << frame;
        EXPECT_TRUE(Drawn("fx_jump_dust").empty()) << "frame " << frame;
        for (const aura::EffectVisual* scuff : Drawn("fx_move_dust")) {
            // This counts sightings, not separate effects: one scuff shown for five frames adds
            // five. Hence the final check asks only for more than zero.
            ++scuffs;
            EXPECT_LT(scuff->transform().LossyScale().x, 0.0f) << "it streams out ahead, away from the step";
            EXPECT_NEAR(scuff->transform().Position().y, Feet().y, 1e-3f);
        }
    }
    EXPECT_GT(scuffs, 0) << "a step back still kicks something up";
}

TEST_F(FighterEffects, ALandingRaisesDustAtTheFeet) {
    StandAt(0.0f);
    player->transform().SetPosition(player->transform().Position() + Vec3{0.0f, 40.0f, 0.0f});
    Mover().UpdateCollisionState();
    script.AxisAt(Frame(), "Vertical", -1.0f);
    // The loop stops in the first frame that shows dust, so the dust is compared with the feet of
    // that same frame. If none comes within 30 frames, the size check below fails.
    for (int frame = 0; frame < 30 && Drawn("fx_jump_dust").empty(); ++frame) Step();
    ASSERT_TRUE(Mover().isGrounded());
    const auto dust = Drawn("fx_jump_dust");
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_NEAR(dust[0]->transform().Position().x, Feet().x, 1e-3f);
    EXPECT_NEAR(dust[0]->transform().Position().y, Feet().y, 1e-3f);
}

TEST_F(FighterEffects, TheSuperAuraOfATransformationBurnsInTheNewLevelsKiColour) {
    StandAt(0.0f);
    player->SetKI(player->maxKI);
    script.PressAt(Frame(), "CHARGE");
    Step(2);
    ASSERT_EQ(player->currentPowerLevel, 1) << "charging on a full gauge transforms";
    // This aura hangs on the body and is not handed out by the pool, so Drawn would not find it.
    const aura::GameObject* aura = player->bodyTrans->gameObject().FindChild("fx_super_aura");
    ASSERT_NE(aura, nullptr);
    const auto* flame = aura->GetComponentInChildren<aura::KiAuraFx>();
    ASSERT_NE(flame, nullptr);
    const aura::Color ki = player->currentPowerData().kiColor;
    ASSERT_NE(ki, player->levelPowerInfo[0].kiColor) << "the levels must differ for this to tell";
    EXPECT_EQ(flame->color, ki);
    EXPECT_NEAR(flame->transform().Position().y, Feet().y, 1e-3f) << "it rises from the feet";
}

}  // namespace
}  // namespace fighter_testing
