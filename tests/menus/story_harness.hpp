#pragma once
// The story screens in a scene as the game builds them, headless: the shipped tables, the save record, the
// match flow, the view-loading overlay and loading panel, an audio manager whose every sound is a short
// tone (so a test can hear what played), a view manager with stand-ins for the screens the story leads to,
// and adverts the test controls. Helpers enter story mode as the mode select does, find the map's parts
// and tap them through the event system's hit-testing.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/load_main_menu_prefab.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/dialog_enemy_story.hpp"
#include "menus/level_story_controller.hpp"
#include "menus/story_controller.hpp"
#include "battle/fight_figure.hpp"
#include "menus/story_list.hpp"
#include "menus/story_screens.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura::story_testing {

/// Frames that see the story entered: the switch to the empty view and the one-second loading cover.
constexpr int kSettleFrames = 40;

inline platform::PrefabFactory StandInView(ViewIndex index) {
    return [index](Engine& engine) {
        platform::RectTransform* root = UiNode(engine, ViewIndexName(index), nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<View>();
        return &root->gameObject();
    };
}

struct StoryOptions {
    int width = 1280;
    /// True: the "LevelStory" scene's controller; false: the main scene's.
    bool levelStoryScene = false;
    GameMode mode = GameMode::ARCADE;
};

class StoryHarness {
public:
    explicit StoryHarness(StoryOptions options = {}) : engine(MakeEngine(options.width)) {
        ConfigDataManager::I()->Init(nullptr);
        DataManager::I()->Init(nullptr);
        GameManager::I()->gameMode = options.mode;

        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        auto* global = gui->AddComponent<GlobalGUI>();
        global->loadUIView = CreateLoadUIView(*engine, gui);
        global->loadMainMenu = CreateLoadMainMenu(*engine, gui);

        audio = engine->CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        for (MenuSoundIndex index : kMenuSoundIndices) {
            MenuSound sound;
            sound.soundIndex = index;
            sound.clip = platform::AudioClip::Create("tone", std::vector<float>(8000, 0.2f), 1, 8000);
            audio->sounds.push_back(sound);
        }

        for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView, ViewIndex::PrepareFightView}) {
            ViewManager::RegisterViewPrefab(*engine, index, StandInView(index));
        }
        platform::RectTransform* canvas = UiNode(*engine, "MainCanvas", nullptr);
        canvas->gameObject().AddComponent<platform::Canvas>();
        platform::RectTransform* holder = UiNode(*engine, "Views", &canvas->gameObject());
        holder->StretchToParent();
        views = holder->gameObject().AddComponent<ViewManager>();
        views->currentViewIndex = ViewIndex::MenuView;

        story = options.levelStoryScene ? BuildLevelStoryScene(*engine) : RegisterStoryScreens(*engine);
    }

    static std::unique_ptr<Engine> MakeEngine(int width) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        options.adverts = std::make_unique<platform::TestAdverts>();
        return std::make_unique<Engine>(std::move(options));
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    void Settle() { Steps(kSettleFrames); }

    /// Story mode entered as the mode select enters it, then settled.
    void Enter() {
        GameManager::I()->gameMode = GameMode::ARCADE;
        ViewManager::SwitchView(ViewIndex::EmptyView);
        story->ShowStory();
        story->refect();
        Storage().SetInt(StoryController::kLevelStoryKey, 1);
        Settle();
    }

    platform::KeyValueStore& Storage() { return engine->Storage(); }
    platform::TestAdverts& Adverts() { return static_cast<platform::TestAdverts&>(engine->Adverts()); }
    GameManager& Game() { return *GameManager::I(); }
    GameSaveData& Record() { return *DataManager::I()->saveData; }
    ViewIndex CurrentView() const {
        const View* view = views->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }

    StoryList& Map() { return *story->StoryList->GetComponent<StoryList>(); }
    DialogEnemyStory& Panel() { return *Map().DialogEnemy->GetComponent<DialogEnemyStory>(); }
    LevelStoryController& Fighters() { return *story->SelectCharacter->GetComponent<LevelStoryController>(); }
    bool PanelShown() { return Map().DialogEnemy->activeInHierarchy(); }

    GameObject& Level(int level) { return Map().ListLevel.at(static_cast<std::size_t>(level))->gameObject(); }
    bool ChildShown(int level, int position) {
        return Level(level).transform().GetChild(position)->gameObject().activeSelf();
    }
    bool ChildShown(int level, LevelButtonChild child) { return ChildShown(level, static_cast<int>(child)); }
    /// The child positions of `level`'s lit star slots: "" for none, "78" for the first two, "789" for all.
    std::string LitStars(int level) {
        std::string lit;
        for (int star = 0; star < StoryList::kStarCount; ++star) {
            const int position = static_cast<int>(LevelButtonChild::FirstStar) + star;
            if (ChildShown(level, position)) lit += std::to_string(position);
        }
        return lit;
    }

    /// The element named `name` below `root`, or null.
    static platform::RectTransform* Find(const GameObject& root, const std::string& name) {
        Transform* found = root.transform().FindDeep(name);
        return found ? found->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    }
    /// Whether a tap at the centre of `target` would land on it (or on something inside it).
    bool HitsAt(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        const platform::Graphic* hit = rect ? engine->Events().Raycast(rect->ScreenRect().Center()) : nullptr;
        return hit && hit->transform().IsChildOf(target.transform());
    }
    /// A tap through the event system on the centre of `target`, then one frame. The tap must land on the
    /// target itself: a test that taps what the player cannot reach fails here.
    void TapOn(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << target.name() << " is no interface element";
        EXPECT_TRUE(HitsAt(target)) << "a tap on " << target.name() << " lands on something else";
        engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
    }
    void Tap(const GameObject& root, const std::string& name) {
        platform::RectTransform* rect = Find(root, name);
        ASSERT_NE(rect, nullptr) << "no element " << name << " under " << root.name();
        TapOn(rect->gameObject());
    }
    void TapPanel(const std::string& name) { Tap(*Map().DialogEnemy, name); }

    bool Playing(MenuSoundIndex index) {
        for (MenuSound& sound : audio->sounds) {
            if (sound.soundIndex == index) return sound.source && sound.source->IsPlaying();
        }
        return false;
    }
    void Hush() {
        for (MenuSound& sound : audio->sounds) {
            if (sound.source) sound.source->Stop();
        }
    }

    std::unique_ptr<Engine> engine;
    AudioManager* audio = nullptr;
    ViewManager* views = nullptr;
    StoryController* story = nullptr;
};

}  // namespace aura::story_testing
