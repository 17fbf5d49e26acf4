// How the fight's procedural effects draw: every template draws during its run and a one-shot nothing
// after it, auras take the fighter's KI colour, a heavy hit outdoes a light one, the beam stretches and
// scrolls, and two beams that meet show one clash flare between their heads for as long as they push.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fighter/beam_clash_fx.hpp"
#include "fighter/beam_visual.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fight_effects.hpp"
#include "platform/system/random_source.hpp"
#include "effect_test_support.hpp"

namespace aura {
namespace {

using effect_test::EffectEngine;
using DrawCall = testing_support::RecordingRenderer::DrawCall;

class EffectLook : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFightEffects(fx.engine());
        // Paused: each effect holds the moment it is advanced to, and nothing returns itself to the pool.
        fx.engine().SetTimeScale(0.0f);
    }

    platform::SpawnPool& Pool() { return FightEffectPool(fx.engine()); }
    GameObject* Spawn(std::string_view name, Vec3 at = {0.0f, 40.0f, 0.0f}) { return Pool().Spawn(name, at); }
    static void Advance(GameObject& object, float seconds) {
        for (EffectVisual* v : object.GetComponentsInChildren<EffectVisual>()) v->Advance(seconds);
    }
    static void Tint(GameObject& object, Color colour) {
        for (EffectVisual* v : object.GetComponentsInChildren<EffectVisual>()) v->color = colour;
    }
    /// Renders a frame and answers the triangles the effects drew in it.
    int TrianglesDrawn() {
        fx.Steps(1);
        return fx.renderer().TriangleCount();
    }
    float AreaDrawn() {
        fx.Steps(1);
        float area = 0.0f;
        for (const DrawCall& d : fx.renderer().draws) area += d.CoveredArea();
        return area;
    }
    /// The alpha-weighted mean colour of this frame's light (its additive draws).
    Color MeanLight() {
        fx.Steps(1);
        Color sum{0.0f, 0.0f, 0.0f, 0.0f};
        for (const DrawCall& d : fx.renderer().draws) {
            if (d.blend != platform::BlendMode::Additive) continue;
            for (const platform::Vertex& v : d.vertices) {
                sum.r += v.color.r * v.color.a;
                sum.g += v.color.g * v.color.a;
                sum.b += v.color.b * v.color.a;
                sum.a += v.color.a;
            }
        }
        return sum.a > 0.0f ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f} : sum;
    }

    EffectEngine fx;
};

TEST_F(EffectLook, EveryTemplateDrawsDuringItsRunAndAOneShotNothingAfter) {
    // Run lengths as the catalogue sets them: one-shots end, loopers repeat until taken back.
    const struct {
        std::string_view name;
        float runSeconds;
        bool loops;
    } cases[] = {
        {"fx_hit_small", 0.22f, false},      {"fx_hit_big", 0.4f, false},         {"fx_counter", 0.45f, false},
        {"fx_block", 0.28f, false},          {"fx_hand_flash", 0.18f, false},     {"fx_jump_dust", 0.45f, false},
        {"fx_move_dust", 0.4f, false},       {"fx_landing_smoke", 0.6f, false},   {"fx_ground_smash", 0.8f, false},
        {"fx_ki_blast", 0.5f, true},         {"fx_counter_ki", 0.5f, true},       {"fx_charge", 0.6f, true},
        {"fx_aura", 1.0f, true},             {"fx_super_aura", 1.0f, true},       {"fx_transform", 1.2f, true},
        {"fx_charge_ground_1", 1.0f, true},  {"fx_charge_ground_2", 1.0f, true},  {"fx_beam", 1.0f, true},
        {"fx_finger_beam", 1.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        GameObject* object = Spawn(c.name);
        ASSERT_NE(object, nullptr);
        Advance(*object, c.runSeconds * 0.4f);
        EXPECT_GT(TrianglesDrawn(), 0);
        Advance(*object, c.runSeconds * 2.0f);
        if (c.loops) {
            EXPECT_GT(TrianglesDrawn(), 0) << "a looping effect keeps drawing";
        } else {
            EXPECT_EQ(TrianglesDrawn(), 0) << "a one-shot is over";
        }
        Pool().Despawn(object);
    }
}

TEST_F(EffectLook, AurasDrawInTheKiColourTheyAreTinted) {
    const struct {
        const char* what;
        Color ki;
        int strongest;  ///< 0 red, 1 green, 2 blue
    } colours[] = {{"green", Color(0.2f, 1.0f, 0.2f, 0.85f), 1},
                   {"red", Color(1.0f, 0.25f, 0.2f, 0.85f), 0},
                   {"blue", Color(0.25f, 0.45f, 1.0f, 0.85f), 2}};
    for (std::string_view name : {"fx_aura", "fx_super_aura", "fx_transform", "fx_charge_ground_1"}) {
        for (const auto& c : colours) {
            SCOPED_TRACE(std::string(name) + " in " + c.what);
            GameObject* object = Spawn(name);
            Tint(*object, c.ki);
            Advance(*object, 0.7f);
            const Color mean = MeanLight();
            const float channels[] = {mean.r, mean.g, mean.b};
            for (int i = 0; i < 3; ++i) {
                if (i == c.strongest) continue;
                EXPECT_GT(channels[c.strongest], channels[i] * 1.3f) << "channel " << i;
            }
            Pool().Despawn(object);
        }
    }
}

TEST_F(EffectLook, AHeavyHitBurstsBiggerAndLastsLongerThanALightOne) {
    GameObject* light = Spawn("fx_hit_small");
    Advance(*light, 0.05f);
    const float lightArea = AreaDrawn();
    Pool().Despawn(light);
    GameObject* heavy = Spawn("fx_hit_big");
    Advance(*heavy, 0.05f);
    const float heavyArea = AreaDrawn();
    EXPECT_GT(heavyArea, lightArea * 2.0f);

    // At 0.3 s the light spark is gone and the heavy one still shows.
    Advance(*heavy, 0.25f);
    EXPECT_GT(TrianglesDrawn(), 0);
    Pool().Despawn(heavy);
    light = Spawn("fx_hit_small");
    Advance(*light, 0.3f);
    EXPECT_EQ(TrianglesDrawn(), 0);
}

TEST(EffectSeeds, EffectsLeaveTheEnginesRandomSourceToTheFight) {
    // The fighters' decisions draw on the engine's random source: showing effects must not move it on.
    EffectEngine quiet;
    EffectEngine busy;
    RegisterFightEffects(busy.engine());
    for (std::string_view name : FightEffectNames()) {
        for (int i = 0; i < 3; ++i) FightEffectPool(busy.engine()).Spawn(name, {});
    }
    busy.Steps(5);
    quiet.Steps(5);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(busy.engine().Random().NextUInt64(), quiet.engine().Random().NextUInt64()) << i;
}

TEST(EffectSeeds, EachRunScattersDifferentlyAndANewEngineRepeatsTheRuns) {
    const auto seeds = [] {
        EffectEngine fx;
        RegisterFightEffects(fx.engine());
        // Where the heavy spark's star points its first tip: turned by the run's seed.
        std::vector<int> tips;
        for (int i = 0; i < 4; ++i) {
            GameObject* spark = FightEffectPool(fx.engine()).Spawn("fx_hit_big", {0.0f, 40.0f, 0.0f});
            fx.Steps(2);
            tips.push_back(static_cast<int>(fx.renderer().draws.front().vertices[1].position.x * 100.0f));
            FightEffectPool(fx.engine()).Despawn(spark);
        }
        return tips;
    };
    const std::vector<int> first = seeds();
    EXPECT_NE(first[0], first[1]) << "two runs of one spark scatter differently";
    EXPECT_EQ(seeds(), first) << "the same runs in a new engine draw the same frames";
}

class EffectBeamLook : public EffectLook {
protected:
    /// A charged beam from `x` towards `facing` of `length`, scrolled by `scroll`.
    GameObject* Beam(float x, float facing, float length, float scroll = 0.0f) {
        GameObject* beam = Spawn("fx_beam", {x, 40.0f, 0.0f});
        beam->transform().localScale.x = facing;
        beam->GetComponent<BeamVisual>()->SetLength(length, scroll);
        return beam;
    }
    float BodyArea() {
        fx.Steps(1);
        const auto& draws = fx.renderer().draws;
        return draws.size() < 2 ? 0.0f : draws[0].CoveredArea() + draws[1].CoveredArea();
    }
    static BeamClashFx* ClashOn(GameObject& beam) {
        return beam.FindChild(BeamClashFx::kChildName)->GetComponent<BeamClashFx>();
    }
};

TEST_F(EffectBeamLook, BodyStretchesWithTheBeamAndItsPatternScrolls) {
    // The body draws first (under the muzzle and tip), its coloured sheath then its light.
    GameObject* beam = Beam(-150.0f, 1.0f, 100.0f);
    const float shortBody = BodyArea();
    beam->GetComponent<BeamVisual>()->SetLength(300.0f, 0.0f);
    const float longBody = BodyArea();
    // 56 units of body between muzzle and tip, then 256.
    EXPECT_NEAR(longBody / shortBody, 256.0f / 56.0f, 0.6f) << "the body covers the gap between muzzle and tip";

    // Same length, pattern slid on: the body's rippling edges move, its ends stay.
    const DrawCall sheath = fx.renderer().draws.front();
    beam->GetComponent<BeamVisual>()->SetLength(300.0f, 0.37f);
    fx.Steps(1);
    const DrawCall& slid = fx.renderer().draws.front();
    ASSERT_EQ(slid.vertices.size(), sheath.vertices.size());
    int moved = 0;
    for (size_t i = 0; i < slid.vertices.size(); ++i) {
        EXPECT_NEAR(slid.vertices[i].position.x, sheath.vertices[i].position.x, 1e-3f) << i;
        if (std::abs(slid.vertices[i].position.y - sheath.vertices[i].position.y) > 0.5f) ++moved;
    }
    EXPECT_GT(moved, 0) << "scrolling moves the body's pattern";
}

TEST_F(EffectBeamLook, MeetingBeamsShowOneFlareMidwayBetweenTheirHeads) {
    GameObject* ours = Beam(-180.0f, 1.0f, 170.0f);
    GameObject* theirs = Beam(180.0f, -1.0f, 170.0f);
    BeamClashFx* mine = ClashOn(*ours);
    BeamClashFx* other = ClashOn(*theirs);
    EXPECT_FALSE(mine->IsClashing());
    fx.Steps(1);
    EXPECT_EQ(mine->LastTriangleCount(), 0) << "no flare before the beams meet";

    BeamClashFx::Meet(*ours, *theirs);
    BeamClashFx::Meet(*theirs, *ours);  // the other side hears of it too
    EXPECT_TRUE(mine->IsClashing());
    EXPECT_FALSE(other->IsClashing()) << "one flare for the pair";
    fx.Steps(1);
    EXPECT_GT(mine->LastTriangleCount(), 0);
    EXPECT_EQ(other->LastTriangleCount(), 0);
    // Heads at -11 and +11: the flare stands at 0, and follows as the struggle pushes them.
    EXPECT_NEAR(mine->transform().Position().x, 0.0f, 1e-3f);
    ours->GetComponent<BeamVisual>()->SetLength(200.0f, 0.0f);
    theirs->GetComponent<BeamVisual>()->SetLength(140.0f, 0.0f);
    fx.Steps(1);
    EXPECT_NEAR(mine->transform().Position().x, 30.0f, 1e-3f);
}

TEST_F(EffectBeamLook, TheFlareEndsWhenTheOtherBeamGoesOrTheHeadsPart) {
    const struct {
        const char* how;
        bool despawnOther;
    } endings[] = {{"the other beam is taken back", true}, {"the heads have parted", false}};
    for (const auto& e : endings) {
        SCOPED_TRACE(e.how);
        GameObject* ours = Beam(-180.0f, 1.0f, 170.0f);
        GameObject* theirs = Beam(180.0f, -1.0f, 170.0f);
        BeamClashFx::Meet(*ours, *theirs);
        fx.Steps(1);
        ASSERT_TRUE(ClashOn(*ours)->IsClashing());
        if (e.despawnOther) {
            Pool().Despawn(theirs);
        } else {
            theirs->GetComponent<BeamVisual>()->SetLength(40.0f, 0.0f);
        }
        fx.Steps(1);
        EXPECT_FALSE(ClashOn(*ours)->IsClashing());
        EXPECT_EQ(ClashOn(*ours)->LastTriangleCount(), 0);
        Pool().Despawn(ours);
        if (!e.despawnOther) Pool().Despawn(theirs);
    }
    // A beam handed out again starts without a clash, whoever it clashed with before.
    GameObject* reused = Beam(-180.0f, 1.0f, 170.0f);
    EXPECT_FALSE(ClashOn(*reused)->IsClashing());
}

TEST_F(EffectBeamLook, OnlyBeamsClash) {
    GameObject* ours = Beam(-180.0f, 1.0f, 170.0f);
    GameObject* finger = Spawn("fx_finger_beam");
    GameObject* blast = Spawn("fx_ki_blast");
    BeamClashFx::Meet(*ours, *blast);
    BeamClashFx::Meet(*finger, *ours);
    BeamClashFx::Meet(*ours, *ours);
    EXPECT_FALSE(ClashOn(*ours)->IsClashing());
    EXPECT_EQ(finger->FindChild(BeamClashFx::kChildName), nullptr) << "the finger beam does not struggle";
}

}  // namespace
}  // namespace aura
