#include "app/game_scenes.hpp"

#include "app/title_card_view.hpp"

#include "core/boot_game_manager.hpp"
#include "core/global_gui.hpp"
#include "core/keep_across_scenes.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/scene_index.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/sound_bank.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The main scene's asynchronous load lasts at least this long, so the boot's loading read-out counts up
// where a player can read it instead of flashing past.
constexpr double kMainSceneMinimumLoad = 2.4;

BootSteps TheBootChain() {
    return {
        .initConfig = [](Callback done) { ConfigDataManager::I()->Init(std::move(done)); },
        .initData = [](Callback done) { DataManager::I()->Init(std::move(done)); },
        .initGame = [](Callback done) { GameManager::I()->Init(std::move(done)); },
    };
}

void BuildBootScene(Engine& engine) {
    GameObject* gui = engine.CreateGameObject("GlobalGUI");
    GlobalGUI* globalGui = gui->AddComponent<GlobalGUI>();
    gui->AddComponent<KeepAcrossScenes>();
    globalGui->loadMainMenu = CreateLoadMainMenu(engine, gui);
    globalGui->loadUIView = CreateLoadUIView(engine, gui);
    engine.CreateGameObject("BootGameManager")->AddComponent<BootGameManager>(TheBootChain());
}

// Until the menus arrive every view the match flow opens in the main scene is the title card.
void BuildMainScene(Engine& engine) {
    // The scene appears behind the finished loading panel, so the sound effects are made now, not at first use.
    SoundBank::I().Preload(false);
    AudioManager* audio = engine.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    audio->sounds = SoundBank::I().MenuSounds();
    audio->musics = SoundBank::I().Musics();

    platform::RectTransform* root = UiNode(engine, "MainCanvas", nullptr);
    root->gameObject().AddComponent<platform::Canvas>();
    platform::RectTransform* views = UiNode(engine, "Views", &root->gameObject());
    views->StretchToParent();
    views->gameObject().AddComponent<ViewManager>();
    for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView, ViewIndex::PrepareFightView}) {
        ViewManager::RegisterViewPrefab(engine, index, TitleCardViewPrefab());
    }
}

void BuildBattleScene(Engine& engine) {
    auto* camera = engine.CreateGameObject("Main Camera")->AddComponent<platform::Camera>();
    camera->background = Color::Hex(0x101018);
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
    platform::SceneManager& scenes = engine.Scenes();
    scenes.Register(SceneIndex::BootScene, {"BootScene", BuildBootScene});
    scenes.Register(SceneIndex::EmptyScene, {"EmptyScene", [](Engine&) {}});
    scenes.Register(SceneIndex::MainScene, {"MainScene", BuildMainScene, kMainSceneMinimumLoad});
    scenes.Register(SceneIndex::Battle, {"Battle", BuildBattleScene});
}

}  // namespace aura
