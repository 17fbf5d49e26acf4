/*
 * Flies the fighter along moveDirection each frame, then lets AIControl decide whether to go on.
 */
#include "fighter/npc_move_state.hpp"

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCMoveState::LoadData() { LoadMove(_parent); }

void NPCMoveState::EnterState() {}

void NPCMoveState::ExcuseState() { Fly(_parent, moveDirection); }

void NPCMoveState::CheckNextState() {
    if (AIControl* ai = _parent.aiControl.Get()) ai->MoveStateThinking();
}

}  // namespace aura
