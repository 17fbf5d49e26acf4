/*
 * Starts and advances the shared knock-out sequence for the computer's fighter.
 */
#include "fighter/npc_dead_state.hpp"

#include "fighter/npc_control.hpp"

namespace aura {

void NPCDeadState::EnterState() { EnterKnockOut(_parent); }

void NPCDeadState::ExcuseState() { AdvanceKnockOut(_parent); }

}  // namespace aura
