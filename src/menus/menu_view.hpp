#pragma once
// The main menu: the home screen of the main scene. It shows the zeni balance and the way into every
// section of the game, marks the sections with something to collect (daily reward, daily tasks, the
// lucky spin), offers the daily login reward on the first visit of each calendar day and turns the back
// key into the exit prompt.
//
// Lives on the pooled "MenuView" object (MenuViewPrefab); the ViewManager calls the View operations and
// the prefab's buttons call the handlers. Every handler plays the click first unless it says otherwise.
//
// Stored entries it owns (integer unless said): "INDEXDIALYWARD" (index of the daily reward offered
// today, -1 before the first), "LASTDAY" (text: the date of the last offer), "REWARD" + n (0 while
// reward n of the run is unclaimed) and, per day offered, an entry named by that day's date text.
// Dates are "MM/dd/yyyy" of the engine clock's local time.
#include <functional>
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

class MenuView : public View {
public:
    static constexpr std::string_view kIndexDailyRewardKey = "INDEXDIALYWARD";
    static constexpr std::string_view kLastDayKey = "LASTDAY";
    static constexpr std::string_view kRewardKeyPrefix = "REWARD";
    /// A daily-task counter at exactly this value is complete and waits to be claimed.
    static constexpr int kQuestComplete = 5;
    /// The count-up climbs by this much per step, one step every kCountUpStepSeconds.
    static constexpr int kCountUpStep = 10;
    static constexpr float kCountUpStepSeconds = 0.02f;
    static constexpr float kBalanceRevealSeconds = 0.5f;
    /// The run of rewards is scanned up to the stored index, but never past this: the index is read from
    /// storage a player can edit, and a wild value must not stall the menu.
    static constexpr int kLongestRewardRun = 10000;

    /// What the menu asks of the screens above its layer (the economy: shop, gifts, daily tasks).
    /// They set the hooks while they exist; an empty hook is skipped.
    struct EconomyHooks {
        /// Right after the switch to the shop is asked for, with the save record's lastHeroChoose: the
        /// shop highlights that fighter and refreshes its unlocks.
        std::function<void(int lastHeroChoose)> shopOpened;
        /// Set-up, before the save files are loaded: the seasonal gift registers its save block.
        std::function<void()> registerGiftSaveData;
        /// Set-up, after the save files are loaded: the seasonal gift reads its block.
        std::function<void()> initGift;
        /// After the task panel is shown: it re-reads the counters. A hook that throws is ignored (the
        /// panel refreshes itself when it starts).
        std::function<void()> refreshDailyTasks;
        /// While the menu prefab is built, last: the online gift fills `slot` (an empty node at the
        /// screen's right edge, named "GiftOnlineSlot") with its button and may add its pop-up to
        /// `screen`, the menu's root. Without the hook the slot stays empty and takes no taps.
        std::function<void(Engine& engine, GameObject& screen, GameObject& slot)> buildGiftOnline;
    };
    static inline platform::EngineStatic<EconomyHooks> economyHooks{EconomyHooks{}};

    /// The first menu that was set up; the reward and task dialogs reach the menu through it. Empty
    /// again for every new engine.
    static inline platform::EngineStatic<Ref<MenuView>> menuView{Ref<MenuView>()};

    // Set by the prefab.
    /// The zeni balance.
    Ref<platform::Text> zenie;
    /// The line under the title; a single space at set-up.
    Ref<platform::Text> Txt_Bar;
    /// The title: "MENU".
    Ref<platform::Text> txt_bar;
    /// Markers on the daily-task, lucky-spin and daily-reward buttons.
    Ref<GameObject> OBJ_DAILY_TASK_NOTE;
    Ref<GameObject> OBJ_CASINO_NOTE;
    Ref<GameObject> WarnDailyWard;

    /// Today's and yesterday's date text, computed at every set-up.
    std::string datenow;
    std::string datelast;

    /// Runs, in order: the reward marker, the dates, the static slot, the title line and balance, the
    /// seasonal gift and save files, the daily reset, the lucky-spin marker, the title, the task marker,
    /// and last the daily reward offer.
    void Setup(ViewParamsPtr viewParams) override;
    /// Menu music, then lifts the overlay.
    void WalkedIn() override;

    // --- handlers
    /// Cover, then the mode select.
    void OnStartGame();
    /// Cover, then the fighter shop (economyHooks.shopOpened runs right after the switch is asked for).
    void OnShop();
    /// Cover, then the tutorial.
    void OnHowToPlay();
    /// Cover, then the SettingView screen. The menu's own settings button opens the settings dialog
    /// through `onsetting` instead; a scene without a SettingView screen logs and stays.
    void OnSetting();
    /// Cover, then the lucky spin.
    void OnCasino();
    /// Cover, then the exchange shop.
    void OnIAP();
    /// The daily reward dialog, then the reward marker is hidden.
    void OnDailyReward();
    /// The task panel, its marker hidden, then economyHooks.refreshDailyTasks.
    void OnDailyMission();
    /// No sound: the achievement dialog.
    void OnAdsAchievement();
    /// No sound: 10000 zeni. A test control no button calls.
    void hackvoin();

    // --- operations other screens call
    /// Shows the reward marker when any reward of the run so far is unclaimed.
    void CheckDailyReward();
    void hideWarn();
    /// Types the balance into `zenie` over kBalanceRevealSeconds.
    void updatecointxt();
    /// Starts the count-up from `num1` (a count-up still running is stopped first).
    void update_coin(int num1);
    /// The count-up routine: from `num2` + 10, climbing 10 every 0.02 s of game time while below the
    /// balance, ending exactly on the balance.
    Routine AnimationXCoin(int num2);

    // --- set-up steps
    /// The daily login reward offer, at most once per calendar day (see the .cpp).
    void ShowDialyWard();
    /// Shows the task marker when any daily-task counter stands at kQuestComplete.
    void SetQuest();
    /// Shows the lucky-spin marker when the free spin's cool-down has passed.
    void CheckCasino();

    /// `date` as "MM/dd/yyyy".
    static std::string FormatDate(const platform::DateTime& date);

protected:
    /// First start of the pooled object: the menu music from its beginning.
    void Start() override;
    /// Every showing: the match flow's mode goes back to VERSUS.
    void OnEnable() override;
    /// One exit prompt per press of the back key while the menu is the view on screen (not switching,
    /// not under the view-loading overlay) and no exit prompt is shown yet.
    void Update() override;

private:
    void ShowBalance(int amount);

    RoutineHandle countUp_;
};

}  // namespace aura
