#include "fighter/in_game_manager.hpp"

namespace aura {

void InGameManager::Awake() {
    if (!instance->Get()) instance = Ref<InGameManager>(this);
}

void InGameManager::BattleEnd(bool isWin) { endedWithWin = isWin; }

}  // namespace aura
