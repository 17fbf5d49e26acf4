#pragma once
// The whole game, headless, for the economy's scenarios: the real boot, scenes, views, dialogs and fights
// on the shipped assets, a save directory that outlives one run of the game so a test can close the game
// and start it again on the same saves, a hand-set clock and adverts the test finishes by hand.
//
// Balances are set up only through the player data's own operations; every change a scenario checks is
// made by taps through the event system, each checked to land on the element meant, as a finger's would.
// Helpers that tap or wait report what went wrong and answer false, so a test writes
// ASSERT_TRUE(TapView("...")).
//
// Frame rules relied on: the game runs at 30 frames a second; a screen has settled once the view-loading
// overlay is down and no view switch runs; dialogs show at once; a balance label retypes itself within
// kRevealFrames.
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_scenes.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "data/config_ai.hpp"
#include "data/config_data_manager.hpp"
#include "data/hit_data.hpp"
#include "economy/booster_dialog.hpp"
#include "economy/shop_view.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_control.hpp"
#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/menu_view.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "support/temp_dir.hpp"
#include "headless_game.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/message_dialog.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace economy_scenarios {

using aura::DialogIndex;
using aura::GameDifficult;
using aura::GameMode;
using aura::SceneIndex;
using aura::ViewIndex;
using platform::GameObject;

using scenario_testing::Frames;
using scenario_testing::kEndSequence;
using scenario_testing::kFrameRate;
using scenario_testing::kSceneCap;
using scenario_testing::kViewCap;
/// A balance label's half-second retyping or count, and a little more.
inline constexpr int kRevealFrames = Frames(0.6);
inline constexpr double kDaySeconds = 24.0 * 60.0 * 60.0;
/// The booster stocks, in the order power, HP, KI.
inline constexpr std::array<std::string_view, 3> kStockKeys{"boostPower", "boostHp", "boostKi"};

/// Everything a flow could spend, read from where the game keeps it.
struct Holdings {
    int zeni = 0;
    int diamonds = 0;
    std::array<int, 3> boosters{};

    bool operator==(const Holdings&) const = default;
    bool NoneBelowZero() const {
        return zeni >= 0 && diamonds >= 0 && boosters[0] >= 0 && boosters[1] >= 0 && boosters[2] >= 0;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "{zeni " << h.zeni << ", diamonds " << h.diamonds << ", boosters " << h.boosters[0] << "/"
               << h.boosters[1] << "/" << h.boosters[2] << "}";
}

class EconomyGame : public scenario_testing::HeadlessGame {
protected:
    /// 09:00 UTC on a Monday; the local offset is 0, so local dates are UTC dates.
    static platform::DateTime FirstMorning() {
        return platform::DateTime(2026, 3, 2, 9, 0, 0, 0, platform::DateTimeKind::Utc);
    }

    void SetUp() override { ASSERT_TRUE(Boot()); }
    void TearDown() override {
        if (engine) engine->SendApplicationQuit();
        engine.reset();
    }

    // --- running the game
    /// Starts the game on the save directory with the clock at `utcNow`, as the program does, and steps
    /// until the main menu has walked in and its loading panel has gone. The day's reward offer (a
    /// dialog) is left on top for the test.
    bool Boot() {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        options.dataDir = saves.Path();
        options.adverts = std::make_unique<platform::TestAdverts>();
        options.clock = std::make_unique<platform::ManualClock>(utcNow, 0);
        options.seed = 20260302;
        StartGame(std::move(options));
        clock = static_cast<platform::ManualClock*>(&engine->GetClock());
        adverts = static_cast<platform::TestAdverts*>(&engine->Adverts());
        if (const std::string missing = ReachMainMenu(); !missing.empty()) return Fail(missing);
        return Settle();
    }
    /// Closes the game as the program closes it and starts it again on the same saves, the clock
    /// `secondsLater` on from where it stood.
    bool Restart(double secondsLater = 0.0) {
        utcNow = clock->UtcNow().AddSeconds(secondsLater);
        engine->SendApplicationQuit();
        engine.reset();
        return Boot();
    }


    // --- what the game shows
    static aura::BaseDialog* TopDialog() {
        const auto& stack = aura::DialogManager::I()->dialogStack;
        return stack.empty() ? nullptr : stack.back().Get();
    }
    template <typename T>
    static T* TopDialogAs() {
        return dynamic_cast<T*>(TopDialog());
    }
    static DialogIndex TopDialogId() {
        const aura::BaseDialog* dialog = TopDialog();
        return dialog ? dialog->dialogID : DialogIndex::None;
    }
    static int OpenDialogs() { return static_cast<int>(aura::DialogManager::I()->dialogStack.size()); }
    /// The top dialog's text when it is the message dialog; empty otherwise.
    static std::string TopMessage() {
        const auto* message = TopDialogAs<aura::MessageDialog>();
        return message && message->msg ? message->msg->text : std::string();
    }
    static aura::MenuView* Menu() { return aura::MenuView::menuView->Get(); }

    // --- the player's holdings, and setting them up through the player data's own operations
    Holdings Now() const {
        Holdings now;
        now.zeni = Data().zeni();
        now.diamonds = Data().diamond();
        for (std::size_t kind = 0; kind < kStockKeys.size(); ++kind) {
            now.boosters[kind] = engine->Storage().GetInt(kStockKeys[kind], 0);
        }
        return now;
    }
    static aura::DataManager& Data() { return *aura::DataManager::I(); }
    static void SetDiamonds(int diamonds) {
        Data().SpendDiamond(Data().diamond());
        Data().AddDiamond(diamonds);
    }
    static const std::string& FighterName(int fighter) {
        return aura::ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(fighter)).name;
    }
    static bool Owns(int fighter) { return Data().IsUnlockCharacter(FighterName(fighter)); }

    // --- taps
    /// The element at `path` below `root` (each name of "A/B" found at any depth below the one before).
    static GameObject* Find(const GameObject& root, std::string_view path) {
        const platform::Transform* at = &root.transform();
        std::size_t start = 0;
        while (at) {
            const std::size_t slash = path.find('/', start);
            const std::size_t length = slash == std::string_view::npos ? std::string_view::npos : slash - start;
            at = at->FindDeep(path.substr(start, length));
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return at ? &at->gameObject() : nullptr;
    }
    /// A tap on the centre of `target`, which must be what the tap lands on (or below it). The handlers
    /// run at once; no frame follows, so a test sees what the tap itself did.
    bool PressOn(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        if (!rect || !target.activeInHierarchy()) return Fail(target.name() + " is not on screen");
        const aura::Vec2 at = rect->ScreenRect().Center();
        const platform::Graphic* hit = engine->Events().Raycast(at);
        if (!hit) return Fail("a tap on " + target.name() + " lands on nothing");
        if (!hit->transform().IsChildOf(target.transform())) {
            return Fail("a tap on " + target.name() + " lands on " + hit->gameObject().name());
        }
        engine->Events().Tap(at);
        return true;
    }
    /// PressOn, then one frame.
    bool TapOn(const GameObject& target) {
        if (!PressOn(target)) return false;
        engine->Step();
        return true;
    }
    bool PressView(std::string_view path) {
        const aura::View* view = aura::ViewManager::I()->currentView.Get();
        const GameObject* found = view ? Find(view->gameObject(), path) : nullptr;
        return found ? PressOn(*found) : Fail(std::string(path) + " is not on the shown view");
    }
    bool TapBelow(const GameObject& root, std::string_view path) {
        const GameObject* found = Find(root, path);
        if (!found) return Fail(std::string(path) + " is not below " + root.name());
        return TapOn(*found);
    }
    bool TapView(std::string_view path) {
        const aura::View* view = aura::ViewManager::I()->currentView.Get();
        if (!view) return Fail("no view to tap " + std::string(path) + " on");
        return TapBelow(view->gameObject(), path);
    }
    bool TapDialog(std::string_view path) {
        const aura::BaseDialog* dialog = TopDialog();
        if (!dialog) return Fail("no dialog to tap " + std::string(path) + " on");
        return TapBelow(dialog->gameObject(), path);
    }
    /// Scrolls the grid whose tiles sit under `content` until `tile` is wholly in view, then taps it.
    bool TapTile(const platform::RectTransform& content, const GameObject& tile) {
        auto* scroll = content.transform().Parent()->gameObject().GetComponent<platform::ScrollRect>();
        if (!scroll) return Fail("the tiles of " + content.gameObject().name() + " do not scroll");
        const auto* viewport = scroll->gameObject().GetComponent<platform::RectTransform>();
        const auto* rect = tile.GetComponent<platform::RectTransform>();
        for (float y = 1.0f; y >= -0.01f; y -= 0.05f) {
            scroll->SetNormalizedPosition({0.0f, y});
            if (Inside(rect->ScreenRect(), viewport->ScreenRect())) return TapOn(tile);
        }
        return Fail(tile.name() + " never scrolls into view");
    }

    // --- the main menu
    /// Puts the day's reward offer away unclaimed, when it is up.
    bool CloseDailyReward() {
        if (TopDialogId() != DialogIndex::DialyRewardDialog) return true;
        if (!TapDialog("CloseButton")) return false;
        return StepUntil([] { return TopDialog() == nullptr; }, kFrameRate) || Fail("the reward offer stays");
    }
    /// A tap on the main menu's `button`, then the screen it opens.
    bool OpenFromMenu(std::string_view button, ViewIndex expected) {
        if (Shown() != ViewIndex::MenuView) return Fail("not on the main menu");
        if (!TapView(button)) return false;
        if (!StepUntil([expected] { return Shown() == expected; }, 2 * kViewCap)) return Fail("the screen never opens");
        return Settle();
    }
    /// The current screen's back button, then the main menu set up again.
    bool BackToMenu() {
        if (!TapView("BackButton")) return false;
        if (!StepUntil([] { return Shown() == ViewIndex::MenuView; }, 2 * kViewCap)) {
            return Fail("no way back to the menu");
        }
        return Settle();
    }
    /// Out to the mode select and back, so the main menu is set up again as a player's return makes it.
    bool ReturnToMenu() { return OpenFromMenu("StartButton", ViewIndex::SelectModeView) && BackToMenu(); }
    /// On until the view-loading overlay and the scene-loading panel are down and no view switch runs,
    /// then one frame more.
    bool Settle() {
        const GameObject& viewCover = aura::GlobalGUI::I()->loadUIView->gameObject();
        const GameObject& sceneCover = aura::GlobalGUI::I()->loadMainMenu->gameObject();
        const auto settled = [&] {
            return !viewCover.activeSelf() && !sceneCover.activeSelf() && !aura::ViewManager::I()->IsSwitching();
        };
        if (!StepUntil(settled, kSceneCap)) return Fail("the screens never settle");
        Step();
        return true;
    }

    // --- the fighter shop
    static aura::ShopView* Shop() { return ShownAs<aura::ShopView>(); }
    bool OpenShop() {
        return OpenFromMenu("ShopButton", ViewIndex::ShopView) && (Shop() != nullptr || Fail("no fighter shop"));
    }
    /// A tap on fighter `fighter`'s tile in the shop's grid.
    bool TapShopTile(int fighter) {
        aura::ShopView* shop = Shop();
        if (!shop) return Fail("no fighter shop");
        const aura::CharacterItem* tile = shop->fighterList.at(static_cast<std::size_t>(fighter)).Get();
        return TapTile(*shop->fighterListContent, tile->gameObject());
    }

    // --- into a fight
    /// From the main menu through the mode select to the survival mode's fighter choice.
    bool ToSurvivalChoice() {
        if (!OpenFromMenu("StartButton", ViewIndex::SelectModeView) || !TapView("BTN_SURVIVAL") || !TapView("BTN_GO")) {
            return false;
        }
        if (!StepUntil([] { return Shown() == ViewIndex::ArcadeView; }, 2 * kViewCap)) {
            return Fail("no fighter choice");
        }
        return Settle();
    }
    /// The fighter choice's fight button (reached from the main menu first, when the test is there), then
    /// the booster offer it puts before the fight.
    bool ToTheBoosterOffer() {
        if (Shown() != ViewIndex::ArcadeView && !ToSurvivalChoice()) return false;
        if (!TapView("BTN_FIGHT") || !Settle()) return false;
        return Offer() != nullptr || Fail("no booster offer");
    }
    static aura::BoosterDialog* Offer() { return TopDialogAs<aura::BoosterDialog>(); }
    /// The offer's go button, on to the fight's first frame.
    bool Go() { return TapDialog("GoButton") && ToFirstFightFrame(); }

    // --- fights
    /// From the pre-fight screen to the fight scene's first frame, the one that built the fighters.
    bool ToFirstFightFrame() {
        if (!StepUntil([] { return Fight() && Fight()->currentMap; }, kSceneCap)) return Fail("no fight");
        return (Player() && Npc()) || Fail("the fight has no fighters");
    }
    /// On until the fighters receive control.
    bool ToControl() {
        return StepUntil([] { return Player()->stateID() == aura::StateID::IdleStateID; }, Frames(8.0)) ||
               Fail("the player never gets control");
    }
    bool ToScreenAfterFight(ViewIndex expected) {
        return StepUntil([expected] { return Shown() == expected; }, kEndSequence + kViewCap) ||
               Fail("no " + std::string(aura::ViewIndexName(expected)) + " after the fight");
    }

    static bool Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }
    static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    /// Outlives every run of the game within one test.
    testing_support::TempDir saves;
    platform::DateTime utcNow = FirstMorning();
    platform::ManualClock* clock = nullptr;
    platform::TestAdverts* adverts = nullptr;
};

}  // namespace economy_scenarios
