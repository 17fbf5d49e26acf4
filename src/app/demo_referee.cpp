/*
 * Compares each fighter with what was remembered from the frame before and turns the differences
 * into event lines and hit counts. Watch takes the starting values; each LateUpdate then advances
 * the clock, calls events, scores blows and finally settles a knock-out or the time limit.
 */
#include "app/demo_referee.hpp"

#include <cstdio>

#include "fighter/base_character.hpp"
#include "fighter/in_game_gui.hpp"

namespace aura {
namespace {

// Starting from the fighter's present HP and level keeps the first frame from reporting a blow or
// a transformation.
DemoCorner CornerOf(BaseCharacter& fighter, std::string name) {
    return {.name = std::move(name), .fighter = &fighter, .lastHp = fighter.HP(), .lastLevel = fighter.currentPowerLevel};
}

bool InBeam(const DemoCorner& corner) {
    const BaseCharacter* fighter = corner.fighter.Get();
    return fighter && fighter->stateID() == StateID::UltimateMoveStateID;
}

}  // namespace

void DemoReferee::Watch(BaseCharacter& player, std::string playerName, BaseCharacter& computer,
                        std::string computerName, double timeLimit, Announce announce) {
    player_ = CornerOf(player, std::move(playerName));
    computer_ = CornerOf(computer, std::move(computerName));
    announce_ = std::move(announce);
    timeLimit_ = timeLimit;
    fightTime_ = 0.0;
    clashShown_ = decided_ = playerWon_ = timeCalled_ = false;
}

void DemoReferee::LateUpdate() {
    BaseCharacter* player = player_.fighter.Get();
    BaseCharacter* computer = computer_.fighter.Get();
    // After the knock-out the clock and hit counts freeze, so the aftermath frames cannot alter
    // the result.
    if (decided_ || !player || !computer) return;
    fightTime_ += engine().Time().deltaTime;

    NoticeTransformation(player_);
    NoticeTransformation(computer_);
    NoticeClash();
    // The time-out drain is the clock's doing, not a blow of the computer's.
    Score(computer_, player_, timeCalled_);
    Score(player_, computer_, false);

    // Checked after scoring, so the finishing blow counts. If both fall in one frame, the player
    // is the one called down and the computer wins.
    if (player->isDead() || computer->isDead()) {
        decided_ = true;
        playerWon_ = !player->isDead();
        Call("KO: " + (playerWon_ ? computer_.name : player_.name) + " is down");
        return;
    }
    // Reached only when nobody is down, so a knock-out on the very frame the limit is met is not a
    // time-out.
    if (!timeCalled_ && fightTime_ >= timeLimit_) {
        timeCalled_ = true;
        InGameGUI::EndTIme = true;
        Call("time is up");
    }
}

// A fall from 100 to 80 is one blow, however many hits made it up; a rise counts nothing. The HP
// is remembered even while draining, so later comparisons start from the current value.
void DemoReferee::Score(DemoCorner& attacker, DemoCorner& defender, bool draining) {
    const int hp = defender.fighter.Get()->HP();
    if (hp < defender.lastHp && !draining) ++attacker.hitsDealt;
    defender.lastHp = hp;
}

void DemoReferee::NoticeTransformation(DemoCorner& corner) {
    const int level = corner.fighter.Get()->currentPowerLevel;
    // Levels count from zero, so reaching level 1 is announced as 2. A drop is silent but
    // remembered, so climbing again is called again.
    if (level > corner.lastLevel) Call(corner.name + " transforms to power level " + std::to_string(level + 1));
    corner.lastLevel = level;
}

void DemoReferee::NoticeClash() {
    const InGameGUI* gui = InGameGUI::instance->Get();
    const GameObject* button = gui ? gui->pushBtn.Get() : nullptr;
    const bool shown = button && button->activeInHierarchy();
    if (shown == clashShown_) return;
    clashShown_ = shown;
    if (shown) {
        Call("beam clash");
    } else if (InBeam(player_) != InBeam(computer_)) {
        // The loser of a clash takes its own beam's blow; the winner's beam goes on.
        Call((InBeam(player_) ? player_.name : computer_.name) + " wins the beam clash");
    } else {
        Call("the beam clash ends even");
    }
}

void DemoReferee::Call(const std::string& text) const {
    if (!announce_) return;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%7.1f s  ", fightTime_);
    announce_(stamp + text);
}

}  // namespace aura
