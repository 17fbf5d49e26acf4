#pragma once
// The screens around a fight as the game holds them, headless, on the shipped tables: a kept interface
// object with both loading panels and the views' canvas, the view pool kept across scenes with the four
// battle screens and plain stand-ins for the menu and the mode select, the player data and the match
// flow, the test advert double and an audio player whose every sound and track is a short tone, so a
// test can ask what is playing. The main scene and the fight scene are registered as empty scenes that
// count their loads; "LevelStory" is the game's own.
//
// No fight scene is built: the fight controller and the HUD are absent unless a test makes a HUD.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_screens.hpp"
#include "core/global_gui.hpp"
#include "core/keep_across_scenes.hpp"
#include "core/load_battle.hpp"
#include "core/load_battle_prefab.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/scene_index.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "match/global_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "save/data_manager.hpp"
#include "support/log_capture.hpp"
#include "ui/audio_manager.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace battle_testing {

using aura::GameMode;
using aura::ViewIndex;

inline constexpr int kFrameRate = 30;
/// Frames a switch from a shown view takes until the next one has walked in.
inline constexpr int kSwitchFrames = 5;

/// Names a parameterised case after its `name` member.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

/// A view that shows nothing and does nothing: the menu and the mode select stand in with it.
inline platform::PrefabFactory PlainViewPrefab(ViewIndex index) {
    return [index](platform::Engine& engine) {
        platform::RectTransform* root = aura::UiNode(engine, aura::ViewIndexName(index), nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<aura::View>();
        return &root->gameObject();
    };
}

class BattleScreensFixture : public ::testing::Test {
protected:
    using Engine = platform::Engine;
    using GameObject = platform::GameObject;

    explicit BattleScreensFixture(int width = 1280) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        options.adverts = std::make_unique<platform::TestAdverts>();
        engine = std::make_unique<Engine>(std::move(options));
        engine->SetTargetFrameRate(kFrameRate);
        adverts = static_cast<platform::TestAdverts*>(&engine->Adverts());
    }

    void SetUp() override {
        LoadTable(aura::ConfigDataManager::configFighter, "DataTable/ConfigFighter", "ConfigFighter");
        LoadTable(aura::ConfigDataManager::configBattleMap, "DataTable/ConfigBattleMap", "ConfigBattleMap");
        LoadTable(aura::ConfigDataManager::configAI, "DataTable/ConfigAI", "ConfigAI");
        LoadTable(aura::ConfigDataManager::configGameMode, "DataTable/ConfigGameMode", "ConfigGameMode");
        LoadTable(aura::ConfigDataManager::configDailyMission, "DataTable/ConfigDailyMission", "ConfigDailyMission");
        data = aura::DataManager::I();
        data->Init(nullptr);
        match = aura::GameManager::I();
        match->gameMode = GameMode::VERSUS;
        match->player = 0;
        match->npc = 1;
        match->map = 1;

        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        aura::GlobalGUI* globalGui = gui->AddComponent<aura::GlobalGUI>();
        gui->AddComponent<aura::KeepAcrossScenes>();
        globalGui->loadMainMenu = aura::CreateLoadMainMenu(*engine, gui);
        globalGui->loadBattle = aura::CreateLoadBattle(*engine, gui);

        for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView}) {
            aura::ViewManager::RegisterViewPrefab(*engine, index, PlainViewPrefab(index));
        }
        aura::RegisterBattleScreens(*engine);
        engine->Pools().GetOrCreate("ViewManager").gameObject().AddComponent<aura::GlobalData>();
        platform::RectTransform* canvas = aura::UiNode(*engine, "MainCanvas", gui);
        canvas->gameObject().AddComponent<platform::Canvas>();
        platform::RectTransform* holder = aura::UiNode(*engine, "Views", &canvas->gameObject());
        holder->StretchToParent();
        views = holder->gameObject().AddComponent<aura::ViewManager>();

        MakeAudio();
        RegisterScenes();
        engine->Step();  // every manager starts; the views show the empty view
    }

    // --- stepping and switching
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    /// Switches to `index` from whatever is shown and lets the switch finish (the view has walked in).
    void Show(ViewIndex index) {
        aura::ViewManager::SwitchView(index);
        Step(kSwitchFrames + 1);
    }
    ViewIndex Shown() const {
        const aura::View* view = views->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    template <typename T>
    T* ShownAs() const {
        return dynamic_cast<T*>(views->currentView.Get());
    }
    /// A tap on the centre of the element named `name` below the shown view, handled at once. False
    /// when there is no such element or the tap landed on nothing.
    bool Tap(const std::string& name) {
        aura::View* view = views->currentView.Get();
        platform::Transform* found = view ? view->transform().FindDeep(name) : nullptr;
        auto* rect = found ? found->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        return rect && found->gameObject().activeInHierarchy() && engine->Events().Tap(rect->ScreenRect().Center());
    }

    // --- what a player would hear
    bool SoundPlaying(aura::MenuSoundIndex index) const {
        for (const aura::MenuSound& sound : audio->sounds) {
            if (sound.soundIndex == index && sound.source && sound.source->IsPlaying()) return true;
        }
        return false;
    }
    /// The track playing now; None when none is.
    aura::MusicIndex MusicPlaying() const {
        for (const aura::Music& track : audio->musics) {
            if (track.source && track.source->IsPlaying()) return track.musicIndex;
        }
        return aura::MusicIndex::None;
    }

    // --- what the save and the store hold
    void SetZeni(int zeni) {
        data->SpendZeni(data->zeni());
        data->AddZeni(zeni);
    }
    platform::KeyValueStore& Storage() { return engine->Storage(); }
    aura::LoadMainMenu* MainMenuPanel() const { return aura::GlobalGUI::I()->loadMainMenu.Get(); }

    /// Keeps the expected errors (no fight controller outside a fight scene) off the console.
    testing_support::LogCapture log;
    std::unique_ptr<Engine> engine;
    platform::TestAdverts* adverts = nullptr;
    aura::DataManager* data = nullptr;
    aura::GameManager* match = nullptr;
    aura::ViewManager* views = nullptr;
    aura::AudioManager* audio = nullptr;
    /// Builds of each registered scene, by build index.
    std::vector<int> sceneBuilds = std::vector<int>(5, 0);

private:
    template <typename Table>
    void LoadTable(aura::TableSlot<Table>& slot, std::string_view path, std::string_view type) {
        const nlohmann::ordered_json* asset = engine->Assets().LoadJson(path);
        ASSERT_NE(asset, nullptr) << path;
        slot.Set(Table::template FromJson<Table>(*asset, type, path));
        ASSERT_TRUE(slot) << path;
    }

    static std::shared_ptr<const platform::AudioClip> Tone(const std::string& name) {
        return platform::AudioClip::Create(name, std::vector<float>(8000, 0.2f), 1, 8000);
    }

    void MakeAudio() {
        GameObject* holder = engine->CreateGameObject("AudioManager");
        holder->AddComponent<aura::KeepAcrossScenes>();
        audio = holder->AddComponent<aura::AudioManager>();
        for (aura::MenuSoundIndex index : aura::kMenuSoundIndices) {
            aura::MenuSound sound;
            sound.soundIndex = index;
            sound.clip = Tone("sound");
            audio->sounds.push_back(sound);
        }
        for (aura::MusicIndex index : aura::kMusicIndices) {
            aura::Music track;
            track.musicIndex = index;
            track.clip = Tone("music");
            audio->musics.push_back(track);
        }
    }

    void RegisterScenes() {
        platform::SceneManager& scenes = engine->Scenes();
        const auto counted = [this](int index) {
            return [this, index](Engine&) { ++sceneBuilds[static_cast<std::size_t>(index)]; };
        };
        scenes.Register(aura::SceneIndex::BootScene, {"BootScene", counted(aura::SceneIndex::BootScene)});
        scenes.Register(aura::SceneIndex::EmptyScene, {"EmptyScene", counted(aura::SceneIndex::EmptyScene)});
        scenes.Register(aura::SceneIndex::MainScene, {"MainScene", counted(aura::SceneIndex::MainScene)});
        scenes.Register(aura::SceneIndex::Battle, {"Battle", counted(aura::SceneIndex::Battle)});
        scenes.Register(aura::SceneIndex::LevelStory,
                        {std::string(aura::SceneIndex::kLevelStoryName), counted(aura::SceneIndex::LevelStory)});
    }
};

}  // namespace battle_testing
