/*
 * Plays the idle animation, turns the fighter toward its opponent each frame and asks AIControl
 * for the next action.
 */
#include "fighter/npc_idle_state.hpp"

#include "data/animation_index.hpp"
#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"

namespace aura {

void NPCIdleState::EnterState() { _parent.PlayAnimation(AnimationIndex::IDLE); }

void NPCIdleState::ExcuseState() { _parent.UpdateFacingEnemy(); }

void NPCIdleState::CheckNextState() {
    if (AIControl* ai = _parent.aiControl.Get()) ai->IdleStateThinking();
}

}  // namespace aura
