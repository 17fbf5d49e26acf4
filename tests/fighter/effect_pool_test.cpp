// The effect catalogue on the fight's pool: every template the combat data and the fighter template
// name is there with its preload, instances are reused, and the skills can add their parts.
#include <string>

#include <gtest/gtest.h>

#include "core/game_config.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/effect_visual.hpp"
#include "fighter/fight_effects.hpp"
#include "platform/pool/pool_manager.hpp"
#include "effect_test_support.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using effect_test::EffectEngine;

// Builds a fresh engine for each test, so no pool state carries over, and follows the effect
// catalogue from registration to reuse. Registration comes first because it puts the templates and
// their preloaded copies into the pool; Spawn then takes a copy out and Despawn gives it back.
// InstanceCount covers the copies built, out or idle, while SpawnedCount covers only those handed
// out.
TEST(EffectCatalogue, RegistersEveryNamedTemplateWithItsPreload) {
    EffectEngine fx;
    RegisterFightEffects(fx.engine());
    platform::SpawnPool* pool = fx.engine().Pools().Find(GameConfig::EFFECT_POOL_NAME);
    ASSERT_NE(pool, nullptr);
    // The combat data spawns these by name; the fighter template needs the rest.
    for (std::string_view name : {"fx_hit_small", "fx_hit_big", "fx_counter", "fx_ki_blast", "fx_hand_flash",
                                  "fx_counter_ki", "fx_beam", "fx_charge", "fx_aura", "fx_block", "fx_transform",
                                  "fx_charge_ground_1", "fx_charge_ground_2", "fx_jump_dust", "fx_move_dust",
                                  "fx_landing_smoke", "fx_ghost"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(pool->HasTemplate(name));
        EXPECT_EQ(pool->InstanceCount(name), FightEffectPreload(name));
        EXPECT_EQ(pool->SpawnedCount(name), 0);
    }
    // The loop compares the pool only with FightEffectPreload, so it would still pass if both
    // changed together; this pins the number itself.
    EXPECT_EQ(FightEffectPreload("fx_ghost"), 10);
}

TEST(EffectCatalogue, SkillTemplatesCarryTheTagsTheSkillsTest) {
    EffectEngine fx;
    RegisterFightEffects(fx.engine());
    platform::SpawnPool& pool = FightEffectPool(fx.engine());
    const struct {
        std::string_view name;
        std::string_view tag;
    } cases[] = {{"fx_ki_blast", "KI_BLAST"}, {"fx_counter_ki", "KI_BLAST"}, {"fx_beam", "KI_BEAM"}};
    for (const auto& c : cases) {
        GameObject* object = pool.Spawn(c.name, {});
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_EQ(object->tag(), c.tag) << c.name;
    }
    // The fx_beam from the loop was never given back, so this is another instance, and the pieces
    // are looked for on it.
    GameObject* beam = pool.Spawn("fx_beam", {});
    for (std::string_view piece : {"startPoint", "midPoint", "endPoint"}) {
        EXPECT_NE(beam->FindChild(piece), nullptr) << piece;
    }
}

TEST(EffectCatalogue, DespawnedInstancesAreHandedOutAgainReset) {
    EffectEngine fx;
    RegisterFightEffects(fx.engine());
    platform::SpawnPool& pool = FightEffectPool(fx.engine());
    GameObject* first = pool.Spawn("fx_aura", {10.0f, 0.0f, 0.0f});
    auto* visual = first->GetComponent<EffectVisual>();
    fx.Steps(10);
    // The age must have moved on first, or the zero after the second spawn would prove nothing.
    EXPECT_GT(visual->Age(), 0.3f);
    pool.Despawn(first);
    EXPECT_FALSE(first->activeSelf());

    GameObject* again = pool.Spawn("fx_aura", {-10.0f, 0.0f, 0.0f});
    // The same pointer means `visual` still belongs to the object handed out, so its zero age is a
    // reset and not a new component's start.
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(visual->Age(), 0.0f);
    EXPECT_EQ(pool.InstanceCount("fx_aura"), FightEffectPreload("fx_aura"));
    // Past the preload the pool builds more and keeps them.
    for (int i = 0; i < 4; ++i) pool.Spawn("fx_aura", {});
    // `again` is still out, so the four spawns make 1 + 4 = 5 in use at once.
    EXPECT_EQ(pool.InstanceCount("fx_aura"), 5);
}

TEST(EffectCatalogue, RegisteringTwiceKeepsTheFirstTemplates) {
    EffectEngine fx;
    RegisterFightEffects(fx.engine());
    const int before = fx.engine().ObjectCount();
    RegisterFightEffects(fx.engine());
    // Preloaded copies are engine objects, so a second build would raise this count.
    EXPECT_EQ(fx.engine().ObjectCount(), before);
}

TEST(EffectCatalogue, DecoratorsReachEveryBuiltInstance) {
    EffectEngine fx;
    int decorated = 0;
    FightEffectDecorators decorators;
    decorators["fx_ki_blast"] = [&decorated](GameObject& object) {
        ++decorated;
        // The layer marks the object, so a spawned instance shows whether the decorator reached
        // it.
        object.SetLayer(9);
    };
    RegisterFightEffects(fx.engine(), decorators);
    EXPECT_EQ(decorated, FightEffectPreload("fx_ki_blast"));
    platform::SpawnPool& pool = FightEffectPool(fx.engine());
    // The `<=` spawns one more than the preload and gives none back, so the last instance has to
    // be built on demand and must be decorated too.
    for (int i = 0; i <= FightEffectPreload("fx_ki_blast"); ++i) {
        EXPECT_EQ(pool.Spawn("fx_ki_blast", {})->layer(), 9);
    }
    EXPECT_EQ(decorated, FightEffectPreload("fx_ki_blast") + 1);
}

TEST(EffectCatalogue, UnknownNamesAreReportedNotBuilt) {
    EffectEngine fx;
    // The capture has to be in place before registration, which is when the unknown decorator name
    // is reported.
    testing_support::LogCapture log;
    FightEffectDecorators decorators;
    decorators["fx_nonexistent"] = [](GameObject&) {};
    RegisterFightEffects(fx.engine(), decorators);
    EXPECT_TRUE(log.Contains("fx_nonexistent"));
    EXPECT_EQ(FightEffectFactory("fx_nonexistent"), nullptr);
    EXPECT_EQ(FightEffectPreload("fx_nonexistent"), 0);
}

}  // namespace
}  // namespace aura
