#include "app/tour_runner.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/game_scenes.hpp"
#include "app/tour_fight_staging.hpp"
#include "app/tour_frame_bounds.hpp"
#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "core/scene_index.hpp"
#include "data/config_fighter.hpp"
#include "data/currency_type.hpp"
#include "economy/iap_shop_view.hpp"
#include "economy/shop_view.hpp"
#include "fighter/autopilot.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "fighter/npc_control.hpp"
#include "fighter/player_control.hpp"
#include "menus/character_item.hpp"
#include "menus/fighter_select_view.hpp"
#include "menus/fighter_tile_grid.hpp"
#include "menus/story_controller.hpp"
#include "menus/story_list.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/input/input_bindings.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/resource/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/system/manual_clock.hpp"
#include "platform/system/test_adverts.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "save/data_manager.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/view.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr int Frames(double seconds) { return TourFightStaging::Frames(seconds); }
/// Caps for anything that waits on a scene load, a view switch or a walk-in.
constexpr int kSceneCap = Frames(30.0);
constexpr int kViewCap = Frames(4.0);
/// Every run is the same morning, the first start of a save, so the daily reward is always offered.
const platform::DateTime kTourMorning(2026, 3, 2, 9, 0, 0, 0, platform::DateTimeKind::Utc);
constexpr std::uint64_t kTourSeed = 20260302;

struct ScreenSize {
    int width = 0;
    int height = 0;
};
constexpr ScreenSize kSizes[] = {{1280, 720}, {2340, 1080}};

/// One walk of the game; a step that fails keeps its reason for the caller.
class TourWalk {
public:
    TourWalk(ScreenSize size, std::filesystem::path folder) : folder_(std::move(folder)) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>(
            platform::HeadlessBackendOptions{.width = size.width, .height = size.height});
        // An advert is always on hand, so the offers that hang on one are shown.
        auto adverts = std::make_unique<platform::TestAdverts>();
        adverts->SetRewardedReady(true);
        adverts_ = adverts.get();
        options.adverts = std::move(adverts);
        options.clock = std::make_unique<platform::ManualClock>(kTourMorning, 0);
        options.seed = kTourSeed;
        engine_ = std::make_unique<Engine>(std::move(options));
        engine_->SetTargetFrameRate(TourFightStaging::kFrameRate);
        engine_->SetScriptedInput(&script_);
        if (const auto bindings = engine_->Assets().LoadText("Input/bindings")) {
            engine_->Input().SetBindings(platform::InputBindings::Parse(*bindings, "Input/bindings"));
        }
        // The music tracks take seconds to synthesize in a checked build and are never heard here.
        engine_->Storage().SetInt(DataManager::kMusicKey, 0);
        staging_.emplace(*engine_, script_);
    }

    const std::string& Error() const { return error_; }
    int Shots() const { return shots_; }

    /// Reaches every stop in turn and shoots it; false at the first that fails.
    bool Walk() {
        for (const Stop& stop : Stops()) {
            const std::string name = (shots_ < 9 ? "0" : "") + std::to_string(shots_ + 1) + "_" + stop.name;
            if (!stop.reach()) {
                error_ = name + ": " + error_;
                return false;
            }
            const std::filesystem::path png = folder_ / (name + ".png");
            engine_->RequestScreenshot(png.string());
            engine_->Step();
            if (!engine_->LastScreenshotSucceeded()) return Fail(name + ": could not write " + png.string());
            // Measured after the shot's frame, so the boxes are where that frame drew them.
            if (stop.fight && !WriteBounds(name, *stop.fight)) return false;
            ++shots_;
        }
        return true;
    }

    struct Stop {
        Stop(std::string stopName, std::function<bool()> reachIt,
             std::optional<TourFrameBounds::Subject> fightShot = std::nullopt)
            : name(std::move(stopName)), reach(std::move(reachIt)), fight(fightShot) {}
        std::string name;
        std::function<bool()> reach;
        /// Set for a shot of the fight: what it is about, and its boxes are written beside it.
        std::optional<TourFrameBounds::Subject> fight;
    };

    /// The walk itself; each stop starts where the one before left the game.
    std::vector<Stop> Stops() {
        using Subject = TourFrameBounds::Subject;
        return {
            {"boot_loading",
             [this] {
                 RegisterGameScenes(*engine_);
                 engine_->Scenes().LoadFirstScene(SceneIndex::BootScene);
                 const auto panelUp = [] {
                     const GlobalGUI* gui = GlobalGUI::I();
                     return gui && gui->loadMainMenu && gui->loadMainMenu->gameObject().activeInHierarchy();
                 };
                 if (!StepUntil(panelUp, kSceneCap)) return Fail("the loading panel never shows");
                 Step(Frames(1.0));  // its read-out has counted up a little
                 return true;
             }},
            {"main_menu_daily_reward",
             [this] {
                 if (!StepUntil([this] { return Scene() == SceneIndex::MainScene; }, kSceneCap)) {
                     return Fail("the main scene never loads");
                 }
                 if (!StepUntil([] { return Shown() == ViewIndex::MenuView; }, kViewCap)) return Fail("no main menu");
                 return SettleOnDialog(DialogIndex::DialyRewardDialog);
             }},
            {"main_menu", [this] { return TapDialog("CloseButton") && DialogsGone() && Settle(); }},
            {"exit_prompt", [this] { return PressBack() && SettleOnDialog(DialogIndex::ExitGameDialog); }},
            {"settings",
             [this] {
                 return TapDialog("CancelButton") && DialogsGone() && TapView("SettingButton") &&
                        SettleOnDialog(DialogIndex::OnSetting);
             }},
            {"help", [this] { return TapDialog("HelpButton") && SettleOnDialog(DialogIndex::Help); }},
            {"credits",
             [this] { return BackToMenu() && TapView("SettingButton") && SettleOnDialog(DialogIndex::OnSetting) && TapDialog("CreditButton") &&
                             SettleOn(ViewIndex::CreditView); }},
            {"tutorial", [this] { return BackToMenu() && TapView("HowToPlayButton") && SettleOn(ViewIndex::TutorialView); }},
            {"mode_select", [this] { return BackToMenu() && TapView("StartButton") && SettleOn(ViewIndex::SelectModeView); }},
            {"arcade_selection", [this] { return ToChoice("BTN_SURVIVAL", ViewIndex::ArcadeView); }},
            {"buy_fighter_dialog",
             [this] { return TapDearestLockedTile() && SettleOnDialog(DialogIndex::BuyACharacterDialog); }},
            {"not_enough_message",
             [this] { return TapDialog("btn_buy") && SettleOnDialog(DialogIndex::MessageDialog); }},
            {"versus_selection",
             [this] { return TapDialog("OkButton") && DialogsGone() && TapView("BackButton") && SettleOn(ViewIndex::SelectModeView) &&
                             ToChoice("BTN_VERSUS", ViewIndex::VersusView); }},
            {"story_map",
             [this] {
                 if (!TapView("BackButton") || !SettleOn(ViewIndex::SelectModeView) || !TapView("BTN_STORY") ||
                     !TapView("BTN_GO") || !Settle()) {
                     return false;
                 }
                 // The map is a scene of its own, loaded behind its own panel: on until its first level takes taps.
                 const auto mapUp = [this] {
                     const StoryList* map = Map();
                     return map && !map->ListLevel.empty() && Reachable(map->ListLevel.front()->gameObject());
                 };
                 if (!StepUntil(mapUp, kSceneCap)) return Fail("no story map");
                 return Settle();
             }},
            {"story_opponent",
             [this] {
                 if (Map()->ListLevel.empty() || !TapOn(Map()->ListLevel.front()->gameObject())) return false;
                 Step(Frames(0.5));
                 return Map()->DialogEnemy->activeInHierarchy() || Fail("no opponent panel");
             }},
            {"shop_heroes",
             [this] {
                 if (!TapBelow(*Map()->DialogEnemy, "CloseButton") || !Settle() ||
                     !TapBelow(Map()->gameObject(), "BackButton") || !SettleOn(ViewIndex::SelectModeView)) {
                     return false;
                 }
                 return BackToMenu() && TapView("ShopButton") && SettleOn(ViewIndex::ShopView);
             }},
            {"shop_locked_fighter", [this] { return TapDearestLockedTile() && Settle(); }},
            {"lucky_spin", [this] { return BackToMenu() && TapView("CasinoButton") && SettleOn(ViewIndex::CasinoView); }},
            {"spin_prize_offer", [this] { return SpinUntilOffer(); }},
            {"exchange_shop",
             [this] {
                 // Diamonds come only from a rare slot of the wheel, so the save is handed the few the smaller
                 // exchange takes, the way a lucky player would hold them; the exchange itself is tapped.
                 if (!ClaimAndStay() || !BackToMenu()) return false;
                 DataManager::I()->AddDiamond(IAPShopView::kSmallDiamonds);
                 return TapView("IAPButton") && SettleOn(ViewIndex::IAPShopView);
             }},
            {"zeni_exchanged",
             [this] {
                 const GameObject* card = OnView("SmallExchange");
                 if (!card) return Fail("no exchange card");
                 if (!TapBelow(*card, "BuyButton") || !SettleOnDialog(DialogIndex::BuyZeniDialog)) return false;
                 Step(Frames(1.0));  // the header's balance has counted up to the new sum
                 return true;
             }},
            {"boosters_tab", [this] { return BackToView() && TapView("TabBoosters") && Settle(); }},
            {"daily_tasks",
             [this] { return BackToMenu() && TapView("DailyTaskButton") && SettleOnDialog(DialogIndex::Quests); }},
            {"achievements",
             [this] { return BackToMenu() && TapView("AchievementButton") && SettleOnDialog(DialogIndex::AchievementDialog); }},
            {"booster_dialog",
             [this] {
                 return BackToMenu() && TapView("StartButton") && SettleOn(ViewIndex::SelectModeView) &&
                        ToChoice("BTN_SURVIVAL", ViewIndex::ArcadeView) && TapView("BTN_FIGHT") && SettleOnDialog(DialogIndex::BoosterDialog);
             }},
            {"pre_fight",
             [this] {
                 // A player who has read the first fight's help, so the fight's own beats come next.
                 engine_->Storage().SetInt(InGameGUI::kHelpSeenKey, 0);
                 if (!TapDialog("GoButton")) return false;
                 if (!StepUntil([] { return Shown() == ViewIndex::PrepareFightView; }, kViewCap)) return Fail("no pre-fight");
                 Step(Frames(0.7));
                 return true;
             }},
            {"fight_opening",
             [this] {
                 if (!StepUntil([] { return Fight() && Fight()->currentMap; }, kSceneCap)) return Fail("no fight");
                 if (!Player() || !Npc()) return Fail("the fight has no fighters");
                 if (!StepUntil([] { return Shown() == ViewIndex::EmptyView; }, kSceneCap)) return Fail("pre-fight stays");
                 Step(Frames(1.0));  // the ready banner is up
                 return true;
             },
             Subject::None},
            {"mid_fight",
             [this] {
                 if (!StepUntil([] { return Player()->stateID() == StateID::IdleStateID; }, Frames(8.0))) {
                     return Fail("the player never gets control");
                 }
                 GameObject* pilot = engine_->CreateGameObject("Autopilot");
                 pilot->AddComponent<Autopilot>()->Drive(*Player(), AutopilotSkill{});
                 autopilot_ = pilot;
                 Step(Frames(2.5));
                 return true;
             },
             Subject::None},
            {"combo_finisher",
             [this] {
                 if (GameObject* pilot = autopilot_.Get()) engine_->Destroy(pilot);
                 return staging_->LandFourStepCombo() || Fail(staging_->Error());
             },
             Subject::Impact},
            {"beam_clash", [this] { return staging_->ClashBeams() || Fail(staging_->Error()); }, Subject::BeamClash},
            // A transformation waits on a full KI bar and a held charge, and the KO on the computer's
            // luck, which play reaches only by chance: both are staged.
            {"transformation", [this] { return staging_->TransformPlayer() || Fail(staging_->Error()); }, Subject::Transformation},
            {"ko_banner", [this] { return staging_->KnockOutPlayer() || Fail(staging_->Error()); }, Subject::None},
            {"continue_offer", [this] { return StepUntilShown(ViewIndex::Reborn, Frames(10.0)) && Settle(); }},
            {"reward_screen",
             [this] {
                 // The decline button shows only after the offer has stood a while.
                 const GameObject* decline = OnView("Btn_nothanks");
                 if (!decline || !StepUntil([&] { return Reachable(*decline); }, Frames(7.0))) return Fail("no way to decline");
                 return TapOn(*decline) && StepUntilShown(ViewIndex::RewardView, Frames(10.0)) && Settle();
             }},
            {"pause_screen",
             [this] {
                 // The replay button the result shows: a run's end offers to claim and go again.
                 const GameObject* replay = nullptr;
                 for (const char* name : {"REPLAY_WIN", "BTN_REPLAY", "REPLAY_WIN1", "BTN_REPLAY1"}) {
                     const GameObject* button = OnView(name);
                     if (!replay && button && Reachable(*button)) replay = button;
                 }
                 if (!replay) return Fail("no replay button");
                 if (!TapOn(*replay)) return false;
                 if (!StepUntil([] { return Fight() && Fight()->currentMap && Shown() == ViewIndex::EmptyView; }, kSceneCap)) {
                     return Fail("the replay never starts");
                 }
                 if (!StepUntil([] { return Player() && Player()->stateID() == StateID::IdleStateID; }, Frames(8.0))) {
                     return Fail("the replay never hands over control");
                 }
                 const InGameGUI* hud = InGameGUI::instance->Get();
                 return hud && TapOn(*hud->menuBtn) && StepUntilShown(ViewIndex::PauseView, kViewCap) && Settle();
             }},
        };
    }

private:
    template <typename Condition>
    bool StepUntil(Condition done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) engine_->Step();
        return done();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step();
    }
    bool StepUntilShown(ViewIndex view, int limit) {
        if (StepUntil([view] { return Shown() == view; }, limit)) return true;
        const BaseDialog* dialog = TopDialog();
        return Fail("never shows " + ViewIndexName(view) + " (the screen is " + ViewIndexName(Shown()) +
                    (dialog ? " under " + DialogIndexName(dialog->dialogID) : std::string()) + ")");
    }
    int Scene() const { return engine_->Scenes().ActiveSceneIndex(); }
    static ViewIndex Shown() {
        const View* view = ViewManager::I()->currentView.Get();
        return view ? view->viewID : ViewIndex::None;
    }
    static BaseDialog* TopDialog() {
        const auto& stack = DialogManager::I()->dialogStack;
        return stack.empty() ? nullptr : stack.back().Get();
    }
    static InGameManager* Fight() { return InGameManager::instance->Get(); }
    static PlayerControl* Player() { return TourFightStaging::Player(); }
    static NpcControl* Npc() { return TourFightStaging::Npc(); }
    StoryList* Map() const {
        const StoryController* story = engine_->FindObjectOfType<StoryController>(true);
        return story ? story->StoryList->GetComponent<StoryList>() : nullptr;
    }

    bool Reachable(const GameObject& target) const {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        const platform::Graphic* hit = rect ? engine_->Events().Raycast(rect->ScreenRect().Center()) : nullptr;
        return target.activeInHierarchy() && hit && hit->transform().IsChildOf(target.transform());
    }
    /// A finger's tap on the centre of `target`, which must be what it lands on; then one frame.
    bool TapOn(const GameObject& target) {
        const auto* rect = target.GetComponent<platform::RectTransform>();
        if (!rect) return Fail(target.name() + " has no screen rect");
        const Vec2 at = rect->ScreenRect().Center();
        const platform::Graphic* hit = engine_->Events().Raycast(at);
        if (!hit || !hit->transform().IsChildOf(target.transform())) return Fail("a tap on " + target.name() + " misses it");
        engine_->Events().Tap(at);
        engine_->Step();
        return true;
    }
    bool TapBelow(const GameObject& root, const std::string& name) {
        const Transform* found = root.transform().FindDeep(name);
        return found ? TapOn(found->gameObject()) : Fail(name + " is not below " + root.name());
    }
    static const GameObject* OnView(const std::string& name) {
        const View* view = ViewManager::I()->currentView.Get();
        const Transform* found = view ? view->transform().FindDeep(name) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    bool TapView(const std::string& name) {
        const View* view = ViewManager::I()->currentView.Get();
        return view ? TapBelow(view->gameObject(), name) : Fail("no view to tap " + name + " on");
    }
    bool TapDialog(const std::string& name) {
        const BaseDialog* dialog = TopDialog();
        return dialog ? TapBelow(dialog->gameObject(), name) : Fail("no dialog to tap " + name + " on");
    }
    /// Until the covers are down and no view switch runs, then one frame more for the walk-in's end.
    bool Settle() {
        const GameObject& viewCover = GlobalGUI::I()->loadUIView->gameObject();
        const GameObject& sceneCover = GlobalGUI::I()->loadMainMenu->gameObject();
        const auto settled = [&] {
            return !viewCover.activeSelf() && !sceneCover.activeSelf() && !ViewManager::I()->IsSwitching();
        };
        if (!StepUntil(settled, kSceneCap)) return Fail("the screens never settle");
        Step(Frames(0.3));
        return true;
    }
    bool SettleOn(ViewIndex view) { return StepUntilShown(view, kViewCap) && Settle(); }
    bool SettleOnDialog(DialogIndex dialog) {
        const auto up = [dialog] { return TopDialog() && TopDialog()->dialogID == dialog; };
        if (StepUntil(up, kViewCap)) return Settle();
        const BaseDialog* top = TopDialog();
        return Fail("never opens " + DialogIndexName(dialog) + " (" +
                    (top ? DialogIndexName(top->dialogID) + " is up" : std::string("no dialog is up")) + ")");
    }
    /// The chosen mode card and the go button of the mode select, on to the mode's choice.
    bool ToChoice(const std::string& card, ViewIndex choice) {
        return TapView(card) && TapView("BTN_GO") && SettleOn(choice);
    }
    /// Dialogs closed and views backed out, the way a player finds the main menu again.
    bool BackToMenu() {
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (Shown() == ViewIndex::MenuView && !TopDialog()) return true;
            // The first back or close button a finger can reach, the top dialog's before the view's.
            bool tapped = false;
            const BaseDialog* dialog = TopDialog();
            const View* view = ViewManager::I()->currentView.Get();
            for (const GameObject* root : {dialog ? &dialog->gameObject() : nullptr, view ? &view->gameObject() : nullptr}) {
                for (const char* name : {"CloseButton", "BackButton", "OkButton"}) {
                    const Transform* found = root && !tapped ? root->transform().FindDeep(name) : nullptr;
                    if (found && Reachable(found->gameObject())) {
                        if (!TapOn(found->gameObject())) return false;
                        tapped = true;
                    }
                }
            }
            if (!tapped) return Fail("no way back to the main menu");
            if (!Settle()) return false;
        }
        return (Shown() == ViewIndex::MenuView && !TopDialog()) || Fail("no way back to the main menu");
    }
    /// The wheel turned (the free turn, then turns paid for by watching an advert) until a prize comes
    /// with the offer to double it; prizes before that are taken as they stand.
    bool SpinUntilOffer() {
        const auto offered = [] { return TopDialog() && TopDialog()->dialogID == DialogIndex::MessageWithOptionDialog; };
        for (int spin = 0; spin < 12; ++spin) {
            const bool free = spin == 0 && !spunFree_;
            spunFree_ = true;
            if (!TapView(free ? "FreeButton" : "AdsButton")) return false;
            if (!free) {
                Step(1);
                adverts_->FinishRewarded();
            }
            if (!StepUntil([] { return TopDialog() != nullptr; }, Frames(15.0))) return Fail("the wheel gives nothing");
            if (!Settle()) return false;
            if (offered()) return true;
            // An offer to double is declined by claiming; a plain prize message is closed.
            const bool offer = TopDialog()->dialogID == DialogIndex::MessageWithOptionDialog;
            if (!TapDialog(offer ? "BackButton" : "OkButton") || !Settle()) return false;
            if (TopDialog() && !BackToView()) return false;
        }
        return Fail("the wheel never offers to double a prize");
    }
    /// The prize on offer taken as it stands, its message closed.
    bool ClaimAndStay() { return TapDialog("BackButton") && Settle() && (!TopDialog() || BackToView()); }
    bool DialogsGone() {
        return (StepUntil([] { return TopDialog() == nullptr; }, kViewCap) || Fail("a dialog stays")) && Settle();
    }
    /// The view under a message: its OK button, then the screens settle.
    bool BackToView() { return TapDialog("OkButton") && DialogsGone(); }
    /// The back key pressed for one frame, the way a phone's back button or Escape arrives.
    bool PressBack() {
        const std::int64_t next = engine_->Time().frameCount + 1;
        script_.KeyAt(next, platform::Key::Escape, true);
        script_.KeyAt(next + 1, platform::Key::Escape, false);
        Step(2);
        return true;
    }
    /// A tap on the locked zeni-priced fighter with the highest price a finger can reach on the current
    /// fighter list: the one a new save surely cannot afford, so its offer is the one to show.
    bool TapDearestLockedTile() {
        const View* view = ViewManager::I()->currentView.Get();
        const std::vector<Ref<CharacterItem>>* tiles = nullptr;
        if (const auto* select = dynamic_cast<const FighterSelectView*>(view)) tiles = &select->fighterList;
        if (const auto* shop = dynamic_cast<const ShopView*>(view)) tiles = &shop->fighterList;
        if (!tiles) return Fail("no fighter list on " + ViewIndexName(Shown()));
        const GameObject* dearest = nullptr;
        int price = 0;
        for (int i = 0; i < static_cast<int>(tiles->size()); ++i) {
            const ConfigFighterRecord* record = FighterTileGrid::Fighter(i);
            const CharacterItem* tile = (*tiles)[static_cast<std::size_t>(i)].Get();
            const platform::Button* button = tile ? tile->BTN_CHOOSE.Get() : nullptr;
            if (!record || !button || FighterTileGrid::IsUnlocked(i) || record->price_type != CurrencyType::ZENIE) continue;
            if (record->unlock_price > price && Reachable(button->gameObject())) {
                dearest = &button->gameObject();
                price = record->unlock_price;
            }
        }
        return dearest ? TapOn(*dearest) : Fail("no locked fighter within reach");
    }
    bool WriteBounds(const std::string& stop, TourFrameBounds::Subject subject) {
        const InGameManager* fight = Fight();
        if (!fight) return Fail(stop + ": no fight to measure");
        const Vec2 canvas = engine_->GetBackend().GetRenderer().CanvasSize();
        const std::filesystem::path file = folder_ / (stop + ".bounds");
        return TourFrameBounds::Write(TourFrameBounds::Measure(*engine_, *fight, subject), canvas, file) ||
               Fail(stop + ": could not write " + file.string());
    }
    bool Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
        return false;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Engine> engine_;
    std::string error_;
    int shots_ = 0;
    Ref<GameObject> autopilot_;
    platform::ScriptedInput script_;
    std::optional<TourFightStaging> staging_;  ///< made once the engine is
    bool spunFree_ = false;
    platform::TestAdverts* adverts_ = nullptr;  ///< owned by the engine, which outlives every use
};

}  // namespace

int RunTour(const CommandLine& options) {
    platform::Log::SetQuiet(true);
    for (const ScreenSize size : kSizes) {
        const std::filesystem::path folder =
            std::filesystem::path(options.tour) / (std::to_string(size.width) + "x" + std::to_string(size.height));
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        if (made) {
            std::fprintf(stderr, "aura-clash: cannot make the tour folder %s: %s\n", folder.c_str(), made.message().c_str());
            return 1;
        }
        TourWalk walk(size, folder);
        if (!walk.Walk()) {
            std::fprintf(stderr, "aura-clash: the tour stopped at %s\n", walk.Error().c_str());
            return 1;
        }
        std::printf("Tour: %d screens at %dx%d in %s\n", walk.Shots(), size.width, size.height, folder.c_str());
    }
    return 0;
}

}  // namespace aura
