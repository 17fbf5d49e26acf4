// The after-image trail: copies of the fighter's pose, drawn as silhouettes in its ghost colour, that
// fade over a few frames and go back to the pool.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/effect_pool.hpp"
#include "fighter/ghost_effect.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton_animation.hpp"
#include "effect_test_support.hpp"

namespace aura {
namespace {

using effect_test::EffectEngine;
using DrawCall = testing_support::RecordingRenderer::DrawCall;

// No channel reaches 1 where the silhouette brightens it, so the hue can be compared everywhere.
constexpr Color kGhost{0.3f, 0.6f, 0.5f, 0.6f};

/// Moves its object by `step` in its own update and then, once armed, starts the trail: a state that
/// runs after the trail in the frame.
class LateStarter final : public Component {
public:
    Ref<GhostEffect> ghost;
    Vec3 step;
    bool armed = false;

protected:
    void Update() override {
        transform().SetPosition(transform().Position() + step);
        if (armed && ghost) ghost->RunGhostFx(kGhost);
        armed = false;
    }
};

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
    const std::vector<DrawCall>& Draws() { return fx.renderer().draws; }
    const DrawCall& BodyDraw() { return Draws().back(); }
    int LifeFrames() const { return ghost->spawnInterval * ghost->trailLength; }

    EffectEngine fx;
    GameObject* fighter = nullptr;
    GameObject* body = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    GhostEffect* ghost = nullptr;
};

float Light(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

TEST_F(EffectGhost, DrawsTheCopiedPoseAsASilhouetteInTheGhostColour) {
    ghost->RunGhostFx(kGhost);
    fx.Steps(1);
    ASSERT_EQ(Draws().size(), 2u) << "an after-image must be drawn the frame it is taken";
    const DrawCall& image = Draws().front();
    const DrawCall& own = BodyDraw();
    ASSERT_EQ(image.vertices.size(), own.vertices.size());
    EXPECT_EQ(image.indices, own.indices);
    EXPECT_EQ(image.blend, platform::BlendMode::Alpha);

    size_t darkest = 0;
    size_t lightest = 0;
    for (size_t i = 0; i < image.vertices.size(); ++i) {
        const Color bodyColour = own.vertices[i].color;
        const Color drawn = image.vertices[i].color;
        // Where the fighter stands, at the ghost's opacity.
        EXPECT_NEAR(image.vertices[i].position.x, own.vertices[i].position.x, 1e-3f) << i;
        EXPECT_NEAR(image.vertices[i].position.y, own.vertices[i].position.y, 1e-3f) << i;
        EXPECT_NEAR(drawn.a, bodyColour.a * kGhost.a, 1e-4f) << i;
        // In the ghost's hue whatever the fighter wears there: every channel the same share of the ghost's.
        const float share = drawn.g / kGhost.g;
        EXPECT_GT(share, 0.0f) << i;
        EXPECT_NEAR(drawn.r, kGhost.r * share, 1e-4f) << i;
        EXPECT_NEAR(drawn.b, kGhost.b * share, 1e-4f) << i;
        if (Light(bodyColour) < Light(own.vertices[darkest].color)) darkest = i;
        if (Light(bodyColour) > Light(own.vertices[lightest].color)) lightest = i;
    }
    // The body's light and shade still give it its form.
    EXPECT_GT(image.vertices[lightest].color.g, image.vertices[darkest].color.g + 0.1f);
}

TEST_F(EffectGhost, OneImageFadesFrameByFrameAndIsGoneAfterItsLife) {
    ghost->RunGhostFx(kGhost);
    fx.Steps(1);
    ghost->StopGhostFx();
    const float bodyAlpha = BodyDraw().vertices.front().color.a;
    for (int age = 0; age < LifeFrames(); ++age) {
        SCOPED_TRACE(age);
        ASSERT_EQ(Draws().size(), 2u);
        const float expected = bodyAlpha * kGhost.a * (1.0f - static_cast<float>(age) / static_cast<float>(LifeFrames()));
        EXPECT_NEAR(Draws().front().vertices.front().color.a, expected, 1e-4f);
        fx.Steps(1);
    }
    EXPECT_EQ(Draws().size(), 1u) << "only the body is left";
    EXPECT_EQ(FightEffectPool(fx.engine()).SpawnedCount("fx_ghost"), 0);
}

TEST_F(EffectGhost, StaysWhereTheFighterWasAndFadesEvenly) {
    ghost->RunGhostFx(kGhost);
    fx.Steps(1);
    ASSERT_EQ(ghost->Trail().size(), 1u);
    fighter->transform().SetPosition({50.0f, 0.0f, 0.0f});
    fx.Steps(6);  // images are taken every third frame: three by now
    const auto trail = ghost->Trail();
    ASSERT_EQ(trail.size(), 3u);
    const float life = static_cast<float>(LifeFrames());
    for (size_t i = 0; i < trail.size(); ++i) {
        EXPECT_NEAR(trail[i]->Tint().a, kGhost.a * (1.0f - 3.0f * static_cast<float>(i) / life), 1e-5f) << i;
        EXPECT_FLOAT_EQ(trail[i]->Tint().b, kGhost.b);
    }
    // The oldest image drew the pose from before the move: its vertices lie 50 units (150 px) to the left.
    ASSERT_EQ(Draws().size(), 4u);
    EXPECT_NEAR(BodyDraw().vertices[0].position.x - Draws().front().vertices[0].position.x, 150.0f, 0.5f);
}

TEST_F(EffectGhost, TrailStartedLateInTheFrameShowsThatFrameWhereTheFighterEndsIt) {
    // The fighter's state runs after the trail and the body in the frame: it moves the fighter, then starts
    // the trail. The first image must still show in that frame, under the body, not where it was.
    auto* state = fighter->AddComponent<LateStarter>();
    state->ghost = ghost;
    state->step = {20.0f, 5.0f, 0.0f};
    state->armed = true;
    fx.Steps(1);
    ASSERT_EQ(Draws().size(), 2u);
    const DrawCall& image = Draws().front();
    ASSERT_EQ(image.vertices.size(), BodyDraw().vertices.size());
    for (size_t i = 0; i < image.vertices.size(); i += 7) {
        EXPECT_NEAR(image.vertices[i].position.x, BodyDraw().vertices[i].position.x, 1e-3f) << i;
        EXPECT_NEAR(image.vertices[i].position.y, BodyDraw().vertices[i].position.y, 1e-3f) << i;
    }
}

TEST_F(EffectGhost, ATeleportLeavesOneImageWhereTheFighterVanished) {
    ghost->LeaveImage(kGhost);
    fighter->transform().SetPosition({80.0f, 0.0f, 0.0f});
    fx.Steps(1);
    EXPECT_FALSE(ghost->IsRunning()) << "a single image, not a trail";
    ASSERT_EQ(ghost->Trail().size(), 1u);
    ASSERT_EQ(Draws().size(), 2u);
    const DrawCall& image = Draws().front();
    EXPECT_NEAR(BodyDraw().vertices[0].position.x - image.vertices[0].position.x, 240.0f, 0.5f);
    EXPECT_NEAR(image.vertices[0].color.a, BodyDraw().vertices[0].color.a * kGhost.a, 1e-4f)
        << "at the full trail alpha in its first frame";
    fx.Steps(LifeFrames());
    EXPECT_TRUE(ghost->Trail().empty());
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(EffectGhost, StoppedTrailFadesOutAndGoesBackToThePool) {
    platform::SpawnPool& pool = FightEffectPool(fx.engine());
    ghost->RunGhostFx(kGhost);
    fx.Steps(30);
    EXPECT_EQ(pool.SpawnedCount("fx_ghost"), ghost->trailLength);
    EXPECT_LE(pool.InstanceCount("fx_ghost"), 10) << "after-images are reused, not piled up";
    ghost->StopGhostFx();
    fx.Steps(LifeFrames());
    EXPECT_TRUE(ghost->Trail().empty());
    EXPECT_EQ(pool.SpawnedCount("fx_ghost"), 0);
    fx.Steps(1);
    EXPECT_EQ(Draws().size(), 1u);

    // A copy handed out again holds no pose until it is given one.
    GameObject* reused = pool.Spawn("fx_ghost", {});
    auto* image = reused->GetComponent<GhostImageFx>();
    EXPECT_FALSE(image->HasImage());
    image->SetTint(kGhost);
    fx.Steps(1);
    EXPECT_EQ(Draws().size(), 1u);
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
