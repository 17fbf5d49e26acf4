#pragma once
// The fight HUD's controller: the round timer, the ready / fight / KO / win / lose banners, the story
// goals shown at the start of a story fight, the pause button and the short sequences that end a fight
// (camera close-ups, then the reward or continue screen) or bring the next survival opponent.
//
// Who calls what: the fight controller's opening runs StarCompile (story only), ExcuteReadyFX and
// FightFX, and its BattleEnd runs WinFX or LoseFX, each started on this component; the fighters call
// ActEndFight and ActShowNewEnemy, and set startShowDeadOne and the static flags; the screens after a
// fight call HideAll; the pause button calls OnPause, and so does the pause control (Escape, the pad's
// Start) through Update.
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "fighter/hub.hpp"
#include "platform/core/engine_statics.hpp"

namespace platform {
class Text;
}

namespace aura {

/// One per fight scene, on the HUD's root (built by CreateInGameGUI), which stays active for the whole
/// fight: the routines below live on it. The element references are set by the prefab and live as long
/// as the HUD; any may be none (a fight a test builds by hand), and what would touch it is skipped.
/// Game mode and the winner come from GameManager::I().
class InGameGUI : public Component {
public:
    /// The story round, in seconds of game time.
    static constexpr double kRoundSeconds = 300.0;
    /// The low-time warning shows from this many seconds left.
    static constexpr double kWarningSeconds = 10.0;
    /// A story win with at least this many seconds left earns the time goal.
    static constexpr double kTimeGoalSeconds = 120.0;
    // Integer entries of the key/value store; a story level's goal keys end in its number ("STORYNOW").
    /// Present once the first-fight help has been shown.
    static constexpr std::string_view kHelpSeenKey = "STARTPLAY";
    /// 1 while a story fight is a replay; cleared when its goals would show.
    static constexpr std::string_view kReplayKey = "ONREPLAY";
    static constexpr std::string_view kBoosterGoalKeyPrefix = "USEBOTTERSTORY_";
    static constexpr std::string_view kTimeGoalKeyPrefix = "MINUTE3_";
    /// The control of assets/Input/bindings.json that does what the pause button does.
    static constexpr std::string_view kPauseControl = "PAUSE";

    /// The HUD of the running fight scene; none outside a fight (the fighters then skip HUD calls).
    static inline platform::EngineStatic<Ref<InGameGUI>> instance{Ref<InGameGUI>()};
    /// The fight is decided and the round timer stops: set by the fighters' win handling, cleared by
    /// ExcuteReadyFX (story) and when a panel goes.
    static inline platform::EngineStatic<bool> PauseTime{false};
    /// The player won a story fight with at least kTimeGoalSeconds left.
    static inline platform::EngineStatic<bool> star3minute{false};
    /// The story round ran out: the player's fighter drains its HP every frame while set.
    static inline platform::EngineStatic<bool> EndTIme{false};

    /// The player's and the computer's panels.
    Ref<Hub> p1Hub;
    Ref<Hub> p2Hub;
    /// The banners; each is scaled about its centre by the sequences below.
    Ref<GameObject> readyImg;
    Ref<GameObject> fightImg;
    Ref<GameObject> koImg;
    Ref<GameObject> winImg;
    Ref<GameObject> loseImg;
    /// The pause button: hidden until the fighters get control (the fight controller shows it).
    Ref<GameObject> menuBtn;
    /// The beam-clash tap button, shown and hidden by the fighters while a clash lasts.
    Ref<GameObject> pushBtn;
    /// The round timer, shown in story fights only.
    Ref<platform::Text> TimeOut;
    /// The story goals panel and its three earned-goal stars.
    Ref<GameObject> StartComlile;
    Ref<GameObject> StarBooster;
    Ref<GameObject> Star80hp;
    Ref<GameObject> Star3Minute;
    /// The low-time warning.
    Ref<GameObject> Warning;
    /// Set by a fighter's dead state once the body has landed.
    bool startShowDeadOne = false;
    /// The continue offer is still open in this fight scene: true when the HUD is made, used up by the
    /// first defeat.
    bool temp = true;

    /// The argument of the last ActEndFight; none before the first.
    std::optional<bool> endedWithPlayerWin;
    /// How often ActShowNewEnemy was called.
    int newEnemyShown = 0;

    /// The round timer: counts `seconds` down by each frame's game time (so the first frame already
    /// shows "04 : 59"), shows the warning from 10 s, and ends when the fight is decided or the time is
    /// out. Out of time sets EndTIme; a player's win with 120 s or more left earns the time goal.
    Routine TimeIngame(double seconds = kRoundSeconds);
    /// Story: clears PauseTime, star3minute and EndTIme and shows the timer. Then, on its own routine,
    /// the READY sound and banner (0.2 s in, 1 s held, 0.2 s out, hidden 0.5 s later) and, the very
    /// first time on this installation, the help dialog with the game stopped (the dialog resumes it).
    void ExcuteReadyFX();
    /// The story goals panel for 2 s (not on a replay), with the stars already earned on this level.
    Routine StarCompile();
    /// The FIGHT sound and banner (0.2 s in, 1 s shown); story fights then start the timer.
    Routine FightFX();
    /// The KO banner (popping in 1 s after it shows), then after 2 s more the win or lose banner;
    /// LoseFX plays the KO sound as the banner pops.
    Routine WinFX();
    Routine LoseFX();
    /// Hides the KO, lose and win banners.
    void HideAll();
    /// The pause button: an interstitial advert when one is ready, then the pause screen.
    void OnPause();
    /// Whether the pause control may pause now, as the button could be pressed: the button is shown
    /// (the fighters have control and the fight is not decided), the game is not frozen (the pause screen
    /// or the first-fight help), no screen is shown or coming over the fight, and nothing covers the
    /// button (the loading panel of a fight being left, a dialog): a tap on it would reach it.
    bool CanPause() const;
    /// The fight is over: hides the warning and the pause button, frames the loser for 3 s and the
    /// winner for 3 s, then opens the reward screen, or, on the player's first defeat in this scene,
    /// the continue offer.
    void ActEndFight(bool isPlayerWin);
    /// A survival opponent fell and the run goes on: frames it, waits for its body to land and 1 s
    /// more, then asks the fight controller for the next opponent.
    void ActShowNewEnemy();

protected:
    /// Claims `instance` when it is empty.
    void Awake() override;
    /// The frame the pause control goes down, OnPause when CanPause: one pause per press, so a control
    /// held through the pause screen and its resume does not pause again.
    void Update() override;

private:
    Routine ReadyFX();
    Routine KnockOutFX(Ref<GameObject> endBanner, bool playKo);
    Routine EndFight(bool isPlayerWin);
    Routine ShowNewEnemy();
    bool IsStory() const;
    /// The story level now played, the suffix of its goal keys.
    std::string StoryKey(std::string_view prefix) const;
};

}  // namespace aura
