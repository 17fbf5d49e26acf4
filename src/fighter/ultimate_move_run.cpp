/*
 * Carries one ultimate move from payment to clean-up. LoadBeam must come first, since everything
 * after it reads stateData; BeginBeam then resets the run, and SpawnEffects compares the clock
 * that AdvanceClock moves on with each effect's time. Once the beam is out, superSkill is the
 * handle that PushBeam and the clash use, and TakeBeamNews turns its messages into state changes.
 * EndBeam hands back what was kept in the two spawn lists.
 */
#include "fighter/ultimate_move_run.hpp"

#include <initializer_list>

#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/camera_fx_handle.hpp"
#include "fighter/in_game_gui.hpp"

namespace aura {

namespace {

constexpr int kEffectLimit = 5;

}  // namespace

void UltimateMoveRun::LoadBeam(BaseCharacter& fighter) {
    stateData = fighter.currentPowerData().ultimateMoveData;
    for (const std::vector<ParticleEffect>* list : {&stateData.prepareFx, &stateData.auraFx}) {
        for (const ParticleEffect& fx : *list) PlayerMoveFx::Register(fighter, fx.fxTemplate, 1, kEffectLimit);
    }
    PlayerMoveFx::Register(fighter, stateData.projectile.fxTemplate, 1, 1);
}

bool UltimateMoveRun::CanPayBeam(const BaseCharacter& fighter) const { return fighter.KI() >= stateData.kiCost; }

void UltimateMoveRun::BeginBeam(BaseCharacter& fighter) {
    fighter.ForceFacingEnemy();
    // The cost is taken without a check here; CanPayBeam is the check, and KI equal to the cost is
    // enough.
    fighter.SetKI(fighter.KI() - stateData.kiCost);
    fighter.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
    fighter.PlayAnimation(AnimationIndex::ULTIMATE_SKILL);
    atkDirection = fighter.GetOpDirection();
    _runStateTime = 0.0f;
    spawnPrepareFxIndex = 0;
    spawnAuraFxIndex = 0;
    isSpawnProjectile = false;
    hitUltimateMove = false;
    superSkill = Ref<GameObject>();
}

void UltimateMoveRun::SpawnEffects(BaseCharacter& fighter) {
    SpawnDue(fighter, stateData.prepareFx, spawnPrepareFxIndex, prepareFxSpawn);
    SpawnDue(fighter, stateData.auraFx, spawnAuraFxIndex, auraFxSpawn);
    // The comparison is strict, so even a time of 0 waits until the clock has moved.
    if (!isSpawnProjectile && stateData.projectile.timeCreate < _runStateTime) LaunchBeam(fighter);
}

void UltimateMoveRun::PushBeam() {
    if (GameObject* beam = superSkill.Get(); beam && pushSkill) pushSkill(*beam, stateData.pushSpeed);
}

void UltimateMoveRun::AdvanceClock(const BaseCharacter& fighter) { _runStateTime += fighter.engine().Time().deltaTime; }

// The entries must be in rising order of timeCreate, because nextIndex is both the count spawned
// and the next entry to spawn. With times 0.1, 0.3 and 0.3, nextIndex 1 and the clock at 0.35, the
// last two spawn in one call and nextIndex becomes 3.
void UltimateMoveRun::SpawnDue(BaseCharacter& fighter, const std::vector<ParticleEffect>& entries,
                               std::size_t& nextIndex, std::vector<Ref<GameObject>>& kept) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ParticleEffect& fx = entries[i];
        if (!(fx.timeCreate < _runStateTime) || nextIndex > i) continue;
        GameObject* object = PlayerMoveFx::Spawn(fighter, fx, atkDirection);
        if (object && !fx.isAutoDestroy) kept.emplace_back(object);
        // Counts an entry even when Spawn gave no object, so it is not tried again.
        ++nextIndex;
    }
}

void UltimateMoveRun::LaunchBeam(BaseCharacter& fighter) {
    CameraFxHandle::I()->ShakeShort();
    fighter.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    GameObject* beam = PlayerMoveFx::Spawn(fighter, stateData.projectile, atkDirection);
    superSkill = Ref<GameObject>(beam);
    if (beam) {
        if (startSkill) startSkill(*beam, fighter);
        // Kept with the aura effects so that EndBeam returns the beam too; the charge-up effects
        // go back right now.
        if (!stateData.projectile.isAutoDestroy) auraFxSpawn.emplace_back(beam);
    }
    PlayerMoveFx::Remove(fighter, prepareFxSpawn);
    isSpawnProjectile = true;
}

bool UltimateMoveRun::TakeBeamNews(BaseCharacter& fighter, const ReloadStateParam* reloadData, BasicState& idle) {
    // A null or different parameter makes the cast null and counts as no news.
    const auto* news = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (!news) return false;
    if (news->isLosehitFight) {
        ShowPushButton(false);
        if (const HitData* lose = fighter.GetHitData(HitDataIndexName::ULTIMATE_MOVE_LOSE)) {
            fighter.OnGetHit(*lose, Vec3{});
        }
    } else if (news->isEndSkill) {
        fighter.ChangeState(&idle);
    } else if (news->isHitSuperSkill) {
        // Keeps BeamOver false, so endTime cannot end the move during the struggle; BeginBeam
        // clears it for the next one.
        hitUltimateMove = true;
        PlayerMoveFx::ShowBeamClash(fighter, superSkill.Get());
        return true;
    }
    return false;
}

void UltimateMoveRun::EndBeam(BaseCharacter& fighter) {
    fighter.canBeDashAtk = false;
    PlayerMoveFx::Remove(fighter, auraFxSpawn);
    // Needed for a move that ends before the launch, and for charge-up effects that were due after
    // it.
    PlayerMoveFx::Remove(fighter, prepareFxSpawn);
    superSkill = Ref<GameObject>();
}

void UltimateMoveRun::ShowPushButton(bool show) {
    const InGameGUI* gui = InGameGUI::instance->Get();
    if (GameObject* button = gui ? gui->pushBtn.Get() : nullptr) button->SetActive(show);
}

}  // namespace aura
