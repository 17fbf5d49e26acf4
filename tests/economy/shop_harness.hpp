#pragma once
// The shop screens in the main scene, headless: the shipped tables, the save record, the match flow, the
// view-loading overlay, an audio manager whose every sound is a short tone, the view and dialog
// managers, the shop and fighter selection screens, plain stand-ins for the other screens, adverts the
// test finishes by hand and a hand-set clock. Taps go through the event system.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/global_gui.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "economy/shop_screens.hpp"
#include "match/game_manager.hpp"
#include "menus/select_screens.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/message_dialog.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura::shop_testing {

/// Frames that see any covered switch through: the cover's fade in, the switch, the fade out.
constexpr int kSettleFrames = 30;
/// Fighters free from the start in the shipped roster.
constexpr int kFreeFighters = 4;

inline platform::DateTime StartUtc() { return platform::DateTime(2024, 5, 14, 7, 30, 0, 0, platform::DateTimeKind::Utc); }

/// A plain view standing in for a screen of another part of the game.
inline platform::PrefabFactory StandInView(ViewIndex index) {
    return [index](Engine& engine) {
        platform::RectTransform* root = UiNode(engine, ViewIndexName(index), nullptr);
        root->StretchToParent();
        root->gameObject().AddComponent<View>();
        return &root->gameObject();
    };
}

struct ShopHarnessOptions {
    int width = 1280;
    /// The view the manager shows first.
    ViewIndex first = ViewIndex::MenuView;
};

class ShopHarness {
public:
    explicit ShopHarness(ShopHarnessOptions options = {}) : engine(MakeEngine(options.width)) {
        adverts = static_cast<platform::TestAdverts*>(&engine->Adverts());
        ConfigDataManager::I()->Init(nullptr);
        DataManager::I()->Init(nullptr);
        GameManager::I();

        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        gui->AddComponent<GlobalGUI>()->loadUIView = CreateLoadUIView(*engine, gui);

        audio = engine->CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        for (MenuSoundIndex index : kMenuSoundIndices) {
            MenuSound sound;
            sound.soundIndex = index;
            sound.clip = Tone();
            audio->sounds.push_back(sound);
        }

        for (ViewIndex index : {ViewIndex::MenuView, ViewIndex::SelectModeView, ViewIndex::PrepareFightView}) {
            ViewManager::RegisterViewPrefab(*engine, index, StandInView(index));
        }
        RegisterShopScreens(*engine);
        RegisterSelectScreens(*engine);

        platform::RectTransform* canvas = UiNode(*engine, "MainCanvas", nullptr);
        canvas->gameObject().AddComponent<platform::Canvas>();
        platform::RectTransform* holder = UiNode(*engine, "Views", &canvas->gameObject());
        holder->StretchToParent();
        views = holder->gameObject().AddComponent<ViewManager>();
        views->currentViewIndex = options.first;
        dialogs = engine->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
        Settle();
    }

    static std::unique_ptr<Engine> MakeEngine(int width) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        options.clock = std::make_unique<platform::ManualClock>(StartUtc(), 120);
        options.adverts = std::make_unique<platform::TestAdverts>();
        return std::make_unique<Engine>(std::move(options));
    }
    static std::shared_ptr<const platform::AudioClip> Tone() {
        return platform::AudioClip::Create("tone", std::vector<float>(8000, 0.2f), 1, 8000);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    void Settle() { Steps(kSettleFrames); }

    /// Switches to `index` and lets the switch finish.
    void Open(ViewIndex index) {
        ViewManager::SwitchView(index);
        Settle();
    }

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
    /// The names of the dialogs on screen, oldest first.
    std::vector<std::string> DialogNames() const {
        std::vector<std::string> names;
        for (const Ref<BaseDialog>& dialog : dialogs->dialogStack) {
            if (dialog) names.push_back(DialogIndexName(dialog->dialogID));
        }
        return names;
    }
    /// The message of the top dialog when it is a MessageDialog; empty otherwise.
    std::string TopMessage() const {
        const auto* message = TopDialogAs<MessageDialog>();
        return message ? TextOf(message->msg) : std::string();
    }

    /// The element at `path` ("Card/BuyButton": each name found at any depth below the one before)
    /// below `root`, or null.
    static platform::RectTransform* Find(const GameObject& root, const std::string& path) {
        const Transform* at = &root.transform();
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            at = at->FindDeep(name);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at ? at->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    }
    /// A tap through the event system on the centre of `path` below `root`, then one frame. False when
    /// there is no such element or the tap landed on nothing.
    bool TapOn(const GameObject& root, const std::string& path) {
        platform::RectTransform* rect = Find(root, path);
        if (!rect) return false;
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }
    /// The same tap without the frame after it, for a test that watches what the tap's own frame shows.
    bool PressOn(const GameObject& root, const std::string& path) {
        platform::RectTransform* rect = Find(root, path);
        return rect && engine->Events().Tap(rect->ScreenRect().Center());
    }
    bool Tap(const std::string& path) {
        const View* view = Current();
        return view && TapOn(view->gameObject(), path);
    }
    bool TapDialog(const std::string& path) {
        const BaseDialog* dialog = TopDialog();
        return dialog && TapOn(dialog->gameObject(), path);
    }
    /// Scrolls the grid whose tiles sit under `content` so tile `tile` is in view, taps its centre, then
    /// steps one frame. False when the tap landed on nothing.
    bool TapTile(const platform::RectTransform& content, const GameObject& tile) {
        auto* scroll = content.transform().Parent()->gameObject().GetComponent<platform::ScrollRect>();
        const auto* viewport = scroll->gameObject().GetComponent<platform::RectTransform>();
        const auto* rect = tile.GetComponent<platform::RectTransform>();
        for (float y = 1.0f; y >= 0.0f; y -= 0.05f) {
            scroll->SetNormalizedPosition({0.0f, y});
            if (Inside(rect->ScreenRect(), viewport->ScreenRect())) break;
        }
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }
    static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    /// One rewarded advert watched to the end, asked for by whatever screen offers it (or directly).
    void WatchAdvert() {
        adverts->SetRewardedReady(true);
        if (!adverts->IsShowing()) adverts->ShowRewarded();
        adverts->FinishRewarded();
        engine->Step();
    }

    static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
    static std::string TextOf(const Ref<platform::Text>& text) { return text ? text->text : std::string(); }
    bool Playing(MenuSoundIndex index) {
        for (MenuSound& sound : audio->sounds) {
            if (sound.soundIndex == index) return sound.source->IsPlaying();
        }
        return false;
    }
    void Hush() {
        for (MenuSound& sound : audio->sounds) sound.source->Stop();
    }

    DataManager& Data() const { return *DataManager::I(); }
    GameSaveData& Record() const { return *DataManager::I()->saveData; }
    GameManager& Game() const { return *GameManager::I(); }
    static const ConfigFighterRecord& Fighter(int fighter) {
        return ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(fighter));
    }
    bool IsUnlocked(int fighter) const { return Data().IsUnlockCharacter(Fighter(fighter).name); }
    /// How many times fighter `fighter`'s name is in the unlock list.
    int UnlockEntries(int fighter) const {
        int count = 0;
        if (!Record().unlockCharacter) return 0;
        for (const std::string& name : *Record().unlockCharacter) count += name == Fighter(fighter).name ? 1 : 0;
        return count;
    }

    std::unique_ptr<Engine> engine;
    platform::TestAdverts* adverts = nullptr;
    AudioManager* audio = nullptr;
    ViewManager* views = nullptr;
    DialogManager* dialogs = nullptr;
};

}  // namespace aura::shop_testing
