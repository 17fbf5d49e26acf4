#include "fighter/player_atk_combo_state.hpp"

#include <array>
#include <cstddef>

#include "data/animation_index.hpp"
#include "fighter/ghost_effect.hpp"
#include "fighter/player_control.hpp"

namespace aura {

namespace {

constexpr std::array<std::string_view, PlayerControl::kComboSteps> kStepAnimations{
    AnimationIndex::ATK_COMBO_0, AnimationIndex::ATK_COMBO_1, AnimationIndex::ATK_COMBO_2,
    AnimationIndex::ATK_COMBO_3};

}  // namespace

void PlayerAtkComboState::LoadData() {
    const std::vector<AtkStateData>& steps = _parent.currentPowerData().atkData;
    const auto index = static_cast<std::size_t>(_comboIndex);
    stateData = index < steps.size() ? steps[index] : AtkStateData{};
}

void PlayerAtkComboState::EnterState() {
    _runStateTime = 0.0f;
    _atkSpeed = stateData.spdMax;
    _atkDirection = _parent.GetAtkDirection().xy();
    _isHitOP = false;
    _isHitBlock = false;
    _parent.PlayAnimation(kStepAnimations.at(static_cast<std::size_t>(_comboIndex)));
    _parent.UpdateFacingEnemy();
    if (GhostEffect* ghost = _parent.GetComponent<GhostEffect>()) ghost->RunGhostFx(_parent.currentPowerData().ghostColor);
    _parent.PlaySound(stateData.atkSound);
}

void PlayerAtkComboState::ReloadState(const ReloadStateParam* reloadData) {
    const auto* hit = dynamic_cast<const AtkReloadParam*>(reloadData);
    if (!hit) return;
    _isHitOP = hit->isHitOP;
    _isHitBlock = hit->isHitBlock;
}

void PlayerAtkComboState::ExcuseState() {
    const float dt = _parent.engine().Time().deltaTime;
    // A landed or blocked hit stops the lunge at once, so the fighter does not push through the opponent.
    if (!_isHitOP && !_isHitBlock && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* mover = _parent.moveHandler.Get()) mover->moveATK(_atkDirection * (_atkSpeed * dt));
        if (_atkSpeed <= 0.0f) {
            _atkSpeed = 0.0f;
        } else {
            _atkSpeed -= stateData.friction * dt;
        }
    } else {
        StopTrail();
    }
    _runStateTime += dt;
}

void PlayerAtkComboState::CheckNextState() {
    PlayerControl& p = _parent;
    const InputManager& in = p.inputCtr;
    if (_runStateTime > stateData.endTime) {
        p.ChangeState(in.HasMoveDirection() ? static_cast<BasicState*>(p.moveState.get()) : p.idleState.get());
        return;
    }
    if (_runStateTime <= stateData.changeTime) return;
    if (_comboIndex + 1 < PlayerControl::kComboSteps) {
        if (in.attack) p.ChangeState(p.atkComboState[static_cast<std::size_t>(_comboIndex + 1)].get());
    } else if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.ki && p.normalMoveState->CanEnterState()) {
        p.ChangeState(p.normalMoveState.get());
    }
}

void PlayerAtkComboState::ExitState() {
    if (_isHitOP && _parent.KI() < _parent.currentPowerData().maxKI) _parent.RecoveryKI();
    StopTrail();
}

void PlayerAtkComboState::StopTrail() {
    if (GhostEffect* ghost = _parent.GetComponent<GhostEffect>()) ghost->StopGhostFx();
}

}  // namespace aura
