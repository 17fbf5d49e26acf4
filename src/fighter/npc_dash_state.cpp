/*
 * Runs the shared DashRun steps on the computer's fighter and leaves the follow-up to AIControl.
 */
#include "fighter/npc_dash_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCDashState::LoadData() { LoadDash(_parent); }

bool NPCDashState::CanEnterState() { return DashAllowed(_parent); }

void NPCDashState::EnterState() { StartDash(_parent); }

void NPCDashState::ResetDash() { StartDash(_parent); }

void NPCDashState::ExcuseState() { AdvanceDash(_parent); }

void NPCDashState::CheckNextState() {
    AIControl* ai = _parent.aiControl.Get();
    if (!ai) return;
    // The later limit comes first: with changeTime 0.3 and endTime 0.5, 0.4 asks for a follow-up
    // and 0.6 ends the task.
    if (_runStateTime > stateData.endTime) {
        ai->EndCurrentTask();
    } else if (_runStateTime > stateData.changeTime) {
        ai->DashAtkThinging();
    }
}

}  // namespace aura
