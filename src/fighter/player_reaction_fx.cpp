/*
 * Plays the ground-smash feedback and serves effects from the fight's shared pool. Spawn goes
 * through Preload first, so a template is registered on first use even if nothing preloaded it.
 */
#include "fighter/player_reaction_fx.hpp"

#include <string>

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/effect_pool.hpp"
#include "fighter/fight_effects.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "platform/system/log.hpp"

namespace aura {

void PlayerReactionFx::SmashOnGround(BaseCharacter& fighter) {
    fighter.PlayAnimation(AnimationIndex::DEAD);
    if (FighterEffectSpam* spam = fighter.GetComponent<FighterEffectSpam>()) spam->SpawnGroundSmashFX();
    fighter.UpdateFacingEnemy();
    fighter.PlaySound(SoundIndex::GROUND_SMASH);
}

void PlayerReactionFx::Preload(Engine& engine, std::string_view name, int preload) {
    if (name.empty()) return;
    platform::SpawnPool& pool = FightEffectPool(engine);
    // The first registration stands: a later call with a larger `preload` adds no copies.
    if (pool.HasTemplate(name)) return;
    platform::PrefabFactory factory = FightEffectFactory(name);
    if (!factory) {
        platform::Log::Error("Fight effects: no effect template '" + std::string(name) + "'");
        return;
    }
    pool.RegisterTemplate(std::string(name), std::move(factory), preload);
}

GameObject* PlayerReactionFx::Spawn(Engine& engine, std::string_view name, Vec3 position, float rotation) {
    if (name.empty()) return nullptr;
    Preload(engine, name, 0);
    platform::SpawnPool& pool = FightEffectPool(engine);
    // Asked again because Preload returns nothing: an unknown name leaves no template behind, and
    // the caller gets null.
    return pool.HasTemplate(name) ? pool.Spawn(name, position, rotation) : nullptr;
}

}  // namespace aura
