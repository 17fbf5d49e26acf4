#include "app/game_scenes.hpp"

#include "core/boot_game_manager.hpp"
#include "core/global_gui.hpp"
#include "core/keep_across_scenes.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/scene_index.hpp"
#include "core/title_banner.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/sound_bank.hpp"

namespace aura {
namespace {

using platform::Alignment;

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

// Until the menus arrive the main scene is a title card: the hand-over from the boot must be visible.
void BuildMainScene(Engine& engine) {
    // The scene appears behind the finished loading panel, so the sound effects are made now, not at first use.
    SoundBank::I().Preload(false);
    AudioManager* audio = engine.CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    audio->sounds = SoundBank::I().MenuSounds();
    audio->musics = SoundBank::I().Musics();

    platform::RectTransform* root = UiNode(engine, "MainCanvas", nullptr);
    root->gameObject().AddComponent<platform::Canvas>();
    platform::RectTransform* sky = UiNode(engine, "Background", &root->gameObject());
    sky->StretchToParent();
    auto* skyImage = sky->gameObject().AddComponent<platform::Image>();
    skyImage->gradient = true;
    skyImage->gradientTop = Color::Hex(0x2b63c9);
    skyImage->gradientBottom = Color::Hex(0xf4a65a);
    struct Ridge {
        Vec2 offset;
        Vec2 size;
        Color color;
    };
    // Far to near: each ridge darker, so the sky reads as depth.
    constexpr Ridge kRidges[] = {{{360, -190}, {1300, 380}, Color::Hex(0x4b3f86)},
                                 {{-420, -180}, {1200, 330}, Color::Hex(0x30275e)},
                                 {{200, -190}, {1900, 280}, Color::Hex(0x1a1433)}};
    for (const Ridge& ridge : kRidges) {
        auto* hill = UiNodeAt(engine, "Ridge", &root->gameObject(), Alignment::Bottom, ridge.offset, ridge.size)
                         ->gameObject()
                         .AddComponent<platform::Image>();
        hill->cornerRadius = ridge.size.y * 0.5f;
        hill->color = ridge.color;
    }
    AddTitleBanner(engine, &root->gameObject());
    AddText(UiNodeAt(engine, "Modes", &root->gameObject(), Alignment::Center, {0, -20}, {1000, 40})->gameObject(),
            "Story  \u00b7  Versus  \u00b7  Survival  \u00b7  Training",
            {.fontSize = 30, .bold = true, .color = Color::White(), .outlineWidth = 2.0f,
             .outlineColor = Color::Hex(0x1d1538)});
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
