/*
 * Holds the player's record in memory and turns each player action into a change of it, usually
 * followed by a save of the whole text. Init has to run first: it reads the stored text or builds
 * a fresh record, and the later operations fetch the record through Record(), which gives null
 * until then. Balances are reached through the record but sit in sealed entries of their own, so
 * they change before the text is saved. The switches and the unlock-task counter bypass the record
 * and go straight to the key/value store.
 */
#include "save/data_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/config_data_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "save/date_time_helper.hpp"
#include "save/save_record_text.hpp"

namespace aura {
namespace {

/// Shorter stored texts count as no record, and shorter texts are never written.
constexpr std::size_t kMinimumRecordLength = 11;
constexpr int kUnlockQuestLimit = 4;
// DiamondBonusMessage spells the same 25 out in its text, so the two must change together.
constexpr int kDailyDiamondBonus = 25;
constexpr std::string_view kAdsUnlockMessage = "You have unlocked a new warrior through view Ads!!";

/// Balances and counters come from a text anyone can edit: a sum past the 32-bit range stops at its end
/// instead of wrapping into the opposite sign.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Widening one operand first keeps the sum itself from overflowing: 2147483647 + 1 is 2147483648
// in 64 bits, which Saturate brings back to 2147483647.
int SaturatingAdd(int value, int amount) { return Saturate(std::int64_t{value} + amount); }
// Subtracts directly instead of adding the negated amount, since negating the smallest int would
// overflow.
int SaturatingSubtract(int value, int amount) { return Saturate(std::int64_t{value} - amount); }

std::string DiamondBonusMessage(int daysLeft) {
    return "You earned 25 diamond! Bonus remmains " + std::to_string(daysLeft) + " days!";
}

// Drops the time of day before comparing: 23:59 and 00:01 two minutes later are different days,
// while 00:01 and 23:59 of one date are the same.
bool SameCalendarDay(const platform::DateTime& a, const platform::DateTime& b) {
    return a.Date().Ticks() == b.Date().Ticks();
}

platform::KeyValueStore& Store() { return Engine::Current().Storage(); }

// A stored number other than 1, such as 2, reads as off.
bool ReadSwitch(std::string_view key) { return Store().GetInt(key, 1) == 1; }
void WriteSwitch(std::string_view key, bool on) { Store().SetInt(key, on ? 1 : 0); }

}  // namespace

void DataManager::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

void DataManager::Init(Callback callback) {
    // A second instance leaves the slot alone but still loads a record of its own. The callback
    // comes last, so code it starts finds both slot and record filled.
    if (!dataManager->Get()) dataManager = Ref<DataManager>(this);
    LoadSaveGameData();
    if (callback) callback();
}

// A readable text becomes the record; an unreadable one is logged, set aside and replaced; a
// missing or too short one leads to a fresh record without a log entry.
void DataManager::LoadSaveGameData() {
    const std::string text = Store().GetString(kSaveKey, {});
    if (text.size() >= kMinimumRecordLength) {
        SaveRecordText::ReadResult result = SaveRecordText::Read(text);
        if (result.record) {
            saveData = std::move(result.record);
            firstLaunch = false;
            // With older counters of 3 and 4 the total becomes 7. The sum is not written here;
            // until a save stores it, each load works it out again.
            if (saveData->totalAdsWatched == 0) {
                saveData->totalAdsWatched = SaturatingAdd(saveData->vexorAdsWatched, saveData->futureAdsWatched);
            }
            return;
        }
        // The next save would overwrite the only copy of the player's progress; keep it where a support
        // request or a later fix can still reach it.
        platform::Log::Error("save record: the stored " + std::string(kSaveKey) + " is " +
                             std::string(SaveRecordText::Describe(result.problem)) +
                             "; starting a fresh record and keeping the old text as " +
                             std::string(kUnreadableSaveKey));
        Store().SetString(kUnreadableSaveKey, text);
    }
    // InitData is needed after construction because a newly constructed record has no unlock list.
    // The fresh record is not saved here, so if nothing saves it, the next start is a first launch
    // again.
    saveData.emplace();
    saveData->InitData();
    firstLaunch = true;
}

void DataManager::SaveGameData() {
    const GameSaveData* record = Record("SaveGameData");
    if (!record) return;
    const std::string text = SaveRecordText::Write(*record);
    // LoadSaveGameData would treat so short a text as no record, so the earlier text is left in
    // place.
    if (text.size() < kMinimumRecordLength) return;
    Store().SetString(kSaveKey, text);
    Store().Flush();
}

// The record only acts as a gate here; the number is read from the sealed entry on each call.
int DataManager::zeni() const {
    const GameSaveData* record = Record("zeni");
    return record ? record->zeni() : 0;
}

int DataManager::diamond() const {
    const GameSaveData* record = Record("diamond");
    return record ? record->diamond() : 0;
}

void DataManager::AddZeni(int zeni) {
    GameSaveData* record = Record("AddZeni");
    if (!record) return;
    // The setter stores the balance without flushing; the save that follows does the flush.
    record->zeni(SaturatingAdd(record->zeni(), zeni));
    SaveGameData();
}

// The caller must have tested the balance: 30 less 50 is stored as -20.
void DataManager::SpendZeni(int zeni) {
    GameSaveData* record = Record("SpendZeni");
    if (!record) return;
    record->zeni(SaturatingSubtract(record->zeni(), zeni));
    SaveGameData();
}

void DataManager::AddDiamond(int diamond) {
    GameSaveData* record = Record("AddDiamond");
    if (!record) return;
    record->diamond(SaturatingAdd(record->diamond(), diamond));
    SaveGameData();
}

void DataManager::SpendDiamond(int diamond) {
    GameSaveData* record = Record("SpendDiamond");
    if (!record) return;
    record->diamond(SaturatingSubtract(record->diamond(), diamond));
    SaveGameData();
}

// Unlike the three variants below, this one leaves the unlock-task counter alone.
void DataManager::UnlockNewCharacter(CurrencyType type, int price, const std::string& name) {
    GameSaveData* record = Record("UnlockNewCharacter");
    if (!record) return;
    if (type == CurrencyType::ZENIE) record->zeni(SaturatingSubtract(record->zeni(), price));
    if (type == CurrencyType::DIAMOND) record->diamond(SaturatingSubtract(record->diamond(), price));
    AppendAndSave(*record, name);
}

void DataManager::UnlockNewCharacterZENIE(int price, const std::string& name) {
    GameSaveData* record = Record("UnlockNewCharacterZENIE");
    // Must precede AdvanceUnlockQuest: the counter lives outside the record, so a call before Init
    // would otherwise count an unlock that did not happen.
    if (!record) return;
    AdvanceUnlockQuest();
    record->zeni(SaturatingSubtract(record->zeni(), price));
    AppendAndSave(*record, name);
}

void DataManager::UnlockNewCharacterDIAMOND(int price, const std::string& name) {
    GameSaveData* record = Record("UnlockNewCharacterDIAMOND");
    if (!record) return;
    AdvanceUnlockQuest();
    record->diamond(SaturatingSubtract(record->diamond(), price));
    AppendAndSave(*record, name);
}

void DataManager::UnlockNewCharacterADS(const std::string& name) {
    GameSaveData* record = Record("UnlockNewCharacterADS");
    if (!record) return;
    AdvanceUnlockQuest();
    AppendAndSave(*record, name);
}

bool DataManager::IsUnlockCharacter(const std::string& name) const {
    const GameSaveData* record = Record("IsUnlockCharacter");
    if (!record || !record->unlockCharacter) return false;
    const std::vector<std::string>& names = *record->unlockCharacter;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void DataManager::CheckResetNewDay() {
    GameSaveData* record = Record("CheckResetNewDay");
    if (!record) return;
    const platform::DateTime now = DateTimeHelper::GetTimeNow();
    // A record that has had no reset carries the zero date, which differs from today, so its first
    // call counts as a new day.
    if (SameCalendarDay(record->lastLogin, now)) return;
    record->refreshDailyTaskReward = false;
    record->doubleDailyTaskReward = false;
    record->rewardVideoView = 0;
    record->dailyTask.clear();
    record->lastLogin = now;
    if (record->dailyDiamondRemain >= 1) {
        // Counted down before the message, which names the days left after this one: with 3
        // remaining, 25 diamonds are paid and the text says 2.
        --record->dailyDiamondRemain;
        record->diamond(SaturatingAdd(record->diamond(), kDailyDiamondBonus));
        // Listeners run before playedDay rises and before the save. lastLogin is already stamped,
        // so a listener that calls this method again finds the day handled.
        onShowMessage.Invoke(DiamondBonusMessage(record->dailyDiamondRemain));
    }
    record->playedDay = SaturatingAdd(record->playedDay, 1);
    SaveGameData();
}

void DataManager::UpdateDailyMission(int taskID, int num) {
    GameSaveData* record = Record("UpdateDailyMission");
    if (!record) return;
    // Reports of 2 and then 3 leave the task at 5. A claimed entry goes on counting and stays
    // claimed.
    if (const auto entry = record->dailyTask.find(taskID); entry != record->dailyTask.end()) {
        entry->second.number = SaturatingAdd(entry->second.number, num);
    } else {
        record->dailyTask.emplace(taskID, DailyTaskData{.number = num, .isClaimed = false});
    }
    SaveGameData();
}

DailyTaskData DataManager::GetDailyMission(int taskID) {
    GameSaveData* record = Record("GetDailyMission");
    if (!record) return {};
    // try_emplace leaves an existing entry untouched, and `first` points at the entry in both
    // cases.
    return record->dailyTask.try_emplace(taskID).first->second;
}

void DataManager::ClaimedDailyMission(int taskID) {
    GameSaveData* record = Record("ClaimedDailyMission");
    if (!record) return;
    // The progress number is not consulted, so the claim is marked whatever it is.
    record->dailyTask[taskID].isClaimed = true;
    SaveGameData();
}

void DataManager::ViewRewaredAds() {
    GameSaveData* record = Record("ViewRewaredAds");
    if (!record) return;
    record->rewardVideoView = SaturatingAdd(record->rewardVideoView, 1);
    record->totalAdsWatched = SaturatingAdd(record->totalAdsWatched, 1);
    // The advert is counted before this test, so without the table only the unlock is put off: the
    // total stays in the record, and a later advert's pass can catch up.
    if (!ConfigDataManager::configFighter) {
        platform::Log::Error("ViewRewaredAds: the fighter table is not loaded; no fighter unlocks");
        return;
    }
    bool unlockedAny = false;
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        // At a total of 5, a threshold of 5 unlocks and one of 6 waits. The ownership test is what
        // keeps repeats out, as the append below has none.
        if (fighter.price_type != CurrencyType::ADS || IsUnlockCharacter(fighter.name) ||
            fighter.unlock_price > record->totalAdsWatched) {
            continue;
        }
        // Appends through the record instead of UnlockNewCharacterADS, so the loop neither saves
        // per fighter nor advances the unlock-task counter.
        record->UnlockNewCharacter(fighter.name);
        unlockedAny = true;
    }
    if (unlockedAny) onShowMessage.Invoke(std::string(kAdsUnlockMessage));
}

bool DataManager::isVibrateOn() const { return ReadSwitch(kVibrateKey); }
void DataManager::isVibrateOn(bool on) { WriteSwitch(kVibrateKey, on); }
bool DataManager::isSoundOn() const { return ReadSwitch(kSoundKey); }
void DataManager::isSoundOn(bool on) { WriteSwitch(kSoundKey, on); }
bool DataManager::isMusicOn() const { return ReadSwitch(kMusicKey); }
void DataManager::isMusicOn(bool on) { WriteSwitch(kMusicKey, on); }

GameSaveData* DataManager::Record(std::string_view operation) {
    // as_const selects the const overload; without it the call would recurse into itself. Casting
    // const away is allowed because this overload is reached only through a non-const object.
    return const_cast<GameSaveData*>(std::as_const(*this).Record(operation));
}

const GameSaveData* DataManager::Record(std::string_view operation) const {
    if (!saveData) platform::Log::Error("DataManager::" + std::string(operation) + " before Init; ignored");
    // The pointer leads into saveData, and a repeated Init can destroy that object, so fetch it
    // anew for each operation.
    return saveData ? &*saveData : nullptr;
}

void DataManager::AdvanceUnlockQuest() {
    platform::KeyValueStore& store = Store();
    const int count = store.GetInt(kUnlockQuestKey, 0);
    // The test sees the count before the increment: a stored 4 still becomes 5, and 5 then stays.
    if (count <= kUnlockQuestLimit) store.SetInt(kUnlockQuestKey, count + 1);
}

void DataManager::AppendAndSave(GameSaveData& record, const std::string& name) {
    // The append has to come before the save, or the written text would lack the name.
    record.UnlockNewCharacter(name);
    SaveGameData();
}

}  // namespace aura
