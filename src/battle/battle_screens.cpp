/*
 * Ties the index of each screen around a fight to the function that builds it; the function itself
 * is handed over, so a change to a screen's layout belongs in its builder, not here.
 */
#include "battle/battle_screens.hpp"

#include "battle/pause_view_prefab.hpp"
#include "battle/prepare_fight_view_prefab.hpp"
#include "battle/reborn_prefab.hpp"
#include "battle/reward_view_prefab.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void RegisterBattleScreens(Engine& engine) {
    ViewManager::RegisterViewPrefab(engine, ViewIndex::PrepareFightView, BuildPrepareFightView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::PauseView, BuildPauseView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::Reborn, BuildRebornView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::RewardView, BuildRewardView);
}

}  // namespace aura
