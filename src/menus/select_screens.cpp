/*
 * Ties each of the two fighter selection views to the function that builds it, for the view
 * manager's use.
 */
#include "menus/select_screens.hpp"

#include "menus/arcade_view_prefab.hpp"
#include "menus/versus_view_prefab.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void RegisterSelectScreens(Engine& engine) {
    ViewManager::RegisterViewPrefab(engine, ViewIndex::ArcadeView, BuildArcadeView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::VersusView, BuildVersusView);
}

}  // namespace aura
