#pragma once
// The player's whole progress in one record: unlocked fighters, balances, boosters for the next fight,
// advert counters, today's task progress, the chosen difficulty and fighter, and three time stamps.
// SaveRecordText turns it into the stored text and back.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/currency_type.hpp"
#include "platform/system/date_time.hpp"
#include "save/daily_task_data.hpp"
#include "save/date_time_helper.hpp"

namespace aura {

/// Owned by DataManager (its `saveData`); other parts read and write the fields directly and then ask
/// DataManager to save. Constructing one reads the engine's clock (for `lastFreeCasino`), and the two
/// balances live in sealed key/value entries, so an engine must be alive while a record is made or its
/// balances are touched.
///
/// A constructed record is what a stored text fills in: every member the text lacks keeps the value given
/// here, and the unlock list is absent. InitData turns it into the record of a brand-new player.
class GameSaveData {
public:
    /// Sealed key/value entries that hold the balances; they outlive the record text.
    static constexpr std::string_view kZeniKey = "keyzeni";
    static constexpr std::string_view kDiamondKey = "keydiamond";

    /// Record format number; nothing changes it.
    int codeVersion = 0;
    /// Names of the unlocked fighters (ConfigFighterRecord::name) in unlocking order; repeats are kept.
    /// Absent only between construction and InitData or a successful read.
    std::optional<std::vector<std::string>> unlockCharacter;

    /// The coin balance: the sealed entry "keyzeni", 0 when it is missing or its seal does not match.
    int zeni() const;
    /// Stores `value` in the sealed entry with a fresh seal (not flushed).
    void zeni(int value);
    /// The diamond balance, sealed entry "keydiamond", same rules as zeni.
    int diamond() const;
    void diamond(int value);

    /// Doubles the post-fight zeni reward while set.
    bool buffgold = false;
    int dayLogin = 0;
    /// New days on which the game was opened; stored twice, as "playedDay_" and "playedDay".
    int playedDay = 0;
    int ratingCounter = 0;
    /// Rewarded adverts watched today.
    int rewardVideoView = 0;
    bool doubleDailyTaskReward = false;
    bool refreshDailyTaskReward = false;
    /// Days of the daily diamond bonus still to pay out.
    int dailyDiamondRemain = 0;
    /// Older per-fighter advert counters; the first two seed totalAdsWatched when a loaded record has none.
    int vexorAdsWatched = 0;
    int futureAdsWatched = 0;
    int vexor3AdsWatched = 0;
    int blueKaltroAdsWatched = 0;
    /// Rewarded adverts over the life of the record; the threshold for advert-priced fighters.
    int totalAdsWatched = 0;
    /// Boosters taken from the stock for the coming fight, 0 or 1 each.
    int boostPower = 0;
    int boostHp = 0;
    int boostKi = 0;
    /// Today's task progress by DailyTaskType value; emptied by each new day.
    std::map<int, DailyTaskData> dailyTask;
    GameDifficult gameDifficult = GameDifficult::EASY;
    /// Fighter index last chosen on the selection screens.
    int lastHeroChoose = 0;
    /// Local moment of the last daily reset; the zero date until the first one.
    platform::DateTime lastLogin;
    /// Local moment of the last free lucky spin; a year back, so the first one is free at once.
    platform::DateTime lastFreeCasino = DateTimeHelper::AddYears(DateTimeHelper::GetTimeNow(), -1);
    /// Members of the stored text that this build does not know (a later build's), as name and JSON
    /// text in stored order; written back unchanged so that playing an older build loses none of them.
    std::vector<std::pair<std::string, std::string>> unknownMembers;

    /// Makes this the record of a new player: the day counters, the last fighter and today's adverts to 0,
    /// the free spin a year back, and the unlock list to every fighter of the roster that costs 0 zeni, in
    /// roster order (empty, logged, when the roster is not loaded). The sealed balances are left as they
    /// are, so a balance survives the loss of the record text.
    void InitData();
    /// Appends `name` without a duplicate test and without saving.
    void UnlockNewCharacter(const std::string& name);
};

}  // namespace aura
