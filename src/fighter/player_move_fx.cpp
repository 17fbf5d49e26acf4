/*
 * Gives the fighters' moves one place to show and remove their effects. Pooled effects go through
 * the fighter's FighterEffectSpam: Register adds the template, Spawn takes an instance and places
 * it, and Remove hands a list of them back. The afterimages use the fighter's GhostEffect and the
 * current level's ghostColor.
 */
#include "fighter/player_move_fx.hpp"

#include <cmath>
#include <numbers>

#include "fighter/base_character.hpp"
#include "fighter/beam_clash_fx.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/ultimate_move_run.hpp"

namespace aura {

namespace {

/// The trail the fighter linked when it assembled itself; before that, the one among its children.
GhostEffect* TrailOf(BaseCharacter& fighter) {
    // The link is tried first, so the search through the children runs only without one.
    if (GhostEffect* linked = fighter.ghostEffect.Get()) return linked;
    return fighter.GetComponentInChildren<GhostEffect>();
}

}  // namespace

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
    // Only the angle counts, not the length: (0, 1) gives 90 degrees and (-5, 0) gives 180.
    object->transform().SetRotation(std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>);
    return object;
}

void PlayerMoveFx::Remove(BaseCharacter& fighter, std::vector<Ref<GameObject>>& list) {
    if (FighterEffectSpam* spam = fighter.GetComponent<FighterEffectSpam>()) {
        spam->DespawnInstances(list);
    } else {
        // The list ends up empty here too, so no old references stay behind.
        list.clear();
    }
}

void PlayerMoveFx::RunTrail(BaseCharacter& fighter) {
    if (GhostEffect* ghost = TrailOf(fighter)) ghost->RunGhostFx(fighter.currentPowerData().ghostColor);
}

void PlayerMoveFx::StopTrail(BaseCharacter& fighter) {
    if (GhostEffect* ghost = TrailOf(fighter)) ghost->StopGhostFx();
}

void PlayerMoveFx::ShowBeamClash(BaseCharacter& fighter, GameObject* beam) {
    const BaseCharacter* op = fighter._oppenent.Get();
    // Null unless the opponent's current state is an UltimateMoveRun; its superSkill may still be
    // empty, which also means no flare.
    const auto* opBeam = op ? dynamic_cast<const UltimateMoveRun*>(op->currentState) : nullptr;
    GameObject* other = opBeam ? opBeam->superSkill.Get() : nullptr;
    if (beam && other) BeamClashFx::Meet(*beam, *other);
}

void PlayerMoveFx::LeaveAfterImage(BaseCharacter& fighter) {
    if (GhostEffect* ghost = TrailOf(fighter)) ghost->LeaveImage(fighter.currentPowerData().ghostColor);
}

}  // namespace aura
