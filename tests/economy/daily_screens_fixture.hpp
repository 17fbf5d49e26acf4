#pragma once
// The main menu as the game builds it, with the daily screens registered: a headless engine on a
// hand-set clock with test adverts, the shipped fighter and game-mode tables, loaded player data, the
// match flow, a view manager that opens the real main menu and a dialog manager beneath it. A stand-in
// pre-fight view notes the match flow's switch when a fight starts. Every tap goes through the event
// system's hit-testing, as a finger's would.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/ui_node.hpp"
#include "data/config_data_manager.hpp"
#include "economy/daily_screens.hpp"
#include "match/game_manager.hpp"
#include "menus/menu_screens.hpp"
#include "menus/menu_view.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "save/data_manager.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"
#include "ui/view_test_harness.hpp"

namespace aura::daily_testing {

/// 09:30 local time on a Friday; the tests move on a day at a time from here.
inline platform::DateTime FirstMorningUtc() {
    return platform::DateTime(2024, 5, 10, 8, 30, 0, 0, platform::DateTimeKind::Utc);
}
constexpr int kUtcOffsetMinutes = 60;
constexpr double kDaySeconds = 24.0 * 60.0 * 60.0;
/// Frames for a view switch to run through, with the dialog pop-in finished.
constexpr int kSettleFrames = 12;

class DailyScreens {
public:
    explicit DailyScreens(int width = 1280) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackendOptions{width, 720});
        options.adverts = std::make_unique<platform::TestAdverts>();
        options.clock = std::make_unique<platform::ManualClock>(FirstMorningUtc(), kUtcOffsetMinutes);
        engine = std::make_unique<Engine>(std::move(options));
        clock = static_cast<platform::ManualClock*>(&engine->GetClock());
        adverts = static_cast<platform::TestAdverts*>(&engine->Adverts());
        LoadTable(ConfigDataManager::configFighter, "DataTable/ConfigFighter", "ConfigFighter");
        LoadTable(ConfigDataManager::configGameMode, "DataTable/ConfigGameMode", "ConfigGameMode");
        DataManager::I()->Init(nullptr);
        DataManager::I()->isMusicOn(false);
        match = GameManager::I();

        RegisterMenuScreens(*engine);
        RegisterDailyScreens(*engine);
        ViewManager::RegisterViewPrefab(*engine, ViewIndex::PrepareFightView,
                                        view_testing::RecordingViewPrefab(ViewIndex::PrepareFightView, nullptr));
        platform::RectTransform* root = UiNode(*engine, "MainCanvas", nullptr);
        root->gameObject().AddComponent<platform::Canvas>();
        dialogs = UiNode(*engine, "Dialogs", nullptr)->gameObject().AddComponent<DialogManager>();
        platform::RectTransform* viewRoot = UiNode(*engine, "Views", &root->gameObject());
        viewRoot->StretchToParent();
        views = viewRoot->gameObject().AddComponent<ViewManager>();
        views->currentViewIndex = ViewIndex::MenuView;
        Settle();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    void Settle() { Steps(kSettleFrames); }

    platform::KeyValueStore& Storage() { return engine->Storage(); }
    int Zeni() const { return DataManager::I()->zeni(); }
    MenuView* Menu() const { return MenuView::menuView->Get(); }
    ViewIndex ShownView() const {
        const View* view = views->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    int OpenDialogs() const { return static_cast<int>(dialogs->dialogStack.size()); }
    /// The top dialog when it is a `T` and still on screen; null otherwise.
    template <typename T>
    T* Shown() const {
        if (dialogs->dialogStack.empty()) return nullptr;
        return dynamic_cast<T*>(dialogs->dialogStack.back().Get());
    }

    /// The element named `name` anywhere below `root`, or null.
    static GameObject* Find(const GameObject& root, std::string_view name) {
        Transform* found = root.transform().FindDeep(name);
        return found ? &found->gameObject() : nullptr;
    }
    /// A tap on the centre of the element named `name` below `root`, then one frame. False when there is no
    /// such active element or the tap landed on nothing.
    bool Tap(const GameObject& root, std::string_view name) {
        GameObject* target = Find(root, name);
        auto* rect = target && target->activeInHierarchy() ? target->GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) return false;
        const bool landed = engine->Events().Tap(rect->ScreenRect().Center());
        engine->Step();
        return landed;
    }
    /// A tap on a button of the main menu.
    bool TapMenu(std::string_view name) { return Menu() && Tap(Menu()->gameObject(), name); }

    /// The clock moves on by `days` and the main menu is set up again, as on a return to it.
    void NextDay(int days = 1) {
        clock->AdvanceSeconds(kDaySeconds * days);
        while (!dialogs->dialogStack.empty()) DialogManager::Hide();
        ViewManager::SwitchView(ViewIndex::MenuView);
        Settle();
    }

    std::unique_ptr<Engine> engine;
    platform::ManualClock* clock = nullptr;
    platform::TestAdverts* adverts = nullptr;
    GameManager* match = nullptr;
    DialogManager* dialogs = nullptr;
    ViewManager* views = nullptr;

private:
    template <typename Table>
    void LoadTable(TableSlot<Table>& slot, std::string_view path, std::string_view type) {
        const nlohmann::ordered_json* asset = engine->Assets().LoadJson(path);
        ASSERT_NE(asset, nullptr) << path;
        slot.Set(Table::template FromJson<Table>(*asset, type, path));
        ASSERT_TRUE(slot) << path;
    }
};

}  // namespace aura::daily_testing
