/*
 * Carries one combo step from entry to exit. LoadStep must run before EnterStep, which takes its
 * starting speed and sound from the loaded record. AdvanceStep then spends that speed frame by
 * frame, while TakeHitNews sets the flags that end the lunge and decide whether LeaveStep restores
 * KI.
 */
#include "fighter/atk_combo_run.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/game_config.hpp"
#include "data/animation_index.hpp"
#include "fighter/base_character.hpp"
#include "fighter/fighter_move_controller_2d.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

namespace {

constexpr std::array<std::string_view, GameConfig::MAX_ATK_COMBO> kStepAnimations{
    AnimationIndex::ATK_COMBO_0, AnimationIndex::ATK_COMBO_1, AnimationIndex::ATK_COMBO_2,
    AnimationIndex::ATK_COMBO_3};

}  // namespace

void AtkComboRun::LoadStep(const BaseCharacter& fighter) {
    const std::vector<AtkStateData>& steps = fighter.currentPowerData().atkData;
    const auto index = static_cast<std::size_t>(_comboIndex);
    // With three records, index 3 yields a default record instead of reading past the end.
    stateData = index < steps.size() ? steps[index] : AtkStateData{};
}

void AtkComboRun::EnterStep(BaseCharacter& fighter) {
    _runStateTime = 0.0f;
    _atkSpeed = stateData.spdMax;
    // Sampled once, so the lunge keeps its line even if the opponent moves.
    _atkDirection = fighter.GetAtkDirection().xy();
    _isHitOP = false;
    _isHitBlock = false;
    fighter.PlayAnimation(kStepAnimations.at(static_cast<std::size_t>(_comboIndex)));
    fighter.UpdateFacingEnemy();
    PlayerMoveFx::RunTrail(fighter);
    fighter.PlaySound(stateData.atkSound);
}

void AtkComboRun::TakeHitNews(const ReloadStateParam* reloadData) {
    // A null message also casts to null, leaving both flags unchanged.
    const auto* hit = dynamic_cast<const AtkReloadParam*>(reloadData);
    if (!hit) return;
    _isHitOP = hit->isHitOP;
    _isHitBlock = hit->isHitBlock;
}

void AtkComboRun::AdvanceStep(BaseCharacter& fighter) {
    const float dt = fighter.engine().Time().deltaTime;
    // A landed or blocked hit stops the lunge at once, so the fighter does not push through the opponent.
    if (!_isHitOP && !_isHitBlock && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = fighter.moveHandler.Get()) mover->moveATK(_atkDirection * (_atkSpeed * dt));
        if (_atkSpeed <= 0.0f) {
            _atkSpeed = 0.0f;
        } else {
            _atkSpeed -= stateData.friction * dt;
        }
    } else {
        // Repeats every frame once the lunge is over.
        PlayerMoveFx::StopTrail(fighter);
    }
    // Counted after the test: with moveTime 0.1 and frames of 0.04, the lunge moves at 0, 0.04 and
    // 0.08.
    _runStateTime += dt;
}

void AtkComboRun::LeaveStep(BaseCharacter& fighter) {
    if (_isHitOP && fighter.KI() < fighter.currentPowerData().maxKI) fighter.RecoveryKI();
    PlayerMoveFx::StopTrail(fighter);
}

}  // namespace aura
