/*
 * Maps named accessors onto integer entries of the current engine's key/value storage, holding no
 * values in memory. Getters go through Read, plain setters through Write, and counting setters
 * through Increment, which combines the two. ISGAMESTART stands apart: it fills a storage passed
 * in by the caller, once per installation, and flushes the whole batch at the end.
 */
#include "ui/view_counters.hpp"

#include <cstddef>
#include <iterator>

#include "platform/engine/engine.hpp"

namespace aura {
namespace {

// Slots 0 to 5 belong to fighters 11, 12, 13, 17, 19 and 24 in that order, and kMaxAds must keep
// the same order.
constexpr const char* kAds[] = {"ADS_0", "ADS_1", "ADS_2", "ADS_3", "ADS_4", "ADS_5"};
constexpr const char* kMaxAds[] = {"MAXADS_0", "MAXADS_1", "MAXADS_2", "MAXADS_3", "MAXADS_4", "MAXADS_5"};
// The first three advert unlocks are cheaper than the last three.
constexpr int kMaxAdsFirstStart[std::size(kMaxAds)] = {10, 10, 10, 15, 15, 15};
constexpr const char* kQuests[] = {"QUESTS_0", "QUESTS_1", "QUESTS_2", "QUESTS_3",
                                   "QUESTS_4", "QUESTS_5", "QUESTS_6"};
constexpr const char* kTryCharacter = "TRY_CHARACTER";
constexpr const char* kLockCharacter = "LOCK CHARACTER";
constexpr const char* kCountAds = "COUNTADS";
// These strings are the keys of saved data, odd spelling included; changing one would leave a
// player's stored value behind under the old key.
constexpr const char* kIndexDailyReward = "INDEXDIALYWARD";
constexpr const char* kLastDay = "LASTDAY";
constexpr const char* kGameStart = "ISGAMESTART";
constexpr int kNoDailyRewardYet = -1;
constexpr const char* kNoDailyRewardDay = "10101010";

// Looked up on every call, so no reference to one engine's storage is kept for use under the next.
platform::KeyValueStore& Storage() { return platform::Engine::Current().Storage(); }

int Read(const char* key) { return Storage().GetInt(key, 0); }

void Write(const char* key, int value) {
    platform::KeyValueStore& storage = Storage();
    storage.SetInt(key, value);
    storage.Flush();
}

// A missing entry reads as 0, so the first call stores 1.
void Increment(const char* key) { Write(key, Read(key) + 1); }

}  // namespace

void ViewCounters::ISGAMESTART(platform::KeyValueStore& storage) {
    // Tests presence and not value: the marker is stored as 0 below, which Read could not tell
    // from a missing entry.
    if (storage.HasKey(kGameStart)) return;
    storage.SetInt(kLockCharacter, 0);
    for (const char* key : kAds) storage.SetInt(key, 0);
    // The start values are sized by kMaxAds, so a seventh key added without its own number would
    // still compile and start with a target of 0.
    for (std::size_t i = 0; i < std::size(kMaxAds); ++i) storage.SetInt(kMaxAds[i], kMaxAdsFirstStart[i]);
    for (const char* key : kQuests) storage.SetInt(key, 0);
    storage.SetInt(kTryCharacter, 0);
    storage.SetInt(kCountAds, 0);
    // This entry and the next are set up here but have no accessor in this class; the day is text,
    // hence SetString.
    storage.SetInt(kIndexDailyReward, kNoDailyRewardYet);
    storage.SetString(kLastDay, kNoDailyRewardDay);
    storage.SetInt(kGameStart, 0);
    storage.Flush();
}

// The number in each name is the fighter and not the slot: SetAds_17 raises ADS_3, whose target
// MAXADS_3 starts at 15. Nothing caps the count here, so comparing it with the target is up to the
// caller.
void ViewCounters::SetAds_11() { Increment(kAds[0]); }
int ViewCounters::getAds_11() { return Read(kAds[0]); }
int ViewCounters::getMaxAds_11() { return Read(kMaxAds[0]); }
void ViewCounters::SetAds_12() { Increment(kAds[1]); }
int ViewCounters::getAds_12() { return Read(kAds[1]); }
int ViewCounters::getMaxAds_12() { return Read(kMaxAds[1]); }
void ViewCounters::SetAds_13() { Increment(kAds[2]); }
int ViewCounters::getAds_13() { return Read(kAds[2]); }
int ViewCounters::getMaxAds_13() { return Read(kMaxAds[2]); }
void ViewCounters::SetAds_17() { Increment(kAds[3]); }
int ViewCounters::getAds_17() { return Read(kAds[3]); }
int ViewCounters::getMaxAds_17() { return Read(kMaxAds[3]); }
void ViewCounters::SetAds_19() { Increment(kAds[4]); }
int ViewCounters::getAds_19() { return Read(kAds[4]); }
int ViewCounters::getMaxAds_19() { return Read(kMaxAds[4]); }
void ViewCounters::SetAds_24() { Increment(kAds[5]); }
int ViewCounters::getAds_24() { return Read(kAds[5]); }
int ViewCounters::getMaxAds_24() { return Read(kMaxAds[5]); }

// Here the number in the name is the slot itself.
void ViewCounters::SetQUESTS_0() { Increment(kQuests[0]); }
int ViewCounters::getQUESTS_0() { return Read(kQuests[0]); }
void ViewCounters::SetQUESTS_1() { Increment(kQuests[1]); }
int ViewCounters::getQUESTS_1() { return Read(kQuests[1]); }
void ViewCounters::SetQUESTS_2() { Increment(kQuests[2]); }
int ViewCounters::getQUESTS_2() { return Read(kQuests[2]); }
void ViewCounters::SetQUESTS_3() { Increment(kQuests[3]); }
int ViewCounters::getQUESTS_3() { return Read(kQuests[3]); }
void ViewCounters::SetQUESTS_4() { Increment(kQuests[4]); }
int ViewCounters::getQUESTS_4() { return Read(kQuests[4]); }
void ViewCounters::SetQUESTS_5() { Increment(kQuests[5]); }
int ViewCounters::getQUESTS_5() { return Read(kQuests[5]); }
void ViewCounters::SetQUESTS_6() { Increment(kQuests[6]); }
int ViewCounters::getQUESTS_6() { return Read(kQuests[6]); }

// Because the entry is shared, SetTRYCHARACTER(1) makes getTRYCHARACTER1() answer 1 as well.
void ViewCounters::SetTRYCHARACTER(int NUM) { Write(kTryCharacter, NUM); }
void ViewCounters::SetTRYCHARACTER1(int NUM) { Write(kTryCharacter, NUM); }
int ViewCounters::getTRYCHARACTER() { return Read(kTryCharacter); }
int ViewCounters::getTRYCHARACTER1() { return Read(kTryCharacter); }

void ViewCounters::Setlockchar(int NUM) { Write(kLockCharacter, NUM); }
int ViewCounters::getlockchar() { return Read(kLockCharacter); }

void ViewCounters::SetCOUNT_ADS() { Increment(kCountAds); }
int ViewCounters::getCOUNT_ADS() { return Read(kCountAds); }

}  // namespace aura
