#pragma once
// The main menu's screens as the main scene holds them, headless: the shipped tables, the save record, the
// match flow, the view-loading overlay, an audio manager whose every sound is a short tone (so a test can
// hear what played), the view and dialog managers, the menu screens, and recording dialogs standing in
// for the economy's. The engine runs on a hand-set clock.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/global_gui.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/menu_screens.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/dialog_test_harness.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura::menus_testing {

/// Local time on the clock at start: Tuesday 2024-05-14, 09:30 at UTC+2.
inline platform::DateTime StartUtc() { return platform::DateTime(2024, 5, 14, 7, 30, 0, 0, platform::DateTimeKind::Utc); }
constexpr int kOffsetMinutes = 120;
/// Frames that see any covered switch through: the cover's fade in, the switch, the fade out.
constexpr int kSettleFrames = 30;

/// A plain view standing in for a screen of another part of the game (the shop, the lucky spin...).
inline platform::PrefabFactory StandInView(ViewIndex index) {
    return [index](Engine& engine) {
        platform::RectTransform* root = UiNode(engine, ViewIndexName(index), nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<View>();
        return &root->gameObject();
    };
}

struct HarnessOptions {
    int width = 1280;
    /// Views of other parts registered as stand-ins before the first frame.
    std::vector<ViewIndex> standIns;
};

class MenuHarness {
public:
    /// The economy's dialogs the menu opens, recorded instead.
    static constexpr DialogIndex kRecorded[] = {DialogIndex::DialyRewardDialog, DialogIndex::Quests,
                                                DialogIndex::AchievementDialog};

    explicit MenuHarness(HarnessOptions options = {}) : engine(MakeEngine(options.width)) {
        engine->SetScriptedInput(&script);
        ConfigDataManager::I()->Init(nullptr);
        DataManager::I()->Init(nullptr);
        GameManager::I();

        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        gui->AddComponent<GlobalGUI>()->loadUIView = CreateLoadUIView(*engine, gui);

        audio = engine->CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        for (MenuSoundIndex index : kMenuSoundIndices) {
            MenuSound sound;
            sound.soundIndex = index;
            sound.clip = Tone(1.0f);
            audio->sounds.push_back(sound);
        }
        Music main;
        main.musicIndex = MusicIndex::MAIN;
        main.clip = Tone(20.0f);
        audio->musics.push_back(main);

        RegisterMenuScreens(*engine);
        for (DialogIndex index : kRecorded) {
            DialogManager::RegisterDialogPrefab(*engine, index, dialog_testing::RecordingDialogPrefab(index, &dialogLog));
        }
        for (ViewIndex index : options.standIns) ViewManager::RegisterViewPrefab(*engine, index, StandInView(index));

        platform::RectTransform* canvas = UiNode(*engine, "MainCanvas", nullptr);
        canvas->gameObject().AddComponent<platform::Canvas>();
        platform::RectTransform* holder = UiNode(*engine, "Views", &canvas->gameObject());
        holder->StretchToParent();
        views = holder->gameObject().AddComponent<ViewManager>();
        views->currentViewIndex = ViewIndex::MenuView;
        dialogs = engine->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
    }

    static std::unique_ptr<Engine> MakeEngine(int width) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        options.clock = std::make_unique<platform::ManualClock>(StartUtc(), kOffsetMinutes);
        return std::make_unique<Engine>(std::move(options));
    }
    static std::shared_ptr<const platform::AudioClip> Tone(float seconds) {
        return platform::AudioClip::Create("tone", std::vector<float>(static_cast<std::size_t>(seconds * 8000), 0.2f),
                                           1, 8000);
    }

    platform::ManualClock& Clock() { return static_cast<platform::ManualClock&>(engine->GetClock()); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    void Settle() { Steps(kSettleFrames); }

    View* Current() const { return views->currentView.Get(); }
    ViewIndex CurrentIndex() const {
        const View* view = Current();
        return view ? view->viewID : ViewIndex::None;
    }
    template <typename T>
    T* CurrentAs() const {
        return dynamic_cast<T*>(Current());
    }
    BaseDialog* TopDialog() const {
        return dialogs->dialogStack.empty() ? nullptr : dialogs->dialogStack.back().Get();
    }
    template <typename T>
    T* TopDialogAs() const {
        return dynamic_cast<T*>(TopDialog());
    }
    /// How many times the recorded dialog `index` has been set up.
    int Shown(DialogIndex index) const {
        int count = 0;
        for (const std::string& line : dialogLog) count += line == DialogIndexName(index) + " Setup" ? 1 : 0;
        return count;
    }

    /// The element named `name` below `root`, or null.
    static platform::RectTransform* Find(const GameObject& root, const std::string& name) {
        Transform* found = root.transform().FindDeep(name);
        return found ? found->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    }
    /// A tap through the event system on the centre of `name` below `root`, then one frame. False when
    /// there is no such element or the tap landed on nothing.
    bool TapOn(const GameObject& root, const std::string& name) {
        platform::RectTransform* rect = Find(root, name);
        if (!rect) return false;
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }
    /// A tap on `name` in the view on screen.
    bool Tap(const std::string& name) {
        const View* view = Current();
        return view && TapOn(view->gameObject(), name);
    }
    /// A tap on `name` in the top dialog.
    bool TapDialog(const std::string& name) {
        const BaseDialog* dialog = TopDialog();
        return dialog && TapOn(dialog->gameObject(), name);
    }

    platform::AudioSource& SoundSource(MenuSoundIndex index) {
        for (MenuSound& sound : audio->sounds) {
            if (sound.soundIndex == index) return *sound.source;
        }
        ADD_FAILURE() << "no sound entry";
        return *audio->sounds.front().source;
    }
    platform::AudioSource& MusicSource() { return *audio->musics.front().source; }
    /// Silences every interface sound, so the next check hears only what plays from now on.
    void Hush() {
        for (MenuSound& sound : audio->sounds) sound.source->Stop();
    }
    bool Playing(MenuSoundIndex index) { return SoundSource(index).IsPlaying(); }

    /// The ScriptedInput index of the frame the next Step runs (the count goes up as a step begins).
    std::int64_t NextFrame() const { return engine->Time().frameCount + 1; }

    std::unique_ptr<Engine> engine;
    platform::ScriptedInput script;
    dialog_testing::PhaseLog dialogLog;
    AudioManager* audio = nullptr;
    ViewManager* views = nullptr;
    DialogManager* dialogs = nullptr;
};

}  // namespace aura::menus_testing
