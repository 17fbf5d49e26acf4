#include "app/game_scenes.hpp"

#include <string>

#include "app/title_card_view.hpp"
#include "battle/battle_screens.hpp"
#include "battle/level_story_scene.hpp"

#include "core/boot_game_manager.hpp"
#include "core/global_gui.hpp"
#include "core/keep_across_scenes.hpp"
#include "core/load_battle.hpp"
#include "core/load_battle_prefab.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/scene_index.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "fighter/battle_scene.hpp"
#include "match/game_manager.hpp"
#include "match/global_data.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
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
// Loaded by name only: the story map's scene, after the game's four numbered ones.
constexpr int kLevelStoryScene = SceneIndex::Battle + 1;
// The pool every view is spawned from (ViewManager's contract) and the views' canvas, which draws above
// the fight HUD and the story panels and below the dialogs.
constexpr const char* kViewPoolName = "ViewManager";
constexpr const char* kViewsCanvasName = "MainCanvas";
constexpr int kViewsSortingOrder = 0;

BootSteps TheBootChain() {
    return {
        .initConfig = [](Callback done) { ConfigDataManager::I()->Init(std::move(done)); },
        .initData = [](Callback done) { DataManager::I()->Init(std::move(done)); },
        .initGame = [](Callback done) { GameManager::I()->Init(std::move(done)); },
    };
}

// The views and their pool outlive every scene: the screens around a fight open over the main scene
// and over the fight scene alike. Until the menus arrive the menu and the mode select are the title card.
// The views' canvas waits inactive until the first main scene wakes it, so the boot shows no view and
// the match flow's first switch there spawns the menu at once, with no empty view to walk out first.
void BuildViews(Engine& engine, GameObject* gui) {
    for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView}) {
        ViewManager::RegisterViewPrefab(engine, index, TitleCardViewPrefab());
    }
    RegisterBattleScreens(engine);
    if (platform::SpawnPool* pool = engine.Pools().Find(kViewPoolName)) pool->gameObject().AddComponent<GlobalData>();

    platform::RectTransform* root = UiNode(engine, kViewsCanvasName, gui);
    root->gameObject().SetActive(false);
    root->gameObject().AddComponent<platform::Canvas>()->sortingOrder = kViewsSortingOrder;
    platform::RectTransform* views = UiNode(engine, "Views", &root->gameObject());
    views->StretchToParent();
    views->gameObject().AddComponent<ViewManager>();
}

void WakeViews() {
    if (Transform* views = GlobalGUI::I()->transform().Find(kViewsCanvasName)) views->gameObject().SetActive(true);
}

void BuildBootScene(Engine& engine) {
    GameObject* gui = engine.CreateGameObject("GlobalGUI");
    GlobalGUI* globalGui = gui->AddComponent<GlobalGUI>();
    gui->AddComponent<KeepAcrossScenes>();
    globalGui->loadMainMenu = CreateLoadMainMenu(engine, gui);
    globalGui->loadUIView = CreateLoadUIView(engine, gui);
    globalGui->loadBattle = CreateLoadBattle(engine, gui);
    BuildViews(engine, gui);
    engine.CreateGameObject("BootGameManager")->AddComponent<BootGameManager>(TheBootChain());
}

void BuildMainScene(Engine& engine) {
    // The scene appears behind the finished loading panel, so the sound effects are made now, not at first use.
    SoundBank::I().Preload(false);
    AudioManager* audio = engine.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    audio->sounds = SoundBank::I().MenuSounds();
    audio->musics = SoundBank::I().Musics();
    WakeViews();
}

void BuildBattleScene(Engine& engine) { BattleScene::Build(engine); }

}  // namespace

void RegisterGameScenes(Engine& engine) {
    platform::SceneManager& scenes = engine.Scenes();
    scenes.Register(SceneIndex::BootScene, {"BootScene", BuildBootScene});
    scenes.Register(SceneIndex::EmptyScene, {"EmptyScene", [](Engine&) {}});
    scenes.Register(SceneIndex::MainScene, {"MainScene", BuildMainScene, kMainSceneMinimumLoad});
    scenes.Register(SceneIndex::Battle, {"Battle", BuildBattleScene});
    scenes.Register(kLevelStoryScene, {std::string(LevelStoryScene::kSceneName), LevelStoryScene::Build});
}

}  // namespace aura
