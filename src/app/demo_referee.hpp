#pragma once
// The side-line view of a demo fight: it notices what a viewer would call out (a transformation, a beam
// clash and who wins it, the knock-out), counts the blows each fighter lands, keeps the fight clock and
// calls time when it runs out.
#include <functional>
#include <string>

#include "core/engine_names.hpp"

namespace aura {

class BaseCharacter;

/// One fighter's side of the score.
struct DemoCorner {
    std::string name;
    Ref<BaseCharacter> fighter;
    int hitsDealt = 0;  ///< blows that took HP off the other fighter, at most one a frame
    int lastHp = 0;
    int lastLevel = 0;
};

/// A component of the demo scene, watching after every fighter has moved (LateUpdate). It changes
/// nothing in the fight except the fight's time-out flag, set once the time limit is reached; the
/// game's own time-out rule then drains the player's fighter.
class DemoReferee : public Component {
public:
    /// Receives one line per event, without a line break; the line starts with the fight time.
    using Announce = std::function<void(const std::string& line)>;

    /// Starts the clock and the watch. The fighters are held by checked references; both must still
    /// be set up (their HP known) when this is called, just before they start fighting.
    void Watch(BaseCharacter& player, std::string playerName, BaseCharacter& computer, std::string computerName,
               double timeLimit, Announce announce);

    /// A fighter is down.
    bool Decided() const { return decided_; }
    /// The player's fighter is the one still standing; false while undecided.
    bool PlayerWon() const { return playerWon_; }
    /// The time limit was reached before a knock-out.
    bool TimeCalled() const { return timeCalled_; }
    /// Seconds of game time from Watch to the knock-out, or to now while undecided.
    double FightTime() const { return fightTime_; }
    const DemoCorner& PlayerCorner() const { return player_; }
    const DemoCorner& ComputerCorner() const { return computer_; }

protected:
    void LateUpdate() override;

private:
    /// Credits `attacker` with a blow when `defender` lost HP since the last frame.
    void Score(DemoCorner& attacker, DemoCorner& defender, bool draining);
    void NoticeTransformation(DemoCorner& corner);
    void NoticeClash();
    void Call(const std::string& text) const;

    DemoCorner player_;
    DemoCorner computer_;
    Announce announce_;
    double timeLimit_ = 0.0;
    double fightTime_ = 0.0;
    bool clashShown_ = false;
    bool decided_ = false;
    bool playerWon_ = false;
    bool timeCalled_ = false;
};

}  // namespace aura
