/*
 * Wires the shared combo step into the computer's state callbacks and decides how the step ends.
 * The shared code runs the attack; CheckNextState watches its clock.
 */
#include "fighter/npc_atk_combo_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/npc_idle_state.hpp"

namespace aura {

void NPCAtkComboState::LoadData() { LoadStep(_parent); }

void NPCAtkComboState::EnterState() {
    isAiThinking = false;
    EnterStep(_parent);
}

void NPCAtkComboState::ReloadState(const ReloadStateParam* reloadData) { TakeHitNews(reloadData); }

void NPCAtkComboState::ExcuseState() { AdvanceStep(_parent); }

void NPCAtkComboState::CheckNextState() {
    // Tested first, so a frame that jumps past both times goes to idle without asking the
    // decision-maker.
    if (_runStateTime > stateData.endTime) {
        _parent.ChangeState(_parent.idleState.get());
        return;
    }
    if (isAiThinking || _runStateTime <= stateData.changeTime) return;
    isAiThinking = true;
    if (AIControl* ai = _parent.aiControl.Get()) ai->AtkComboThinking(comboIndex(), _isHitOP, _isHitBlock);
}

void NPCAtkComboState::ExitState() { LeaveStep(_parent); }

}  // namespace aura
