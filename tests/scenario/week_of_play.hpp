#pragma once
// A week of real play, headless, from a first start: seven calendar days on the hand-set clock, each
// opened by the main menu's login reward and closed by quitting the game and starting it again. In
// between, the player spins the lucky wheel, climbs the story map, buys a fighter and boosters, runs a
// survival gauntlet that it continues once after a defeat, and plays a versus and a training fight,
// all through taps on the real screens; its fighter is played by the autopilot against opponents that
// never attack, so every fight is won by play and lost only where a step means to lose.
//
// The week is a table of steps. Each step plays through the screens and writes what the rules say it
// must have changed into one running record of expected progress; after every step that record is
// compared with what the game holds, so a failure names the day and the step. A step never learns an
// expected figure from the game, only the inputs the rules decide on where play leaves them open:
// which slot the wheel's random draw picked (read from the prize it announces; the slot's prize then
// follows from the rules) and the HP the player's fighter has left when it wins a story level (its
// HP goal then follows from the rules). Opponents are made passive anew before every fight, since
// each start of the game loads the shipped tables again.
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "economy_fixture.hpp"

namespace aura {
class StoryList;
}

namespace week_scenarios {

using economy_scenarios::Holdings;

/// Everything the week's checks compare, as the rules say it must stand.
struct WeekProgress {
    Holdings holdings;
    /// The unlocked fighters' names in unlocking order (the save record's list, duplicates kept).
    std::vector<std::string> owned;
    /// The furthest open story level.
    int storyLevel = 0;
    /// Stars earned per story level, 0 to 3; levels without a star are absent.
    std::map<int, int> stars;
    /// The seven task counters: 0 to 5 progress, 6 claimed.
    std::array<int, 7> tasks{};
    /// The login reward's index in its run (-1 between runs) and the state of each reward of the run.
    int loginIndex = -1;
    std::array<int, 7> loginRewards{};
    /// The fighters last won on the login run's seventh day and on the wheel (0 before any).
    int dayFighter = 0;
    int wheelFighter = 0;
    /// The wheel's first prize fighter has counted toward the unlock task (it counts once ever).
    bool wheelFighterCounted = false;
    /// New days on which the game was opened.
    int playedDay = 0;
    /// Rewarded adverts watched today and ever.
    int advertsToday = 0;
    int advertsEver = 0;
    /// The save record's per-day mission counts by task type; cleared at each new day.
    std::map<int, int> missions;

    bool operator==(const WeekProgress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WeekProgress& progress);

class WeekOfPlay;

/// One step of the week: what a failure is reported under, and the play.
struct WeekStep {
    int day = 0;
    std::string name;
    std::function<bool(WeekOfPlay&)> play;
};

/// The whole week, in order: each day opens with its login reward and ends with a restart of the game.
const std::vector<WeekStep>& TheWeek();

/// The game booted on a fresh save directory plus the week's moves. Every move starts and ends on the
/// main menu, taps only what is on screen, and answers false (with the failure recorded) when the
/// screens did not go where the move expects.
class WeekOfPlay : public economy_scenarios::EconomyGame {
public:
    /// What the game holds, read from where it keeps each figure.
    WeekProgress Actual() const;
    /// The record the steps keep.
    WeekProgress& Expected() { return expected_; }

    // --- the days
    /// The first start: the free fighters are owned, nothing else is, and the first login is offered.
    bool FirstStart();
    /// The game is quit and started again on the same day: nothing is offered and nothing changes.
    bool RestartSameDay();
    /// The next calendar day, reached by starting the game again a day later or, with `restart` false,
    /// by coming back to the main menu after midnight.
    bool NextDay(bool restart);
    /// The offered login reward claimed and the dialog put away.
    bool ClaimLogin();
    /// Every task the rules say is complete claimed in the task panel.
    bool ClaimEarnedTasks();

    // --- the lucky spin
    bool FreeSpin();
    bool AdvertSpin();

    // --- the shops
    bool BuyFighter(int fighter);
    bool BuyBooster(int kind);
    bool SmallExchange();

    // --- fights
    bool WinStoryLevel(int level);
    /// The story map shows every open level open, the next one locked and each level's stars.
    bool CheckStoryMap();
    /// Two opponents beaten, a defeat by the third continued for zeni, the third beaten, a defeat by
    /// the fourth ends the run; the power booster is taken for it when one is in stock.
    bool SurvivalRunWithContinue();
    bool WinVersus();
    bool TrainingFight();

private:
    /// Every AI level the week meets (the story's too) made one that never attacks.
    static void MakeEveryAiPassive();
    /// The menu's way into a mode's first screen.
    bool ToModeChoice(const char* modeButton, aura::ViewIndex choice);
    bool ToStoryMap();
    aura::StoryList* Map() const;
    /// The story map is shown and its loading cover is down.
    bool MapUp() const;
    bool LeaveStoryMap();
    /// The autopilot takes the player's fighter (again, when the fighter was rebuilt).
    void Pilot();
    void StopPilot();
    /// Played by the autopilot until the opponent now in the ring is down; false when it stands
    /// `seconds` of fight time on.
    bool BeatTheOpponent(double seconds);
    /// After a survival opponent's fall: on until the next one has arrived and fights.
    bool AwaitTheNextOpponent();
    /// The player's fighter goes down to a blow through the damage path, the autopilot let go first.
    void LoseTheFight();
    /// Steps through the wheel's turn until it announces its prize, then books the prize and puts every
    /// message away.
    bool BookWheelPrize();
    /// Advances a task counter as the rules do: by one while it is at most 4.
    void Advance(int task);
    void Unlock(int fighter);
    bool PutMessagesAway();
    bool Require(bool condition, const std::string& why) { return condition || Fail(why); }

    WeekProgress expected_;
    platform::Ref<platform::GameObject> pilot_;
};

}  // namespace week_scenarios
