/*
 * Runs the home screen: Setup refreshes texts, markers and the daily reward offer, the handlers
 * lead on to other views and dialogs, and Update answers the back key. The reward logic lives in
 * the key-value store, where CheckDailyReward and ShowDialyWard share the same index and claim
 * entries. Markers for tasks and the lucky spin come from the counters and the save record
 * instead. Work belonging to the economy screens is reached through economyHooks, each tested
 * before it is called.
 */
#include "menus/menu_view.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <utility>

#include "core/game_config.hpp"
#include "match/game_manager.hpp"
#include "menus/menu_screens.hpp"
#include "platform/input/input_system.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "save/data_manager.hpp"
#include "save/date_time_helper.hpp"
#include "save/save_game_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/base_dialog.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_counters.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

constexpr std::string_view kWho = "MenuView";

// Reward 3 is stored under "REWARD3"; the marker scan and the clearing of an old run both build
// their keys here.
std::string RewardKey(int n) { return std::string(MenuView::kRewardKeyPrefix) + std::to_string(n); }

/// The stored index of today's reward, held to -1 .. kLongestRewardRun.
int StoredRewardIndex(const platform::KeyValueStore& storage) {
    // A missing entry reads as 0, so reward 0 is still looked at, while -1 makes the loops over
    // the run do nothing.
    return std::clamp(storage.GetInt(MenuView::kIndexDailyRewardKey, 0), -1, MenuView::kLongestRewardRun);
}

// An empty reference is skipped, so a menu built without one of its markers still works.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* live = object.Get()) live->SetActive(shown);
}

bool ExitPromptShown() {
    // Searches the whole stack, since another dialog may lie over the prompt; empty entries are
    // passed over.
    for (const Ref<BaseDialog>& dialog : DialogManager::I()->dialogStack) {
        if (dialog && dialog->dialogID == DialogIndex::ExitGameDialog) return true;
    }
    return false;
}

int QuestCounter(int task) {
    switch (task) {
        case 0: return ViewCounters::getQUESTS_0();
        case 1: return ViewCounters::getQUESTS_1();
        case 2: return ViewCounters::getQUESTS_2();
        case 3: return ViewCounters::getQUESTS_3();
        case 4: return ViewCounters::getQUESTS_4();
        case 5: return ViewCounters::getQUESTS_5();
        default: return ViewCounters::getQUESTS_6();
    }
}
// Matches the cases of QuestCounter, 0 to 6. With a larger count the default case would read the
// last counter again, so a new task needs its own case too.
constexpr int kDailyTaskCount = 7;

}  // namespace

// The text doubles as a storage key and is compared with the stored last day, so another format
// would no longer match entries already saved. 7 March 2025 gives "03/07/2025": ten characters and
// the terminator fit the buffer.
std::string MenuView::FormatDate(const platform::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.Month(), date.Day(), date.Year());
    return text;
}

// --- lifecycle

void MenuView::Start() {
    AudioManager* audio = AudioManager::I();
    audio->StopMusic();
    audio->PlayMusic(MusicIndex::MAIN);
}

void MenuView::OnEnable() { GameManager::I()->gameMode = GameMode::VERSUS; }

void MenuView::Update() {
    // The press, not the hold: a held key would otherwise stack a prompt every frame.
    if (!engine().Input().GetKeyDown(platform::Key::Escape)) return;
    // Only the menu on screen answers: not one walking out, nor one under the cover of a switch.
    const ViewManager* views = ViewManager::Instance->Get();
    // CoverShown is asked as well as IsSwitching because the overlay goes up before the switch is
    // requested from its callback.
    if (!views || views->currentView.Get() != this || views->IsSwitching() || CoverShown()) return;
    if (ExitPromptShown()) return;
    DialogManager::Show(DialogIndex::ExitGameDialog);
}

void MenuView::Setup(ViewParamsPtr /*viewParams*/) {
    CheckDailyReward();
    // One clock reading serves both dates, so they stay a day apart even if midnight passes during
    // set-up.
    const platform::DateTime now = DateTimeHelper::GetTimeNow();
    datenow = FormatDate(now);
    datelast = FormatDate(now.AddDays(-1));
    // An earlier menu that is still alive keeps the slot.
    if (!menuView->Get()) menuView = Ref<MenuView>(this);
    if (platform::Text* line = Txt_Bar.Get()) line->text = " ";
    ShowBalance(DataManager::I()->zeni());

    EconomyHooks& hooks = *economyHooks;
    // The gift has to register its block before Load and read it after, so these three steps keep
    // their order.
    if (hooks.registerGiftSaveData) hooks.registerGiftSaveData();
    SaveGameManager::I().Load(true, true);
    if (hooks.initGift) hooks.initGift();

    DataManager::I()->CheckResetNewDay();
    CheckCasino();
    if (platform::Text* title = txt_bar.Get()) title->text = "MENU";
    SetQuest();
    // Comes last and needs datenow and datelast from above, as well as the stored run.
    ShowDialyWard();
}

void MenuView::WalkedIn() {
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
    Uncover();
}

// --- handlers

void MenuView::OnStartGame() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::SelectModeView, kWho);
}

void MenuView::OnShop() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    // Without a save record the shop is told fighter 0. The record is read when the callback runs,
    // not when the button is pressed.
    CoverAndSwitch(ViewIndex::ShopView, kWho, [] {
        const DataManager* data = DataManager::I();
        const int lastHero = data->saveData ? data->saveData->lastHeroChoose : 0;
        if (const auto& shopOpened = economyHooks->shopOpened) shopOpened(lastHero);
    });
}

void MenuView::OnHowToPlay() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::TutorialView, kWho);
}

void MenuView::OnSetting() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::SettingView, kWho);
}

void MenuView::OnCasino() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::CasinoView, kWho);
}

void MenuView::OnIAP() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    CoverAndSwitch(ViewIndex::IAPShopView, kWho);
}

void MenuView::OnDailyReward() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::DialyRewardDialog);
    hideWarn();
}

void MenuView::OnDailyMission() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::Quests);
    // The marker goes out on opening, whether or not the tasks were claimed; the next SetQuest
    // works it out again from the counters.
    SetShown(OBJ_DAILY_TASK_NOTE, false);
    if (const auto& refresh = economyHooks->refreshDailyTasks) {
        try {
            refresh();
        } catch (const std::exception& error) {
            // The panel refreshes itself when it starts; a panel not ready yet is no fault of the menu.
            platform::Log::Warning(std::string("[MenuView] The task panel could not refresh yet: ") + error.what());
        }
    }
}

void MenuView::OnAdsAchievement() { DialogManager::Show(DialogIndex::AchievementDialog); }

void MenuView::hackvoin() { DataManager::I()->AddZeni(10000); }

// --- markers and balance

void MenuView::CheckDailyReward() {
    // Hidden first, so a run with every reward claimed leaves it off. With index 2 the entries 0,
    // 1 and 2 are read, and the first one at 0 or missing turns it on and ends the scan.
    SetShown(WarnDailyWard, false);
    const platform::KeyValueStore& storage = engine().Storage();
    const int last = StoredRewardIndex(storage);
    for (int n = 0; n <= last; ++n) {
        if (storage.GetInt(RewardKey(n), 0) == 0) {
            SetShown(WarnDailyWard, true);
            return;
        }
    }
}

void MenuView::hideWarn() { SetShown(WarnDailyWard, false); }

void MenuView::SetQuest() {
    bool complete = false;
    // Tests for equality, so a counter at 4 or 6 does not light the marker.
    for (int task = 0; task < kDailyTaskCount; ++task) complete = complete || QuestCounter(task) == kQuestComplete;
    SetShown(OBJ_DAILY_TASK_NOTE, complete);
}

void MenuView::CheckCasino() {
    const DataManager* data = DataManager::I();
    // The marker shows from the exact second the cool-down ends, and stays hidden while there is
    // no save record.
    const bool ready = data->saveData && DateTimeHelper::GetTimeNow().SecondsSince(data->saveData->lastFreeCasino) >=
                                             GameConfig::CASINO_TIME_COOLDOWN;
    SetShown(OBJ_CASINO_NOTE, ready);
}

void MenuView::ShowBalance(int amount) {
    if (platform::Text* text = zenie.Get()) text->text = std::to_string(amount);
}

void MenuView::updatecointxt() {
    platform::Text* text = zenie.Get();
    if (!text) return;
    // Ends a reveal still running on this text, so that two tweens do not write to it at once.
    engine().Tweens().KillTarget(text->gameObject().Handle().Key());
    platform::TweenText(engine().Tweens(), *text, std::to_string(DataManager::I()->zeni()), kBalanceRevealSeconds);
}

void MenuView::update_coin(int num1) {
    // Two count-ups would write different numbers to the same text in turn.
    StopCoroutine(countUp_);
    countUp_ = StartCoroutine(AnimationXCoin(num1));
}

Routine MenuView::AnimationXCoin(int num2) {
    // Wider than the balance, so adding a step near the top of the int range cannot overflow. The
    // cast below is in range because the value shown there is never above the balance.
    std::int64_t shown = num2;
    for (;;) {
        shown += kCountUpStep;
        // Read again at each step, so a balance that changes during the climb moves the end point.
        // From 100 with a balance of 125 the text shows 110, 120 and then 125; a start above the
        // balance shows the balance at once.
        const int balance = DataManager::I()->zeni();
        if (balance < shown) {
            ShowBalance(balance);
            co_return;
        }
        ShowBalance(static_cast<int>(shown));
        co_await WaitForSeconds(kCountUpStepSeconds);
    }
}

// --- the daily login reward

// Offered on the first set-up of each calendar day. The run of consecutive days goes on when the last
// offer was yesterday; after a missed day every reward of the old run is cleared and the run restarts
// at index 0. The reward dialog pays, marks each claim and ends a completed run itself.
void MenuView::ShowDialyWard() {
    platform::KeyValueStore& storage = engine().Storage();
    // Only the presence of the entry counts, not its value.
    if (storage.HasKey(datenow)) return;
    // An offer on 03/07/2025 stores that date, which equals datelast on 03/08/2025, so the run
    // goes on. Any other text, or none, starts a new run.
    if (storage.GetString(kLastDayKey) != datelast) {
        const int last = StoredRewardIndex(storage);
        for (int n = 0; n <= last; ++n) storage.SetInt(RewardKey(n), 0);
        // The increment below turns -1 into 0, the first reward. In an unbroken run a stored 3
        // becomes 4 and the earlier claims stay.
        storage.SetInt(kIndexDailyRewardKey, -1);
    }
    // Stored before the dialog is shown, so the new index is already in place when it opens.
    storage.SetInt(kIndexDailyRewardKey, StoredRewardIndex(storage) + 1);
    DialogManager::Show(DialogIndex::DialyRewardDialog);
    storage.SetString(kLastDayKey, datenow);
    storage.SetInt(datenow, 0);
    // Once a day: a crash straight after must not offer the same day twice.
    storage.Flush();
}

}  // namespace aura
