#include "core/boot_game_manager.hpp"

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"

namespace aura {

void BootGameManager::Start() {
    engine().SetTargetFrameRate(kTargetFrameRate);
    // The chain's tween set-up (no recycling, safe mode, errors-only logging) is how the engine's tween
    // manager always runs: ended tweens are never reused, dead targets drop their tweens silently.
    // A loader may call back after this component is gone (the boot scene replaced); then nothing runs.
    if (steps_.initConfig) steps_.initConfig([self = Ref<BootGameManager>(this)] {
        if (self) self->EndInitConfig();
    });
}

void BootGameManager::EndInitConfig() {
    if (steps_.initData) steps_.initData([self = Ref<BootGameManager>(this)] {
        if (self) self->OnInitDataDone();
    });
}

void BootGameManager::OnInitDataDone() {
    if (steps_.initGame) steps_.initGame([self = Ref<BootGameManager>(this)] {
        if (self) self->OnGameDataDone();
    });
}

void BootGameManager::OnGameDataDone() { StartCoroutine(InitGame()); }

Routine BootGameManager::InitGame() {
    co_await WaitForSeconds(kPauseBeforeMenu);
    if (GlobalGUI* gui = GlobalGUI::I(); gui && gui->loadMainMenu) {
        gui->loadMainMenu->ShowBackground(SceneIndex::MainScene);
    }
}

}  // namespace aura
