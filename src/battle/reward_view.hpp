#pragma once
// The reward screen after a fight: the result, the zeni earned line by line, the story goals met, and
// the ways on: claim and leave, leave without claiming, replay, or claim and replay. Each showing works
// out the amounts once, counts the daily tasks and saves the player data; the zeni are paid only by
// the claim and claim-and-replay buttons.
//
// A story win (story mode and GameManager::isWin) shows canvasAr with the first column of elements
// (names without a suffix) and the goal lines; every other result shows canvasVus with the second
// column (names ending in 1).
#include <string_view>

#include "platform/system/advert_service.hpp"
#include "ui/view.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace aura {

/// Opened by the HUD's end sequence and by the continue offer. The fight controller, the HUD, the match
/// flow and the player data are reached through their instance slots and I().
class RewardView : public View {
public:
    /// The bonus for winning a boss level of the story.
    static constexpr int kBossBonus = 30;
    static constexpr int kBossLevels[] = {8, 17, 26, 35};
    /// What each story goal met pays.
    static constexpr int kGoalReward = 10;
    /// The goal stars show this long after the screen is set up.
    static constexpr float kStarDelaySeconds = 1.0f;
    /// Present once a story level was won without boosters ("USEBOTTERSTORY_" + level, in decimal).
    static constexpr std::string_view kBoosterGoalKeyPrefix = "USEBOTTERSTORY_";
    /// The story level being played.
    static constexpr std::string_view kStoryNowKey = "STORYNOW";

    // The amounts of this showing, all 0 at each set-up.
    /// The match flow's base reward (GameManager::GetZenieReward).
    int reward = 0;
    /// The story boss bonus.
    int bonus = 0;
    /// The no-booster goal.
    int booster = 0;
    /// The HP goal.
    int hp80 = 0;
    /// The time goal.
    int minute3 = 0;
    /// The fight counts for the daily task counters; consumed by the set-up.
    bool temp = false;

    // Set by the prefab; every reference lives as long as the view.
    Ref<GameObject> canvasAr;
    Ref<GameObject> canvasVus;
    Ref<GameObject> IMGWIN_TITLE, IMGLOSE_TITLE, IMGRESULT_TITLE;
    Ref<GameObject> IMGWIN_TITLE1, IMGLOSE_TITLE1, IMGRESULT_TITLE1;
    Ref<platform::Text> LBL_REWARD, LBL_BONUS, LBL_TOTAL;
    Ref<platform::Text> LBL_REWARD1, LBL_BONUS1, LBL_TOTAL1;
    Ref<platform::Button> BTN_CLAIM, BTN_MAIN_MENU, BTN_REPLAY, BTN_X2COIN, REPLAY_WIN;
    Ref<platform::Button> BTN_CLAIM1, BTN_MAIN_MENU1, BTN_REPLAY1, BTN_X2COIN1, REPLAY_WIN1;
    /// The story goal lines.
    Ref<platform::Text> LBL_USEBOOSTER, LBL_80HP, LBL_3MINUTE;
    /// The story decorations (the goals' star sockets) and the stars of the goals met.
    Ref<GameObject> Story1, Story2, Story3;
    Ref<GameObject> StarBooster, star80hp, star3minute;

    /// reward + bonus + booster + hp80 + minute3: what the claim pays.
    int Total() const;

    /// Works out the result and its amounts, writes the lines, shows the column's buttons, counts the
    /// daily mission of the mode and, for a fight that counts, the task counters; then saves.
    void Setup(ViewParamsPtr viewParams) override;
    /// Pays Total(), then leaves: the boosters are spent (cleared); outside story mode the match ends
    /// and the main scene opens on the mode select; in story mode the story map's scene loads. The
    /// menus' music.
    void OnClaim();
    /// As OnClaim without the payment.
    void OnMainMenu();
    /// The same fight again: the match flow resets by mode, the main scene opens the pre-fight screen;
    /// a fight track; the boosters are cleared.
    void OnReplay();
    /// Pays Total(), ends the match, then as OnReplay.
    void OnReplay_win();
    /// Click sound; shows a rewarded advert when one is ready. Its completion doubles the amounts.
    void X2Coin();

protected:
    /// Listens for completed rewarded adverts while the view is shown.
    void OnEnable() override;
    void OnDisable() override;

private:
    /// One column of result elements.
    struct Column {
        GameObject* winTitle = nullptr;
        GameObject* loseTitle = nullptr;
        GameObject* resultTitle = nullptr;
        platform::Text* rewardLine = nullptr;
        platform::Text* bonusLine = nullptr;
        platform::Button* claim = nullptr;
        platform::Button* mainMenu = nullptr;
        platform::Button* replay = nullptr;
        platform::Button* x2Coin = nullptr;
        platform::Button* replayWin = nullptr;
    };
    Column StoryColumn() const;
    Column OtherColumn() const;

    void SetUpWin(bool story);
    void SetUpSurvivalEnd();
    void SetUpLoss();
    void CountTasks();
    Routine ShowStars();
    /// Every handler but X2Coin starts with the interstitial and the click sound, and only the first
    /// of them in a showing goes on: a second tap while the scene changes must not pay twice.
    bool BeginExit();
    void LeaveForMenus();
    void Replay();
    void OnRewardedCompleted();

    RoutineHandle stars_;
    platform::AdvertService::ListenerId advertListener_ = 0;
    bool leaving_ = false;
};

}  // namespace aura
