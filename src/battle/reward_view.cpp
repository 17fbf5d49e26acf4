/*
 * Works out what a finished fight pays, shows it and carries out the player's choice of where to
 * go next. Setup clears the amounts and hands over to the win, survival or loss routine; only then
 * can it write the total, which reads the amounts, and count the tasks, which reads temp. The exit
 * handlers pass BeginExit first and then share LeaveForMenus or Replay. A completed advert doubles
 * the same amount fields, and Total() adds them up afresh when a button pays.
 */
#include "battle/reward_view.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/battle_screen_actions.hpp"
#include "fighter/in_game_gui.hpp"
#include "fighter/in_game_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The daily missions each mode advances by one per fight, won or lost.
constexpr int kStoryMission = 2;
constexpr int kVersusMission = 1;
constexpr int kSurvivalMission = 3;
// A task counter stops advancing once it has passed this.
constexpr int kTaskCounterCap = 4;

std::string Plus(int amount) { return "+" + std::to_string(amount); }

// This and the helpers below skip a null element, so one unset reference does not stop the rest of
// the screen from being set up.
void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const Ref<GameObject>& object, bool shown) { Show(object.Get(), shown); }

void Show(platform::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void Write(platform::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void Write(const Ref<platform::Text>& label, const std::string& text) { Write(label.Get(), text); }

void SetInteractable(const Ref<platform::Button>& button, bool interactable) {
    if (platform::Button* live = button.Get()) live->interactable = interactable;
}

// The setter takes no value, so the limit is tested on the count before the call: at 4 it is
// called once more, at 5 no longer.
void Advance(int (*get)(), void (*set)()) {
    if (get() <= kTaskCounterCap) set();
}

// A story level that was never stored is read as 0, which is not in the list and earns no bonus.
bool IsBossLevel(int level) {
    return std::find(std::begin(RewardView::kBossLevels), std::end(RewardView::kBossLevels), level) !=
           std::end(RewardView::kBossLevels);
}

bool GoldBuffed() {
    const DataManager* data = DataManager::I();
    return data->saveData && data->saveData->buffgold;
}

}  // namespace

int RewardView::Total() const { return reward + bonus + booster + hp80 + minute3; }

// The values go in by position, so their order must match the fields of Column; two swapped
// buttons would still compile.
RewardView::Column RewardView::StoryColumn() const {
    return {IMGWIN_TITLE.Get(), IMGLOSE_TITLE.Get(), IMGRESULT_TITLE.Get(), LBL_REWARD.Get(),   LBL_BONUS.Get(),
            BTN_CLAIM.Get(),    BTN_MAIN_MENU.Get(), BTN_REPLAY.Get(),      BTN_X2COIN.Get(), REPLAY_WIN.Get()};
}

RewardView::Column RewardView::OtherColumn() const {
    return {IMGWIN_TITLE1.Get(), IMGLOSE_TITLE1.Get(), IMGRESULT_TITLE1.Get(), LBL_REWARD1.Get(),   LBL_BONUS1.Get(),
            BTN_CLAIM1.Get(),    BTN_MAIN_MENU1.Get(), BTN_REPLAY1.Get(),      BTN_X2COIN1.Get(), REPLAY_WIN1.Get()};
}

void RewardView::Setup(ViewParamsPtr) {
    const GameManager* match = GameManager::I();
    const bool story = match->gameMode == GameMode::ARCADE;
    // A story loss uses canvasVus, which is why SetUpLoss touches only elements whose names end in
    // 1.
    const bool storyWin = story && match->isWin;
    Show(canvasAr, storyWin);
    Show(canvasVus, !storyWin);
    // OnRewardedCompleted switches these off, so a new showing has to switch them on again.
    SetInteractable(BTN_X2COIN, true);
    SetInteractable(BTN_X2COIN1, true);
    if (InGameGUI* hud = InGameGUI::instance->Get()) hud->HideAll();
    for (const Ref<GameObject>* hidden : {&Story1, &Story2, &Story3, &StarBooster, &star80hp, &star3minute}) {
        Show(*hidden, false);
    }
    reward = bonus = booster = hp80 = minute3 = 0;
    leaving_ = false;
    // A star routine from the last showing could otherwise wake after the reset and show its stars
    // on this one.
    StopCoroutine(stars_);

    // isWin is asked first, so a survival match reaches its own branch only when it is not marked
    // as won.
    if (match->isWin) {
        SetUpWin(story);
    } else if (match->gameMode == GameMode::SURVIVAL) {
        SetUpSurvivalEnd();
    } else {
        SetUpLoss();
    }

    Write(LBL_TOTAL1, Plus(Total()));
    Write(LBL_TOTAL, Plus(Total()));
    // Needs temp from the routines above, and comes before the save so that the mission updates
    // are made by then.
    CountTasks();
    DataManager::I()->SaveGameData();
}

void RewardView::SetUpWin(bool story) {
    temp = true;
    AudioManager::I()->StopMusic();
    PlayScreenSound(MenuSoundIndex::VICTORY);

    platform::KeyValueStore& storage = engine().Storage();
    if (story) {
        for (const Ref<GameObject>* shown : {&Story1, &Story2, &Story3}) Show(*shown, true);
        const int level = storage.GetInt(kStoryNowKey, 0);
        if (IsBossLevel(level)) bonus = kBossBonus;
        const std::string goalKey = std::string(kBoosterGoalKeyPrefix) + std::to_string(level);
        // The presence of the key is the mark, not its value; a later win with boosters leaves it
        // in place.
        if (!storage.HasKey(goalKey) && NoBoosterTaken()) storage.SetInt(goalKey, 0);
    }

    reward = GameManager::I()->GetZenieReward();

    const Column column = story ? StoryColumn() : OtherColumn();
    Show(column.winTitle, true);
    Show(column.loseTitle, false);
    Show(column.resultTitle, false);
    Write(column.rewardLine, Plus(reward));
    Write(column.bonusLine, Plus(bonus));

    if (story) {
        booster = NoBoosterTaken() ? kGoalReward : 0;
        hp80 = *InGameManager::star80hp ? kGoalReward : 0;
        minute3 = *InGameGUI::star3minute ? kGoalReward : 0;
        stars_ = StartCoroutine(ShowStars());
        Write(LBL_USEBOOSTER, Plus(booster));
        Write(LBL_3MINUTE, Plus(minute3));
        Write(LBL_80HP, Plus(hp80));
    }

    // The gold boost pays twice the base and the bonus; their lines above keep the single amounts.
    if (GoldBuffed()) {
        // With a base of 50 on a boss level the lines read +50 and +30, but 100 and 60 are
        // counted. The goals are not doubled, so all three add 30 and the total is 190.
        reward *= 2;
        bonus *= 2;
    }

    // The menu button leaves without paying, so a win offers just the two buttons that pay.
    Show(column.mainMenu, false);
    Show(column.replay, false);
    Show(column.x2Coin, false);
    Show(column.replayWin, true);
    Show(column.claim, true);
}

void RewardView::SetUpSurvivalEnd() {
    reward = GameManager::I()->GetZenieReward();
    // The end of a run counts for the task counters although isWin is false here.
    temp = true;
    AudioManager::I()->StopMusic();
    PlayScreenSound(MenuSoundIndex::VICTORY);

    Show(IMGWIN_TITLE1, false);
    Show(IMGLOSE_TITLE1, false);
    Show(IMGRESULT_TITLE1, true);
    Write(LBL_REWARD1, Plus(reward));
    Write(LBL_BONUS1, Plus(bonus));

    Show(BTN_CLAIM1.Get(), true);
    Show(BTN_REPLAY1.Get(), false);
    Show(BTN_X2COIN1.Get(), false);
    Show(REPLAY_WIN1.Get(), true);
    Show(BTN_MAIN_MENU1.Get(), false);
}

void RewardView::SetUpLoss() {
    temp = false;
    AudioManager::I()->StopMusic();
    PlayScreenSound(MenuSoundIndex::LOSE);

    Show(IMGWIN_TITLE1, false);
    Show(IMGLOSE_TITLE1, true);
    Show(IMGRESULT_TITLE1, false);
    // The amounts are still 0 from the reset, so the total that Setup writes afterwards also reads
    // +0.
    for (const Ref<platform::Text>* line : {&LBL_REWARD1, &LBL_BONUS1, &LBL_TOTAL1}) Write(*line, Plus(0));

    Show(BTN_CLAIM1.Get(), false);
    Show(BTN_MAIN_MENU1.Get(), true);
    Show(BTN_REPLAY1.Get(), true);
    Show(REPLAY_WIN1.Get(), false);
    Show(BTN_X2COIN1.Get(), false);
}

void RewardView::CountTasks() {
    const GameManager* match = GameManager::I();
    const GameMode mode = match->gameMode;
    DataManager* data = DataManager::I();
    // Stands before the temp check, so a loss advances the mission too; training advances none.
    switch (mode) {
        case GameMode::ARCADE:
            data->UpdateDailyMission(kStoryMission, 1);
            break;
        case GameMode::VERSUS:
            data->UpdateDailyMission(kVersusMission, 1);
            break;
        case GameMode::SURVIVAL:
            data->UpdateDailyMission(kSurvivalMission, 1);
            break;
        case GameMode::TRANING:
            break;
    }
    // A loss stops here. Clearing the flag below means one set-up counts a fight once.
    if (!temp) return;
    temp = false;
    if (mode == GameMode::TRANING) return;
    // One fight can reach two counters: a versus win on HARD tries QUESTS_5 here and QUESTS_0 in
    // the switch.
    if (match->gameDifficult == GameDifficult::HARD) Advance(&ViewManager::getQUESTS_5, &ViewManager::SetQUESTS_5);
    if (match->gameDifficult == GameDifficult::HELL) Advance(&ViewManager::getQUESTS_6, &ViewManager::SetQUESTS_6);
    switch (mode) {
        case GameMode::VERSUS:
            Advance(&ViewManager::getQUESTS_0, &ViewManager::SetQUESTS_0);
            break;
        case GameMode::ARCADE:
            Advance(&ViewManager::getQUESTS_1, &ViewManager::SetQUESTS_1);
            break;
        case GameMode::SURVIVAL:
            Advance(&ViewManager::getQUESTS_3, &ViewManager::SetQUESTS_3);
            break;
        case GameMode::TRANING:
            break;
    }
}

Routine RewardView::ShowStars() {
    // Read now: leaving the screen within the delay spends the boosters and clears their flags.
    const bool noBooster = NoBoosterTaken();
    co_await WaitForSeconds(kStarDelaySeconds);
    Show(StarBooster, noBooster);
    // Unlike the booster state, these two flags are read after the delay and must hold their
    // values until then.
    Show(star80hp, *InGameManager::star80hp);
    Show(star3minute, *InGameGUI::star3minute);
}

bool RewardView::BeginExit() {
    // The interstitial and the sound also run on a repeated tap; the check below guards only what
    // the handlers do next.
    ShowInterstitialIfReady();
    PlayScreenSound(MenuSoundIndex::CLICK);
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void RewardView::LeaveForMenus() {
    // The boosters were spent on the fight just ended; a later fight with no booster offer before it
    // (training) must not get them for free.
    ClearBoosters();
    if (IsStoryMode()) {
        LeaveForStoryMap();
    } else {
        GameManager::I()->ClearToMenu();
        LeaveFight();
    }
    PlayMenuMusic();
}

void RewardView::Replay() {
    GameManager* match = GameManager::I();
    // When OnReplay_win is the caller, this is the mode as it stands after ClearToMenu.
    if (match->gameMode == GameMode::VERSUS) {
        match->ResetVernusMatch();
    } else {
        match->ResetNewMatch();
    }
    LeaveFight();
    PlayBattleMusic();
    ClearBoosters();
}

void RewardView::OnClaim() {
    if (!BeginExit()) return;
    DataManager::I()->AddZeni(Total());
    LeaveForMenus();
}

void RewardView::OnMainMenu() {
    if (!BeginExit()) return;
    LeaveForMenus();
}

void RewardView::OnReplay() {
    if (!BeginExit()) return;
    Replay();
}

void RewardView::OnReplay_win() {
    if (!BeginExit()) return;
    DataManager::I()->AddZeni(Total());
    GameManager::I()->ClearToMenu();
    Replay();
}

void RewardView::X2Coin() {
    PlayScreenSound(MenuSoundIndex::CLICK);
    platform::AdvertService& adverts = engine().Adverts();
    if (adverts.IsRewardedReady()) adverts.ShowRewarded();
}

// Each amount is doubled rather than a stored sum, because the paying buttons call Total() again:
// 190 becomes 380.
void RewardView::OnRewardedCompleted() {
    reward *= 2;
    bonus *= 2;
    booster *= 2;
    hp80 *= 2;
    minute3 *= 2;
    if (IsStoryMode()) {
        Write(LBL_TOTAL, Plus(Total()));
    } else {
        // The goal amounts are set only on a story win, so here reward + bonus equals Total().
        Write(LBL_TOTAL1, Plus(reward + bonus));
    }
    SetInteractable(BTN_X2COIN, false);
    SetInteractable(BTN_X2COIN1, false);
    PlayBattleMusic();
}

void RewardView::OnEnable() {
    // The callback holds a Ref and looks the view up when the advert completes, doing nothing if
    // it gets none.
    const Ref<RewardView> self(this);
    advertListener_ = engine().Adverts().AddRewardedCompletedListener([self] {
        if (RewardView* view = self.Get()) view->OnRewardedCompleted();
    });
}

void RewardView::OnDisable() { engine().Adverts().RemoveRewardedCompletedListener(advertListener_); }

}  // namespace aura
