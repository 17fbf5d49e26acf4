#pragma once
// The daily login reward: a run of seven rewards, one more offered on each consecutive day the main
// menu is opened (the menu decides when: MenuView::ShowDialyWard). Days 1 to 6 pay zeni, day 7 unlocks
// a fighter and ends the run; a missed day makes the menu start a new run.
//
// The run lives in the key/value store only (integer entries; a missing one reads as 0):
//   "INDEXDIALYWARD"   index of the reward offered today, 0..6 in a run, -1 between runs (the menu's key)
//   "REWARD" + n       reward n of the run: 0 unclaimed, -1 claimed
//   "REWARDCHARACTER"  fighter index of the last day-7 prize (0 before the first)
// A reward left unclaimed stays claimable while the run goes on. The claim button takes the newest
// unclaimed reward first and pays the amount of the oldest one still open, then opens again for that
// one (GetRewardCoin has the rule). The run's keys are written as they change and the store is flushed
// after each claim.
//
// Lives on the pooled "DialyRewardDialog" object (BuildDialyRewardDialog). The dialog manager calls
// Setup on every showing, which rebuilds the whole view from the store; the prefab's buttons call
// GetRewardCoin and OnClose. The menu it reports to is MenuView::menuView; without one (a dialog shown
// outside the menus) the menu calls are skipped.
#include <array>
#include <string_view>

#include "core/engine_names.hpp"
#include "ui/base_dialog.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace aura {

class FightFigure;

class DialyRewardDialog : public BaseDialog {
public:
    /// Rewards in a run, and the length of every element list below.
    static constexpr int kRewardCount = 7;
    /// The reward that is a fighter; claiming it ends the run.
    static constexpr int kFighterReward = 6;
    /// Zeni of rewards 0 to 5.
    static constexpr std::array<int, kFighterReward> kZeniRewards{15, 20, 30, 50, 100, 200};
    static constexpr std::string_view kRewardCharacterKey = "REWARDCHARACTER";
    /// The run value of a claimed reward.
    static constexpr int kClaimed = -1;

    /// The day-7 fighter that follows the stored last prize `rewardCharacter`: 21, then 22, then 32,
    /// which stays the prize from then on.
    static int NextRewardCharacter(int rewardCharacter);

    // Set by the prefab; each list runs day 1 to day 7.
    /// The "reached" look of each day card: shown for the days of the run so far.
    std::array<Ref<GameObject>, kRewardCount> GetGiftDAY;
    /// The claimed tick of each day card.
    std::array<Ref<GameObject>, kRewardCount> GetV;
    /// The day-7 fighter, idling on its card.
    Ref<FightFigure> P1Image;
    /// The day-7 fighter's name under the figure.
    Ref<platform::Text> rewardName;
    Ref<platform::Button> BtnClaim;

    /// Today's index ("INDEXDIALYWARD" at set-up).
    int indexList = -1;
    /// The reward the claim button claims next; -1 when set-up found none to claim.
    int indexRewardNow = -1;
    /// The fighter index day 7 unlocks in this run.
    int CharacterReward = 0;

    /// Shows the run: every day up to today lit, claimed ones ticked, and the claim button open when any
    /// reward up to today is unclaimed, aimed at the newest such. Markers of later days are cleared, so a
    /// pooled dialog never shows the ticks of an older run. Parameters are not used.
    void Setup(DialogParamsPtr dialogParams) override;

    /// The claim button. Marks `indexRewardNow` claimed, re-aims at the oldest reward of the run still
    /// unclaimed (re-opening the button for it), then pays by the reward aimed at: the zeni of days 1 to
    /// 6 (the menu's balance is retyped), or on day 7 the fighter (unlocked at no charge), one step of
    /// the fighter-unlock task, the run's keys cleared and the run ended (the button stays shut). An
    /// index past day 7 pays nothing. A press with nothing open to claim (the button shut, or the aimed
    /// reward already claimed) is logged and changes nothing.
    void GetRewardCoin();
    /// Writes 0 under "REWARD" + n for n from 0 to `indexRewardNow`.
    void ResetReward();
    /// The close button: click, hide the top dialog, then the menu re-checks its reward marker.
    void OnClose();

protected:
    /// Each showing starts with the claim button shut, before Setup opens it.
    void OnEnable() override;

private:
    void ShowRewardCharacter();
    void PayFighter();
    void SetClaimOpen(bool open);
};

}  // namespace aura
