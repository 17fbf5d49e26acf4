/*
 * Connects the shared CounterRun steps to the computer's fighter and lets its AIControl choose
 * what follows.
 */
#include "fighter/npc_counter_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCCounterState::LoadData() { LoadCounter(_parent); }

void NPCCounterState::EnterState() { EnterStance(_parent); }

void NPCCounterState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    StrikeBack(_parent);
}

void NPCCounterState::ExcuseState() { AdvanceCounter(_parent); }

void NPCCounterState::CheckNextState() {
    AIControl* ai = _parent.aiControl.Get();
    if (!ai) return;
    // The counter-attack is tested first, so if both tests hold, a follow-up is chosen and the
    // task is not ended.
    if (CounterAttackOver()) {
        ai->CounterThinging();
    } else if (StanceOver()) {
        ai->EndCurrentTask();
    }
}

void NPCCounterState::ExitState() { LeaveStance(_parent); }

}  // namespace aura
