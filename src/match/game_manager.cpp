#include "match/game_manager.hpp"

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "platform/scene/scene_manager.hpp"

namespace aura {

void GameManager::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    sceneLoadedToken_ = engine().Scenes().sceneLoaded.Add([this](int index) { OnSceneLoaded(index); });
}

void GameManager::OnDestroy() { engine().Scenes().sceneLoaded.Remove(sceneLoadedToken_); }

void GameManager::Init(Callback callback) {
    defaultView_ = "MenuView";
    if (callback) callback();
}

void GameManager::OnSceneLoaded(int buildIndex) {
    if (buildIndex != SceneIndex::MainScene) return;
    if (GlobalGUI* gui = GlobalGUI::I(); gui && gui->loadMainMenu) gui->loadMainMenu->HideBackground();
}

}  // namespace aura
