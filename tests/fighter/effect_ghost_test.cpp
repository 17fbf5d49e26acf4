// The after-image trail: copies of the fighter's pose in its ghost colour that fade and go back.
#include <memory>

#include <gtest/gtest.h>

#include "fighter/effect_pool.hpp"
#include "fighter/ghost_effect.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "effect_test_support.hpp"

namespace aura {
namespace {

using effect_test::EffectEngine;

constexpr Color kGhost{0.4f, 0.8f, 1.0f, 0.6f};

class EffectGhost : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFightEffects(fx.engine());
        auto rig = platform::RigData::Load(fx.engine().Assets().AssetRoot() / "Rigs" / "fighter.json");
        ASSERT_NE(rig, nullptr);
        fighter = fx.engine().CreateGameObject("Fighter");
        body = fx.engine().CreateGameObject("body", fighter);
        skeleton = body->AddComponent<platform::SkeletonAnimation>(rig);
        ghost = fighter->AddComponent<GhostEffect>();
        fx.Steps(1);
    }

    /// This frame's draw calls: the after-images oldest first, then the body.
    std::vector<const testing_support::RecordingRenderer::DrawCall*> FigureDraws() {
        std::vector<const testing_support::RecordingRenderer::DrawCall*> out;
        for (const auto& d : fx.renderer().draws) out.push_back(&d);
        return out;
    }

    EffectEngine fx;
    GameObject* fighter = nullptr;
    GameObject* body = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    GhostEffect* ghost = nullptr;
};

TEST_F(EffectGhost, DrawsTheCopiedPoseInTheGhostColour) {
    fx.Steps(1);
    ASSERT_EQ(FigureDraws().size(), 1u);
    const auto alone = *FigureDraws().front();

    ghost->RunGhostFx(kGhost);
    fx.Steps(1);
    const auto draws = FigureDraws();
    ASSERT_EQ(draws.size(), 2u) << "an after-image must be drawn the frame it is taken";
    // After-images sit behind the body and carry its colours times the ghost colour.
    const auto& image = *draws.front();
    ASSERT_EQ(image.vertices.size(), alone.vertices.size());
    int compared = 0;
    for (size_t i = 0; i < image.vertices.size(); ++i) {
        const Color body = alone.vertices[i].color;
        const Color drawn = image.vertices[i].color;
        EXPECT_NEAR(drawn.a, body.a * kGhost.a, 1e-4f);
        // Shading may push a body colour past 1 before it is clamped; compare where it did not.
        if (body.r < 0.999f && body.g < 0.999f) {
            EXPECT_NEAR(drawn.r, body.r * kGhost.r, 1e-4f);
            EXPECT_NEAR(drawn.g, body.g * kGhost.g, 1e-4f);
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

TEST_F(EffectGhost, StaysWhereTheFighterWasAndFadesEvenly) {
    ghost->RunGhostFx(kGhost);
    fx.Steps(1);
    ASSERT_EQ(ghost->Trail().size(), 1u);
    fighter->transform().SetPosition({50.0f, 0.0f, 0.0f});
    fx.Steps(6);  // images are taken every third frame: three by now
    const auto trail = ghost->Trail();
    ASSERT_EQ(trail.size(), 3u);
    const float life = static_cast<float>(ghost->spawnInterval * ghost->trailLength);
    for (size_t i = 0; i < trail.size(); ++i) {
        EXPECT_NEAR(trail[i]->Tint().a, kGhost.a * (1.0f - 3.0f * static_cast<float>(i) / life), 1e-5f) << i;
        EXPECT_FLOAT_EQ(trail[i]->Tint().b, kGhost.b);
    }
    // The oldest image drew the pose from before the move: its vertices lie 50 units (150 px) to the left.
    const auto draws = FigureDraws();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_NEAR(draws.back()->vertices[0].position.x - draws.front()->vertices[0].position.x, 150.0f, 0.5f);
}

TEST_F(EffectGhost, StoppedTrailFadesOutAndGoesBackToThePool) {
    platform::SpawnPool& pool = FightEffectPool(fx.engine());
    ghost->RunGhostFx(kGhost);
    fx.Steps(30);
    EXPECT_EQ(pool.SpawnedCount("fx_ghost"), ghost->trailLength);
    EXPECT_LE(pool.InstanceCount("fx_ghost"), 10) << "after-images are reused, not piled up";
    ghost->StopGhostFx();
    fx.Steps(ghost->spawnInterval * ghost->trailLength);
    EXPECT_TRUE(ghost->Trail().empty());
    EXPECT_EQ(pool.SpawnedCount("fx_ghost"), 0);
    fx.Steps(1);
    EXPECT_EQ(FigureDraws().size(), 1u);
}

TEST_F(EffectGhost, PausedFightFreezesTheTrail) {
    ghost->RunGhostFx(kGhost);
    fx.Steps(4);
    const size_t shown = ghost->Trail().size();
    const float alpha = ghost->Trail().back()->Tint().a;
    fx.engine().SetTimeScale(0.0f);
    fx.Steps(20);
    EXPECT_EQ(ghost->Trail().size(), shown);
    EXPECT_FLOAT_EQ(ghost->Trail().back()->Tint().a, alpha);
}

TEST_F(EffectGhost, DisablingTheFighterTakesTheTrailBack) {
    ghost->RunGhostFx(kGhost);
    fx.Steps(7);
    fighter->SetActive(false);
    EXPECT_EQ(FightEffectPool(fx.engine()).SpawnedCount("fx_ghost"), 0);
    EXPECT_FALSE(ghost->IsRunning());
}

}  // namespace
}  // namespace aura
