/*
 * Hands the state callbacks to the step logic inherited from AtkComboRun and keeps only the choice
 * of the next state here. That choice compares _runStateTime with the step's changeTime and
 * endTime, so combo and cancel input counts only between the two.
 */
#include "fighter/player_atk_combo_state.hpp"

#include <cstddef>

#include "fighter/player_control.hpp"

namespace aura {

void PlayerAtkComboState::LoadData() { LoadStep(_parent); }

void PlayerAtkComboState::EnterState() { EnterStep(_parent); }

void PlayerAtkComboState::ReloadState(const ReloadStateParam* reloadData) { TakeHitNews(reloadData); }

void PlayerAtkComboState::ExcuseState() { AdvanceStep(_parent); }

void PlayerAtkComboState::CheckNextState() {
    PlayerControl& p = _parent;
    const InputManager& in = p.inputCtr;
    if (_runStateTime > stateData.endTime) {
        p.ChangeState(in.HasMoveDirection() ? static_cast<BasicState*>(p.moveState.get()) : p.idleState.get());
        return;
    }
    if (_runStateTime <= stateData.changeTime) return;
    // With four steps, index 2 gives 3 < 4 and chains to slot 3, while index 3 gives 4 and falls
    // through to the cancels.
    if (comboIndex() + 1 < PlayerControl::kComboSteps) {
        if (in.attack) p.ChangeState(p.atkComboState[static_cast<std::size_t>(comboIndex() + 1)].get());
    } else if (in.blockHold) {
        p.ChangeState(p.blockState.get());
    } else if (in.charge) {
        p.ChangeState(p.chargeEnergyState.get());
    } else if (in.ki && p.normalMoveState->CanEnterState()) {
        p.ChangeState(p.normalMoveState.get());
    }
}

void PlayerAtkComboState::ExitState() { LeaveStep(_parent); }

}  // namespace aura
