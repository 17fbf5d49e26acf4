#include "fighter/in_game_gui.hpp"

namespace aura {

void InGameGUI::Awake() {
    if (!instance->Get()) instance = Ref<InGameGUI>(this);
}

void InGameGUI::ActEndFight(bool isPlayerWin) {
    startShowDeadOne = false;
    endedWithPlayerWin = isPlayerWin;
}

void InGameGUI::ActShowNewEnemy() { ++newEnemyShown; }

}  // namespace aura
