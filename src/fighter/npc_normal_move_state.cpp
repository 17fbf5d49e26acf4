/*
 * Runs the shared blast steps for the computer's fighter, with AIControl deciding what follows
 * each blast.
 */
#include "fighter/npc_normal_move_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCNormalMoveState::LoadData() { LoadBlast(_parent); }

bool NPCNormalMoveState::CanEnterState() { return CanPayBlast(_parent); }

void NPCNormalMoveState::EnterState() { BeginBlast(_parent); }

void NPCNormalMoveState::ExcuseState() { AdvanceBlast(_parent); }

void NPCNormalMoveState::CheckNextState() {
    if (_runStateTime <= stateData.endTime) return;
    if (AIControl* ai = _parent.aiControl.Get()) ai->NormalMoveThinging();
}

void NPCNormalMoveState::ExitState() { SwitchHands(); }

void NPCNormalMoveState::ResetMove() {
    // ResetMove does not pass through ExitState, so it must switch hands itself or the same hand
    // would fire twice.
    SwitchHands();
    EnterState();
}

}  // namespace aura
