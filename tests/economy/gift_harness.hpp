#pragma once
// The gifts as the game builds them, headless: the shipped tables, the save record, the match flow, the
// view-loading overlay, an audio manager whose every sound is a short tone, the online gift's manager
// made at "boot", the real main menu with the gift button, and the gift dialogs. The engine runs on a
// hand-set clock with test adverts, on a save directory a test may hand to the next harness to play a
// restart. Taps go through the event system.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/global_gui.hpp"
#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "economy/gift_online_controller.hpp"
#include "economy/gift_online_manager.hpp"
#include "economy/gift_screens.hpp"
#include "economy/noel_gift_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/menu_screens.hpp"
#include "menus/menu_view.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "save/data_manager.hpp"
#include "save/date_time_helper.hpp"
#include "shop_harness.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/load_ui_view_prefab.hpp"
#include "ui/view_manager.hpp"

namespace aura::gift_testing {

/// 09:30 local time, 07:30 UTC, on a Tuesday.
inline platform::DateTime StartUtc() {
    return platform::DateTime(2024, 5, 14, 7, 30, 0, 0, platform::DateTimeKind::Utc);
}
constexpr int kOffsetMinutes = 120;
constexpr int kFramesPerSecond = 30;
/// Frames for the menu to be spawned, set up and walked in.
constexpr int kSettleFrames = 12;

struct GiftHarnessOptions {
    int width = 1280;
    /// An existing save directory (a restart); empty: a fresh one, removed with the engine.
    std::filesystem::path dataDir;
    /// False: a scene built without the online gift's manager.
    bool withManager = true;
};

/// The options of a harness on the save directory `dataDir` (the same one again plays a restart).
inline GiftHarnessOptions OnSaves(const std::filesystem::path& dataDir, int width = 1280) {
    GiftHarnessOptions options;
    options.width = width;
    options.dataDir = dataDir;
    return options;
}

class GiftHarness {
public:
    explicit GiftHarness(GiftHarnessOptions options = {}) {
        platform::EngineOptions engineOptions;
        engineOptions.backend =
            std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{options.width, 720});
        engineOptions.clock = std::make_unique<platform::ManualClock>(StartUtc(), kOffsetMinutes);
        engineOptions.adverts = std::make_unique<platform::TestAdverts>();
        engineOptions.dataDir = options.dataDir;
        engine = std::make_unique<Engine>(std::move(engineOptions));
        clock = static_cast<platform::ManualClock*>(&engine->GetClock());
        ConfigDataManager::I()->Init(nullptr);
        DataManager::I()->Init(nullptr);
        GameManager::I();
        // Today's login reward was offered already: its dialog belongs to another part of the game.
        engine->Storage().SetInt(MenuView::FormatDate(DateTimeHelper::GetTimeNow()), 0);

        GameObject* gui = engine->CreateGameObject("GlobalGUI");
        gui->AddComponent<GlobalGUI>()->loadUIView = CreateLoadUIView(*engine, gui);
        if (options.withManager) BuildGiftOnline(*engine, gui);

        audio = engine->CreateGameObject("AudioManager")->AddComponent<AudioManager>();
        for (MenuSoundIndex index : kMenuSoundIndices) {
            MenuSound sound;
            sound.soundIndex = index;
            sound.clip = shop_testing::ShopHarness::Tone();
            audio->sounds.push_back(sound);
        }

        RegisterMenuScreens(*engine);
        RegisterGiftScreens(*engine);
        platform::RectTransform* canvas = UiNode(*engine, "MainCanvas", nullptr);
        canvas->gameObject().AddComponent<platform::Canvas>();
        platform::RectTransform* holder = UiNode(*engine, "Views", &canvas->gameObject());
        holder->StretchToParent();
        views = holder->gameObject().AddComponent<ViewManager>();
        views->currentViewIndex = ViewIndex::MenuView;
        dialogs = engine->CreateGameObject("Dialogs")->AddComponent<DialogManager>();
        Steps(kSettleFrames);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    /// `seconds` of game time at time scale `scale` (above 1 to get through long waits in fewer frames),
    /// then the scale goes back to 1.
    void Play(double seconds, float scale = 1.0f) {
        engine->SetTimeScale(scale);
        Steps(static_cast<int>(std::lround(seconds * kFramesPerSecond / scale)));
        engine->SetTimeScale(1.0f);
    }

    MenuView* Menu() const { return MenuView::menuView->Get(); }
    GiftOnlineManager* Manager() const { return GiftOnlineManager::instance->Get(); }
    GiftOnlineController* Gift() const {
        const MenuView* menu = Menu();
        platform::RectTransform* slot = menu ? Find(menu->gameObject(), "GiftOnlineSlot") : nullptr;
        return slot ? slot->gameObject().GetComponent<GiftOnlineController>() : nullptr;
    }
    BaseDialog* TopDialog() const { return dialogs->dialogStack.empty() ? nullptr : dialogs->dialogStack.back().Get(); }
    template <typename T>
    T* TopDialogAs() const {
        return dynamic_cast<T*>(TopDialog());
    }

    static platform::RectTransform* Find(const GameObject& root, const std::string& path) {
        return shop_testing::ShopHarness::Find(root, path);
    }
    /// A tap through the event system on the centre of `path` below `root`, then one frame. False when
    /// there is no such element, it is hidden, or the tap landed on nothing.
    bool TapOn(const GameObject& root, const std::string& path) {
        platform::RectTransform* rect = Find(root, path);
        if (!rect || !rect->gameObject().activeInHierarchy()) return false;
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }
    bool TapMenu(const std::string& path) { return Menu() && TapOn(Menu()->gameObject(), path); }
    bool TapDialog(const std::string& path) { return TopDialog() && TapOn(TopDialog()->gameObject(), path); }

    int Zeni() const { return DataManager::I()->zeni(); }
    int Diamonds() const { return DataManager::I()->diamond(); }
    GameSaveData& Record() const { return *DataManager::I()->saveData; }
    platform::KeyValueStore& Storage() const { return engine->Storage(); }
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
    static bool Drawn(const Ref<platform::Text>& text) {
        return text && text->enabled() && text->gameObject().activeInHierarchy();
    }
    static std::string TextOf(const Ref<platform::Text>& text) { return text ? text->text : std::string(); }

    std::unique_ptr<Engine> engine;
    platform::ManualClock* clock = nullptr;
    AudioManager* audio = nullptr;
    ViewManager* views = nullptr;
    DialogManager* dialogs = nullptr;
};

}  // namespace aura::gift_testing
