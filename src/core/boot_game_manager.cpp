#include "core/boot_game_manager.hpp"

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"

namespace aura {

void BootGameManager::Start() {
    engine().SetTargetFrameRate(kTargetFrameRate);
    // The chain's tween set-up (no recycling, safe mode, errors-only logging) is how the engine's tween
    // manager always runs: ended tweens are never reused, dead targets drop their tweens silently.
    // Each hand-over runs once even if a loader calls back twice, and not at all once this component is gone.
    if (steps_.initConfig) steps_.initConfig(Once([self = Ref<BootGameManager>(this)] {
        if (self) self->EndInitConfig();
    }));
}

void BootGameManager::EndInitConfig() {
    if (steps_.initData) steps_.initData(Once([self = Ref<BootGameManager>(this)] {
        if (self) self->OnInitDataDone();
    }));
}

void BootGameManager::OnInitDataDone() {
    if (steps_.initGame) steps_.initGame(Once([self = Ref<BootGameManager>(this)] {
        if (self) self->OnGameDataDone();
    }));
}

void BootGameManager::OnGameDataDone() { StartCoroutine(InitGame()); }

Routine BootGameManager::InitGame() {
    co_await WaitForSeconds(kPauseBeforeMenu);
    if (GlobalGUI* gui = GlobalGUI::I(); gui && gui->loadMainMenu) {
        gui->loadMainMenu->ShowBackground(SceneIndex::MainScene);
    }
}

}  // namespace aura
