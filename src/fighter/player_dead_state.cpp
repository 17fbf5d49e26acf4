/*
 * Runs the inherited knock-out steps and adds no transition of its own.
 */
#include "fighter/player_dead_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerDeadState::EnterState() { EnterKnockOut(_parent); }

void PlayerDeadState::ExcuseState() { AdvanceKnockOut(_parent); }

}  // namespace aura
