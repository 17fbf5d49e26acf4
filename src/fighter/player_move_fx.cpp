#include "fighter/player_move_fx.hpp"

#include <cmath>
#include <numbers>

#include "fighter/base_character.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/ghost_effect.hpp"

namespace aura {

void PlayerMoveFx::Register(BaseCharacter& fighter, std::string_view name, int preload, int limit) {
    if (name.empty()) return;
    if (FighterEffectSpam* spam = fighter.GetComponent<FighterEffectSpam>()) spam->AddNewTemplate(name, preload, limit);
}

GameObject* PlayerMoveFx::Spawn(BaseCharacter& fighter, const EffectSpawn& spawn, Vec3 direction) {
    FighterEffectSpam* spam = fighter.GetComponent<FighterEffectSpam>();
    if (!spam) return nullptr;
    GameObject* object = spam->SpawnTemplate(spawn.fxTemplate);
    if (!object) return nullptr;
    object->transform().SetPosition(fighter.CalculatorSpawnPosition(spawn.offset));
    object->transform().SetRotation(std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
    return object;
}

void PlayerMoveFx::Remove(BaseCharacter& fighter, std::vector<Ref<GameObject>>& list) {
    if (FighterEffectSpam* spam = fighter.GetComponent<FighterEffectSpam>()) {
        spam->DespawnInstances(list);
    } else {
        list.clear();
    }
}

void PlayerMoveFx::RunTrail(BaseCharacter& fighter) {
    if (GhostEffect* ghost = fighter.GetComponent<GhostEffect>()) ghost->RunGhostFx(fighter.currentPowerData().ghostColor);
}

void PlayerMoveFx::StopTrail(BaseCharacter& fighter) {
    if (GhostEffect* ghost = fighter.GetComponent<GhostEffect>()) ghost->StopGhostFx();
}

}  // namespace aura
