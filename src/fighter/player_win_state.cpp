/*
 * Records the win and the remaining HP, passes each to its fight-entry callback if that is set,
 * then runs the victory pose.
 */
#include "fighter/player_win_state.hpp"

#include "fighter/player_control.hpp"

namespace aura {

void PlayerWinState::EnterState() {
    isWin = true;
    currentHP = _parent.HP();
    if (_parent.fightEntry.setPlayerWin) _parent.fightEntry.setPlayerWin(true);
    if (_parent.fightEntry.setCurrentHP) _parent.fightEntry.setCurrentHP(currentHP);
    EnterVictory(_parent);
}

void PlayerWinState::ExcuseState() { AdvanceVictory(_parent); }

}  // namespace aura
