/*
 * Looks up the child objects and components a fighter is built from, stores them on the fighter,
 * and later brings them in step with the current power level. Assemble comes first, because the
 * other calls reach the spawner, the sound handle and the animator through the references it
 * stores. RaiseLevel touches only the level index and the skin; sounds and hit effects have their
 * own calls, which read whichever level is current at that moment.
 */
#include "fighter/fighter_parts.hpp"

#include <string>

#include "fighter/base_character.hpp"
#include "fighter/fighter_effect_spam.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/rig_animator.hpp"
#include "platform/system/log.hpp"
#include "ui/audio_handle.hpp"

namespace aura {

namespace {

constexpr int kHitEffectPreload = 1;
constexpr int kHitEffectLimit = 10;

float SignOf(float v) {
    // Zero counts as positive, so only a negative scale mirrors an axis.
    return v < 0.0f ? -FighterParts::RESKIN_CONFIG_BODY_SCALE : FighterParts::RESKIN_CONFIG_BODY_SCALE;
}

/// The handle may be destroyed before the spawner; the checked reference keeps a late call silent.
FighterEffectSpam::SoundCall ThroughHandle(AudioHandle* handle, void (AudioHandle::*call)(SoundIndex)) {
    return [sounds = Ref<AudioHandle>(handle), call](SoundIndex index) {
        if (AudioHandle* target = sounds.Get()) (target->*call)(index);
    };
}

void LinkBody(BaseCharacter& fighter, GameObject& body) {
    fighter.bodyTrans = &body.transform();
    GameObject* anchor = fighter.engine().CreateGameObject("SpawnAnchor", &body);
    anchor->transform().localPosition = {};
    anchor->transform().localScale = {1.0f, 1.0f, 1.0f};
    fighter.tmpTrans = &anchor->transform();
    if (GameObject* sprite = body.FindChild("SPRITE")) {
        sprite->transform().localScale = FighterParts::RESKIN_CONFIG_SPRITE_SCALE;
    }
    // Only the signs of x and y survive: a template scale of (-3, 2, 1) becomes (-1, 1, 1).
    const Vec3 s = fighter.bodyTrans->localScale;
    fighter.bodyTrans->localScale = {SignOf(s.x), SignOf(s.y), s.z};
}

}  // namespace

void FighterParts::Assemble(BaseCharacter& fighter) {
    fighter._trans = &fighter.transform();
    if (GameObject* body = fighter.gameObject().FindChild("BODY")) {
        LinkBody(fighter, *body);
    } else {
        platform::Log::Error("Fighter '" + fighter.gameObject().name() + "' has no child \"BODY\"");
    }
    AudioHandle* sounds = fighter.GetComponent<AudioHandle>();
    fighter.audioHandle = sounds;
    // The current level's data is asked for only when the level list has entries.
    if (sounds && !fighter.levelPowerInfo.empty()) sounds->InitAudio(fighter.currentPowerData().soundData);
    FighterEffectSpam* spam = fighter.GetComponent<FighterEffectSpam>();
    fighter.effectSpam = spam;
    if (spam) {
        // Both calls are set before Init, so the spawner already has them when it starts, and
        // after the handle lookup, because they capture its result.
        spam->playSound = ThroughHandle(sounds, &AudioHandle::PlaySound);
        spam->fadeOutSound = ThroughHandle(sounds, &AudioHandle::StopSoundSmooth);
        spam->Init();
    }
    fighter.ghostEffect = fighter.gameObject().GetComponentInChildren<GhostEffect>(true);
    fighter.animator = fighter.GetComponent<RigAnimator>();
    fighter.moveHandler = fighter.GetComponent<FighterMoveController2D>();
}

bool FighterParts::RaiseLevel(BaseCharacter& fighter) {
    const int levels = static_cast<int>(fighter.levelPowerInfo.size());
    // Raised first and put back if it ran past the end: with three levels, 2 becomes 3, returns to
    // 2, and the call reports false.
    fighter.currentPowerLevel += 1;
    if (fighter.currentPowerLevel >= levels) {
        fighter.currentPowerLevel = levels - 1;
        return false;
    }
    const CharacterInfo& level = fighter.currentPowerData();
    // Compared after the index has moved, so an unchanged controller leaves the rig alone.
    if (level.animatorController != fighter.previousPowerData().animatorController) {
        if (RigAnimator* rig = fighter.animator.Get()) rig->ChangeSkin(level.animatorController);
    }
    return true;
}

void FighterParts::RegisterHitEffects(BaseCharacter& fighter) {
    FighterEffectSpam* spam = fighter.effectSpam.Get();
    if (!spam || fighter.levelPowerInfo.empty()) return;
    for (const HitData& hit : fighter.currentPowerData().hitDataList) {
        // A hit may name no effect; such entries never reach the pool.
        if (!hit.hitFx.empty()) spam->AddNewTemplate(hit.hitFx, kHitEffectPreload, kHitEffectLimit);
    }
}

void FighterParts::LoadLevelSounds(BaseCharacter& fighter) {
    if (AudioHandle* sounds = fighter.audioHandle.Get(); sounds && !fighter.levelPowerInfo.empty()) {
        sounds->LoadAudio(fighter.currentPowerData().soundData);
    }
}

void FighterParts::PauseChargeLoop(BaseCharacter& fighter) {
    if (AudioHandle* sounds = fighter.audioHandle.Get()) sounds->PauseSound(SoundIndex::KI_CHARGE_LOOP);
}

void FighterParts::ResumeChargeLoop(BaseCharacter& fighter) {
    if (AudioHandle* sounds = fighter.audioHandle.Get()) sounds->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
}

}  // namespace aura
