/*
 * Reports the player's defeat through the optional callback, then runs the shared victory
 * sequence.
 */
#include "fighter/npc_win_state.hpp"

#include "fighter/npc_control.hpp"

namespace aura {

void NPCWinState::EnterState() {
    if (_parent.fightEntry.setPlayerWin) _parent.fightEntry.setPlayerWin(false);
    EnterVictory(_parent);
}

void NPCWinState::ExcuseState() { AdvanceVictory(_parent); }

}  // namespace aura
