#include "app/game_scenes.hpp"

#include <string>

#include "battle/battle_screens.hpp"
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
#include "economy/daily_screens.hpp"
#include "economy/gift_screens.hpp"
#include "economy/shop_screens.hpp"
#include "economy/spin_screens.hpp"
#include "fighter/battle_scene.hpp"
#include "match/game_manager.hpp"
#include "match/global_data.hpp"
#include "menus/menu_screens.hpp"
#include "menus/select_screens.hpp"
#include "menus/story_screens.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/sound_bank.hpp"
#include "ui/view_counters.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The main scene's asynchronous load lasts at least this long, so the boot's loading read-out counts up
// where a player can read it instead of flashing past.
constexpr double kMainSceneMinimumLoad = 2.4;
// The pools every view and every dialog is spawned from (the managers' contracts), and the views'
// canvas, which draws above the fight HUD and the story panels and below the dialogs.
constexpr const char* kViewPoolName = "ViewManager";
constexpr const char* kDialogPoolName = "DialogManager";
constexpr const char* kViewsCanvasName = "MainCanvas";
constexpr int kViewsSortingOrder = 0;

BootSteps TheBootChain() {
    return {
        .initConfig = [](Callback done) { ConfigDataManager::I()->Init(std::move(done)); },
        .initData = [](Callback done) { DataManager::I()->Init(std::move(done)); },
        .initGame = [](Callback done) { GameManager::I()->Init(std::move(done)); },
    };
}

// The views, the dialogs and their pools outlive every scene: the screens around a fight open over the
// main scene and over the fight scene alike, and a dialog opened from the pause screen is the same one
// the menus open. The views' canvas waits inactive until the first main scene wakes it, so the boot shows
// no view and the match flow's first switch there spawns the menu at once, with no empty view to walk
// out first.
void BuildViews(Engine& engine, GameObject* gui) {
    RegisterMenuScreens(engine);
    RegisterSelectScreens(engine);
    RegisterBattleScreens(engine);
    RegisterShopScreens(engine);
    RegisterDailyScreens(engine);
    RegisterGiftScreens(engine);
    RegisterSpinScreens(engine);
    for (const char* poolName : {kViewPoolName, kDialogPoolName}) {
        if (platform::SpawnPool* pool = engine.Pools().Find(poolName)) pool->gameObject().AddComponent<GlobalData>();
    }

    // The view manager sleeps until the main scene wakes it, and the menu's first set-up there reads the
    // counters before the manager's own start could write their first-start values: write them now.
    ViewCounters::ISGAMESTART(engine.Storage());
    platform::RectTransform* root = UiNode(engine, kViewsCanvasName, gui);
    root->gameObject().SetActive(false);
    root->gameObject().AddComponent<platform::Canvas>()->sortingOrder = kViewsSortingOrder;
    platform::RectTransform* views = UiNode(engine, "Views", &root->gameObject());
    views->StretchToParent();
    views->gameObject().AddComponent<ViewManager>();

    platform::RectTransform* dialogs = UiNode(engine, "Dialogs", gui);
    dialogs->StretchToParent();
    dialogs->gameObject().AddComponent<DialogManager>();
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
    BuildGiftOnline(engine, gui);
    BuildViews(engine, gui);
    engine.CreateGameObject("BootGameManager")->AddComponent<BootGameManager>(TheBootChain());
}

// What every scene the menus open over holds: the interface sounds and music, and the views awake.
void BuildMenuSceneBase(Engine& engine) {
    // The scene appears behind the finished loading panel, so the sound effects are made now, not at first use.
    SoundBank::I().Preload(false);
    AudioManager* audio = engine.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    audio->sounds = SoundBank::I().MenuSounds();
    audio->musics = SoundBank::I().Musics();
    WakeViews();
}

void BuildMainScene(Engine& engine) {
    BuildMenuSceneBase(engine);
    RegisterStoryScreens(engine);
}

void BuildLevelStory(Engine& engine) {
    BuildMenuSceneBase(engine);
    BuildLevelStoryScene(engine);
}

void BuildBattleScene(Engine& engine) {
    BattleScene::Build(engine);
    BuildStoryBackdrops(engine);
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
    platform::SceneManager& scenes = engine.Scenes();
    scenes.Register(SceneIndex::BootScene, {"BootScene", BuildBootScene});
    scenes.Register(SceneIndex::EmptyScene, {"EmptyScene", [](Engine&) {}});
    scenes.Register(SceneIndex::MainScene, {"MainScene", BuildMainScene, kMainSceneMinimumLoad});
    scenes.Register(SceneIndex::Battle, {"Battle", BuildBattleScene});
    scenes.Register(SceneIndex::LevelStory, {std::string(SceneIndex::kLevelStoryName), BuildLevelStory});
}

}  // namespace aura
