#pragma once
// What both fighters do alike with the parts their template carries: find them, wire the effect
// spawner's sounds to the fighter's sound handle, start the spawner and the handle, and keep the handle
// and the effect pool in step with the power level.
#include <cstddef>

#include "core/engine_names.hpp"

namespace aura {

class BaseCharacter;

/// Stateless; every call works on the fighter passed in and skips a part the template lacks.
class FighterParts {
public:
    /// The body holder's fixed scale, which the rig undoes.
    static constexpr Vec3 RESKIN_CONFIG_SPRITE_SCALE{15.0f, 15.0f, 1.0f};
    /// Size of the body's mirror, kept per axis while only the signs are taken from the template.
    static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;

    /// The fighter's half of making itself, after `levelPowerInfo` is set and the object is named (the
    /// sound holders are named after it): `_trans`, `bodyTrans` ("BODY"), `tmpTrans` (a new empty child
    /// of the body), `effectSpam` (its sound calls reach the sound handle; then Init), `audioHandle`
    /// (InitAudio with the current level's sounds), `ghostEffect` (found at or below the root),
    /// `animator`, `moveHandler`; the "SPRITE" holder's scale and the body's mirror signs. Without a
    /// "BODY" child it logs and links only what it can.
    static void Assemble(BaseCharacter& fighter);
    /// The common start of a power-up: the level index one up, clamped at the top, and the skin changed
    /// when the new level names another. False (nothing changed) at the top level.
    static bool RaiseLevel(BaseCharacter& fighter);
    /// Registers every impact effect of the current level's hits with the effect pool (1 copy ready).
    static void RegisterHitEffects(BaseCharacter& fighter);
    /// A fighter's LoadStateData, the same for both: each state reads the current level's data (idle,
    /// move, the combo steps, dash, super move, counter, normal move, ultimate, in this order), then the
    /// level's impact effects are registered. `Fighter` holds those states as the two fighters do.
    template <typename Fighter>
    static void LoadStateData(Fighter& fighter) {
        fighter.idleState->LoadData();
        fighter.moveState->LoadData();
        for (int i = 0; i < Fighter::kComboSteps; ++i) fighter.atkComboState[static_cast<std::size_t>(i)]->LoadData();
        fighter.dashState->LoadData();
        fighter.superMoveState->LoadData();
        fighter.counterState->LoadData();
        fighter.normalMoveState->LoadData();
        fighter.ultimateMoveState->LoadData();
        RegisterHitEffects(fighter);
    }
    /// On a power-level change: the sound handle takes the new level's sounds on the same sources.
    static void LoadLevelSounds(BaseCharacter& fighter);
    /// The fight pausing and resuming: the looping KI-charge sound (the handle holds and resumes all).
    static void PauseChargeLoop(BaseCharacter& fighter);
    static void ResumeChargeLoop(BaseCharacter& fighter);
};

}  // namespace aura
