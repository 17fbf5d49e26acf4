/*
 * Runs the shared strong dash for the computer's fighter; whether it connected decides between a
 * follow-up and the end of the task.
 */
#include "fighter/npc_super_move_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_move_fx.hpp"

namespace aura {

void NPCSuperMoveState::LoadData() { LoadDash(_parent); }

void NPCSuperMoveState::EnterState() { BeginDash(_parent); }

void NPCSuperMoveState::ReloadState(const ReloadStateParam* reloadData) {
    (void)reloadData;
    Connect(_parent);
}

void NPCSuperMoveState::ExcuseState() { AdvanceDash(_parent); }

void NPCSuperMoveState::CheckNextState() {
    if (!DashOver()) return;
    AIControl* ai = _parent.aiControl.Get();
    if (!ai) return;
    if (_isHitOP) {
        ai->StrongAtkThinging();
    } else {
        ai->EndCurrentTask();
    }
}

// Done on exit rather than at the dash's end, so a dash cut short by another state also loses its
// trail.
void NPCSuperMoveState::ExitState() { PlayerMoveFx::StopTrail(_parent); }

}  // namespace aura
