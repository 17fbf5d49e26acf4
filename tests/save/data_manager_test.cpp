// The player-data operations: loading and mending the record, balances, unlocks, the daily reset, daily
// tasks, advert unlocks and the switches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/key_value_store.hpp"
#include "save/data_manager.hpp"
#include "save/date_time_helper.hpp"
#include "save/iso_date.hpp"
#include "save/save_record_text.hpp"
#include "save/sealed_prefs.hpp"
#include "player_data_fixture.hpp"

namespace {

using aura::CurrencyType;
using aura::DataManager;
using aura::GameSaveData;
using platform::DateTime;
using platform::DateTimeKind;

/// A DataManager on the test engine, its messages collected.
class PlayerDataManagerTest : public player_data_testing::PlayerDataTest {
protected:
    /// A second manager on the same store stands for the next launch of the game.
    DataManager* NewManager() {
        // Does not call Init, so tests can also exercise the manager before its record exists.
        DataManager* made = engine->CreateGameObject("DataManager")->AddComponent<DataManager>();
        made->onShowMessage.Add([this](const std::string& text) { messages.push_back(text); });
        return made;
    }

    // Init runs without a callback here, so passing none has to be accepted.
    DataManager* Started() {
        DataManager* made = NewManager();
        made->Init(nullptr);
        return made;
    }

    // Gives the live record, not a copy: writing to it changes the manager's state but saves
    // nothing. It dereferences saveData, so call it only after Init.
    GameSaveData& Record(DataManager* manager) { return *manager->saveData; }
    // Reads the stored text directly, bypassing the manager, so tests can tell what was saved from
    // what is only in memory.
    std::string StoredText() const { return engine->Storage().GetString(DataManager::kSaveKey); }
    void StoreText(std::string_view text) { engine->Storage().SetString(DataManager::kSaveKey, text); }
    /// The clock at local `hour`:00 (offset +01:00) on the given day.
    void SetLocal(int year, int month, int day, int hour) {
        // The clock is set in UTC, so the offset is taken off the local time: local midnight on
        // the 9th is 23:00 UTC on the 8th.
        clock->SetUtcNow(DateTime(year, month, day, hour, 0, 0).AddMinutes(-player_data_testing::kOffsetMinutes));
    }

    // Shared by the managers made in a test, in order of arrival; tests clear it to check one step
    // at a time.
    std::vector<std::string> messages;
};

// --- life cycle ----------------------------------------------------------------------------------------

TEST_F(PlayerDataManagerTest, FirstStartMakesTheFreshRecordAndCallsBackOnce) {
    DataManager* manager = NewManager();
    int calls = 0;
    manager->Init([&calls] { ++calls; });
    // Checked straight after Init returns, so the callback has to run within the call and not on a
    // later frame.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(manager->firstLaunch);
    EXPECT_EQ(DataManager::dataManager->Get(), manager);
    // The two starting fighters of a fresh record; later tests list them before whatever they
    // unlock.
    EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira"}));
    EXPECT_EQ(manager->zeni(), 0);
    EXPECT_EQ(manager->diamond(), 0);
    EXPECT_FALSE(engine->Storage().HasKey(DataManager::kSaveKey)) << "loading writes nothing back";
}

TEST_F(PlayerDataManagerTest, StaticSlotKeepsTheFirstInstance) {
    DataManager* first = Started();
    // The second manager starts normally but must not take over the slot that other code reads.
    Started();
    EXPECT_EQ(DataManager::dataManager->Get(), first);
}

TEST_F(PlayerDataManagerTest, SealedBalancesOutliveALostRecord) {
    // Balances are also kept under sealed keys of their own, apart from the record text. With the
    // record gone they are the source a fresh one is filled from.
    aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, 450);
    aura::SealedPrefs::SetInt(GameSaveData::kDiamondKey, 8);
    StoreText("{\"cv\":0}");  // under the minimum length: no record
    DataManager* manager = Started();
    // Recovering the balances does not make this a returning player: without a record it still
    // counts as a first launch.
    EXPECT_TRUE(manager->firstLaunch);
    EXPECT_EQ(manager->zeni(), 450);
    EXPECT_EQ(manager->diamond(), 8);
    EXPECT_FALSE(engine->Storage().HasKey(DataManager::kUnreadableSaveKey)) << "a short text is no record";
}

TEST_F(PlayerDataManagerTest, SavedRecordLoadsOnTheNextLaunch) {
    DataManager* first = Started();
    first->AddZeni(120);
    // This and the unlock below change the record directly, which does not save. AddZeni above
    // saved before them, so SaveGameData is needed to store them.
    Record(first).lastHeroChoose = 5;
    Record(first).UnlockNewCharacter("Vey");
    first->SaveGameData();
    EXPECT_EQ(StoredText(), aura::SaveRecordText::Write(Record(first)));

    // The first manager still exists, but the new one builds its own record from the stored text.
    DataManager* next = Started();
    EXPECT_FALSE(next->firstLaunch);
    EXPECT_EQ(next->zeni(), 120);
    EXPECT_EQ(Record(next).lastHeroChoose, 5);
    EXPECT_TRUE(next->IsUnlockCharacter("Vey"));
}

// The three counters as they appear in the stored text, then the lifetime total expected after
// loading.
struct AdsCountCase {
    int total;
    int vexor;
    int future;
    int expected;
};

TEST_F(PlayerDataManagerTest, LoadSeedsTheLifetimeAdvertCountFromTheFirstTwoOldCounters) {
    // A total that is already set is kept: 4 stays 4 despite 3 + 2. A total of 0 is replaced by
    // the sum of the two old counters, and a sum beyond the int range stops at 2147483647 instead
    // of wrapping.
    const AdsCountCase cases[] = {
        {0, 3, 2, 5},
        {4, 3, 2, 4},
        {0, 0, 0, 0},
        {0, 2147483647, 1, 2147483647},
    };
    for (const AdsCountCase& c : cases) {
        SCOPED_TRACE(c.total);
        // The empty unlock list has to be present, since a record without one is refused. The two
        // further counters, 7 and 9, are there to show that they do not enter the sum.
        StoreText(R"({"unlockCharacter":[],"totalAdsWatched":)" + std::to_string(c.total) +
                  R"(,"vexorAdsWatched":)" + std::to_string(c.vexor) + R"(,"futureAdsWatched":)" +
                  std::to_string(c.future) + R"(,"vexor3AdsWatched":7,"blueKaltroAdsWatched":9})");
        EXPECT_EQ(Record(Started()).totalAdsWatched, c.expected);
    }
}

TEST_F(PlayerDataManagerTest, UnreadableRecordIsSetAsideAndAFreshOneStarts) {
    aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, 300);
    // The closing brace is missing, so the text does not parse, although its values look
    // plausible.
    const std::string damaged = R"({"zeni":999999,"unlockCharacter":["Kairo","Vey","Oru"],"playedDay":4)";
    StoreText(damaged);
    DataManager* manager = Started();
    EXPECT_TRUE(manager->firstLaunch);
    EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira"}));
    // The balance comes from the sealed key; the 999999 in the damaged text must not be picked up.
    EXPECT_EQ(manager->zeni(), 300);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "SAVE_GAME_DATA is not JSON"));
    // The damaged text is kept unchanged under a second key, so replacing the main record does not
    // destroy it.
    EXPECT_EQ(engine->Storage().GetString(DataManager::kUnreadableSaveKey), damaged);

    // Any change to a balance saves, so this is the first write over the main key since the
    // damaged text was found.
    manager->AddZeni(1);
    EXPECT_EQ(engine->Storage().GetString(DataManager::kUnreadableSaveKey), damaged) << "saving keeps it aside";
    EXPECT_EQ(StoredText(), aura::SaveRecordText::Write(Record(manager)));
}

TEST_F(PlayerDataManagerTest, RecordWithoutUnlockListIsMendedTheSameWay) {
    // Valid JSON this time, but the unlock list is null. That alone makes the record unusable, so
    // none of its other values are taken over either.
    const std::string listless = R"({"playedDay_":3,"cv":0,"unlockCharacter":null,"zeni":5000})";
    StoreText(listless);
    DataManager* manager = Started();
    EXPECT_TRUE(manager->firstLaunch);
    // No sealed balance was stored in this test, so the fresh record starts from 0.
    EXPECT_EQ(manager->zeni(), 0) << "the text's balance is not taken from a record that was refused";
    EXPECT_EQ(Record(manager).playedDay, 0);
    EXPECT_EQ(engine->Storage().GetString(DataManager::kUnreadableSaveKey), listless);
}

// Until Init there is no record. Changes must log and return, queries must answer with plain
// defaults, and nothing may reach the store, where it could overwrite a saved game.
TEST_F(PlayerDataManagerTest, OperationsBeforeInitAreRefusedWithoutHarm) {
    DataManager* manager = NewManager();
    manager->AddZeni(10);
    manager->CheckResetNewDay();
    manager->ViewRewaredAds();
    EXPECT_EQ(manager->zeni(), 0);
    EXPECT_FALSE(manager->IsUnlockCharacter("Kairo"));
    EXPECT_EQ(manager->GetDailyMission(1).number, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "DataManager::AddZeni before Init"));
    EXPECT_FALSE(engine->Storage().HasKey(DataManager::kSaveKey));
}

// --- balances and unlocks ------------------------------------------------------------------------------

TEST_F(PlayerDataManagerTest, BalancesMoveWithoutChecksAndEveryChangeIsSaved) {
    DataManager* manager = Started();
    manager->AddZeni(100);
    // Spending does not check what is there: 100 - 130 = -30 is accepted and saved. Whoever offers
    // a purchase has to compare the price with the balance first.
    manager->SpendZeni(130);
    EXPECT_EQ(manager->zeni(), -30);
    // The trailing comma belongs to the pattern so that it matches the whole number and not the
    // beginning of a longer one.
    EXPECT_NE(StoredText().find(R"("zeni":-30,)"), std::string::npos);
    manager->AddDiamond(7);
    manager->SpendDiamond(2);
    EXPECT_EQ(manager->diamond(), 5);
    EXPECT_NE(StoredText().find(R"("diamond":5,)"), std::string::npos);
}

TEST_F(PlayerDataManagerTest, BalancesStopAtTheEndsOfTheirRange) {
    DataManager* manager = Started();
    manager->AddZeni(2147483647);
    // Ten more than the largest int must stay at the limit; wrapping would turn a full purse into
    // a huge debt.
    manager->AddZeni(10);
    EXPECT_EQ(manager->zeni(), 2147483647);
    manager->SpendDiamond(2147483647);
    // The first spend goes from 0 to -2147483647, and the second would pass the lower end, so it
    // stops at the smallest int.
    manager->SpendDiamond(10);
    // Written as a subtraction because 2147483648 does not fit in an int literal.
    EXPECT_EQ(manager->diamond(), -2147483647 - 1);
}

// One way of unlocking and its expected effects. The function pointer lets each row call a
// different method; the lambdas capture nothing, so they convert to it.
struct UnlockCase {
    const char* form;
    void (*unlock)(DataManager&);
    int zeniAfter;
    int diamondAfter;
    int questAfter;
};

// Both families charge, append and save, but only the methods named after a currency advance the
// quest counter, from 2 to 3. The form that takes a CurrencyType leaves it at 2, and with ADS it
// ignores the price of 4.
TEST_F(PlayerDataManagerTest, EveryUnlockFormChargesAppendsAndSaves) {
    const UnlockCase cases[] = {
        {"type ZENIE", [](DataManager& m) { m.UnlockNewCharacter(CurrencyType::ZENIE, 30, "Brask"); }, 70, 10, 2},
        {"type DIAMOND", [](DataManager& m) { m.UnlockNewCharacter(CurrencyType::DIAMOND, 4, "Brask"); }, 100, 6, 2},
        {"type ADS", [](DataManager& m) { m.UnlockNewCharacter(CurrencyType::ADS, 4, "Brask"); }, 100, 10, 2},
        {"ZENIE", [](DataManager& m) { m.UnlockNewCharacterZENIE(30, "Brask"); }, 70, 10, 3},
        {"DIAMOND", [](DataManager& m) { m.UnlockNewCharacterDIAMOND(4, "Brask"); }, 100, 6, 3},
        {"ADS", [](DataManager& m) { m.UnlockNewCharacterADS("Brask"); }, 100, 10, 3},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.form);
        // Without this the next manager would load the previous row's record and already own
        // Brask.
        engine->Storage().DeleteKey(DataManager::kSaveKey);
        engine->Storage().SetInt(DataManager::kUnlockQuestKey, 2);
        DataManager* manager = Started();
        // Both balances are set outright, so whatever the previous row left behind does not affect
        // the expected amounts.
        Record(manager).zeni(100);
        Record(manager).diamond(10);
        c.unlock(*manager);
        EXPECT_EQ(manager->zeni(), c.zeniAfter);
        EXPECT_EQ(manager->diamond(), c.diamondAfter);
        EXPECT_EQ(engine->Storage().GetInt(DataManager::kUnlockQuestKey), c.questAfter);
        EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira", "Brask"}));
        EXPECT_EQ(StoredText(), aura::SaveRecordText::Write(Record(manager)));
    }
}

TEST_F(PlayerDataManagerTest, UnlockQuestCounterStopsAtFive) {
    DataManager* manager = Started();
    // Start and result are paired by index. The counter goes up only below 5: 4 becomes 5 and 5
    // stays, while a stored 6 is left as it is and not pulled back to 5.
    const int starts[] = {0, 4, 5, 6};
    const int afters[] = {1, 5, 5, 6};
    for (int i = 0; i < 4; ++i) {
        engine->Storage().SetInt(DataManager::kUnlockQuestKey, starts[i]);
        manager->UnlockNewCharacterADS("Vey");
        EXPECT_EQ(engine->Storage().GetInt(DataManager::kUnlockQuestKey), afters[i]) << starts[i];
    }
    // Removing the key covers a player who has not unlocked anything yet: a missing counter has to
    // become 1.
    engine->Storage().DeleteKey(DataManager::kUnlockQuestKey);
    manager->UnlockNewCharacterADS("Vey");
    EXPECT_EQ(engine->Storage().GetInt(DataManager::kUnlockQuestKey), 1) << "absent counts as 0";
}

TEST_F(PlayerDataManagerTest, RepeatedUnlockAppendsACopyAndMatchingIsExact) {
    DataManager* manager = Started();
    // Unlocking does not look for the name first, so Kairo ends up in the list twice. Callers that
    // want no duplicates have to ask IsUnlockCharacter beforehand.
    manager->UnlockNewCharacterZENIE(0, "Kairo");
    EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira", "Kairo"}));
    EXPECT_TRUE(manager->IsUnlockCharacter("Kairo"));
    // Names are compared exactly, including case and trailing spaces, so a name has to be spelled
    // the same way wherever it is used.
    EXPECT_FALSE(manager->IsUnlockCharacter("kairo"));
    EXPECT_FALSE(manager->IsUnlockCharacter("Kairo "));
    EXPECT_FALSE(manager->IsUnlockCharacter("Brask"));
}

// --- the daily reset -----------------------------------------------------------------------------------

TEST_F(PlayerDataManagerTest, FirstVisitCountsAsANewDay) {
    DataManager* manager = Started();
    // The fresh record's last login does not fall on today's date, so the very first check already
    // counts a day.
    manager->CheckResetNewDay();
    EXPECT_EQ(Record(manager).playedDay, 1);
    // The login time is stored in local time with its full precision, not cut down to the date;
    // the formatted text below shows the fraction and the offset.
    EXPECT_EQ(Record(manager).lastLogin.Ticks(), aura::DateTimeHelper::GetTimeNow().Ticks());
    EXPECT_EQ(aura::IsoDate::Format(Record(manager).lastLogin), "2024-03-09T18:05:12.25+01:00");
    // In the stored text the field's key carries a trailing underscore, unlike the member's name.
    EXPECT_NE(StoredText().find(R"("playedDay_":1,)"), std::string::npos);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayerDataManagerTest, NewDayClearsTheDayAndSameDayChangesNothing) {
    DataManager* manager = Started();
    manager->CheckResetNewDay();
    GameSaveData& record = Record(manager);
    record.rewardVideoView = 7;
    record.doubleDailyTaskReward = true;
    record.refreshDailyTaskReward = true;
    // This call saves, so the three fields set directly above are in the stored text as well when
    // it is captured next.
    manager->UpdateDailyMission(2, 1);
    const std::string before = StoredText();

    SetLocal(2024, 3, 9, 23);
    manager->CheckResetNewDay();
    // The whole text is unchanged, so a second visit on the same day does not even move the last
    // login time forward.
    EXPECT_EQ(StoredText(), before);
    EXPECT_EQ(record.rewardVideoView, 7);

    // Exactly local midnight is already the new day. It clears the daily advert count, both reward
    // flags and the tasks, while the count of days played goes on.
    SetLocal(2024, 3, 10, 0);
    manager->CheckResetNewDay();
    EXPECT_EQ(record.playedDay, 2);
    EXPECT_EQ(record.rewardVideoView, 0);
    EXPECT_FALSE(record.doubleDailyTaskReward);
    EXPECT_FALSE(record.refreshDailyTaskReward);
    EXPECT_TRUE(record.dailyTask.empty());
    EXPECT_EQ(aura::IsoDate::Format(record.lastLogin), "2024-03-10T00:00:00+01:00");
}

// Both directions are covered: two visits on one local date whose UTC dates differ count once, and
// a visit on the next local date that is still the same UTC date counts again.
TEST_F(PlayerDataManagerTest, TheDayIsTheLocalDayNotTheUtcOne) {
    DataManager* manager = Started();
    SetLocal(2024, 3, 9, 0);  // 23:00 UTC on the 8th
    manager->CheckResetNewDay();
    SetLocal(2024, 3, 9, 23);  // 22:00 UTC on the 9th: by UTC dates a new day
    manager->CheckResetNewDay();
    EXPECT_EQ(Record(manager).playedDay, 1);
    clock->SetUtcNow(DateTime(2024, 3, 9, 23, 30, 0, 0, DateTimeKind::Utc));  // 00:30 local on the 10th
    manager->CheckResetNewDay();
    EXPECT_EQ(Record(manager).playedDay, 2);
}

TEST_F(PlayerDataManagerTest, SettingTheClockBackADayIsANewDayToo) {
    DataManager* manager = Started();
    manager->CheckResetNewDay();
    // The check is whether the date differs, not whether it is later. Going back a day therefore
    // counts as another day, and the last login moves back with the clock.
    clock->AdvanceSeconds(-86400.0);
    manager->CheckResetNewDay();
    EXPECT_EQ(Record(manager).playedDay, 2);
    EXPECT_EQ(aura::IsoDate::Format(Record(manager).lastLogin), "2024-03-08T18:05:12.25+01:00");
}

TEST_F(PlayerDataManagerTest, DiamondBonusPaysOncePerDayWithItsMessageUntilItRunsOut) {
    DataManager* manager = Started();
    // Two days of bonus are left, tested over three days: 1 + 25 = 26, then 51, and on the third
    // day nothing more is paid and no message appears.
    Record(manager).dailyDiamondRemain = 2;
    Record(manager).diamond(1);
    // The number of days shown is what remains after today's payment, so the first message says 1
    // and the last says 0.
    const std::vector<std::string> expected = {"You earned 25 diamond! Bonus remmains 1 days!",
                                               "You earned 25 diamond! Bonus remmains 0 days!"};
    const int diamonds[] = {26, 51, 51};
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        SetLocal(2024, 3, 10 + day, 9);
        manager->CheckResetNewDay();
        EXPECT_EQ(manager->diamond(), diamonds[day]);
        EXPECT_EQ(Record(manager).dailyDiamondRemain, day < 2 ? 1 - day : 0);
    }
    EXPECT_EQ(messages, expected);
    EXPECT_NE(StoredText().find(R"("diamond":51,)"), std::string::npos);
}

// --- daily tasks ---------------------------------------------------------------------------------------

TEST_F(PlayerDataManagerTest, DailyMissionProgressAndClaims) {
    DataManager* manager = Started();
    manager->UpdateDailyMission(static_cast<int>(aura::DailyTaskType::VIDEO_ADS), 1);
    // Updates add up instead of replacing: 1 and 1 give 2. VIDEO_ADS is task 4, the number used to
    // read it back.
    manager->UpdateDailyMission(static_cast<int>(aura::DailyTaskType::VIDEO_ADS), 1);
    EXPECT_EQ(manager->GetDailyMission(4).number, 2);
    EXPECT_FALSE(manager->GetDailyMission(4).isClaimed);
    EXPECT_NE(StoredText().find(R"("dt":{"4":{"n":2,"ic":false}})"), std::string::npos);

    const std::string before = StoredText();
    // Asking for a task that is not there inserts an empty entry into the live record. It stays in
    // memory only and reaches the store with the next save.
    const aura::DailyTaskData inserted = manager->GetDailyMission(2);
    EXPECT_EQ(inserted.number, 0);
    EXPECT_EQ(Record(manager).dailyTask.count(2), 1u);
    EXPECT_EQ(StoredText(), before) << "reading a task does not save";

    // Claiming does not check progress: task 3 was never updated, yet it becomes an entry with 0
    // progress marked as claimed.
    manager->ClaimedDailyMission(3);
    EXPECT_EQ(manager->GetDailyMission(3).number, 0);
    EXPECT_TRUE(manager->GetDailyMission(3).isClaimed);
    manager->ClaimedDailyMission(4);
    EXPECT_EQ(manager->GetDailyMission(4).number, 2);
    // Claiming keeps the progress and saves. Entries are written in order of task number.
    EXPECT_NE(StoredText().find(R"("3":{"n":0,"ic":true},"4":{"n":2,"ic":true})"), std::string::npos);
}

// --- adverts -------------------------------------------------------------------------------------------

TEST_F(PlayerDataManagerTest, AdvertsUnlockEveryDueFighterWithOneMessage) {
    DataManager* manager = Started();
    // Saves once so that there is a stored text to compare with at the end.
    manager->SaveGameData();
    const std::string before = StoredText();
    // Four adverts are enough for Vey only. The message list holds a single entry, so adverts that
    // unlock no one stay silent.
    for (int advert = 1; advert <= 4; ++advert) manager->ViewRewaredAds();
    EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira", "Vey"}));
    EXPECT_EQ(messages, std::vector<std::string>{"You have unlocked a new warrior through view Ads!!"});

    messages.clear();
    // The fifth advert makes two fighters due at once. Both are added in this one call, and the
    // message must not be repeated for each.
    manager->ViewRewaredAds();
    EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira", "Vey", "Oru", "Sable"}));
    EXPECT_EQ(messages, std::vector<std::string>{"You have unlocked a new warrior through view Ads!!"});
    // Each advert raises two counters, the daily one that a new day clears and the lifetime one.
    EXPECT_EQ(Record(manager).rewardVideoView, 5);
    EXPECT_EQ(Record(manager).totalAdsWatched, 5);

    messages.clear();
    manager->ViewRewaredAds();
    EXPECT_TRUE(messages.empty()) << "nothing left to unlock";
    EXPECT_EQ(Record(manager).unlockCharacter->size(), 5u);
    // Six adverts changed the record, yet the stored text is the one from the start. A caller that
    // does not save afterwards loses the counts and the unlocks.
    EXPECT_EQ(StoredText(), before) << "its caller saves";
}

TEST_F(PlayerDataManagerTest, AdvertFighterUnlockedOtherwiseIsNotAddedAgain) {
    DataManager* manager = Started();
    Record(manager).UnlockNewCharacter("Oru");
    // The tenth advert puts every advert fighter past its threshold at once. Oru is already owned
    // and is skipped, so the other two are appended behind it, with one message for both.
    Record(manager).totalAdsWatched = 9;
    manager->ViewRewaredAds();
    EXPECT_EQ(*Record(manager).unlockCharacter, (std::vector<std::string>{"Kairo", "Mira", "Oru", "Vey", "Sable"}));
    EXPECT_EQ(messages.size(), 1u);
}

// --- switches ------------------------------------------------------------------------------------------

TEST_F(PlayerDataManagerTest, SwitchesReadOnWhenAbsentAndStoreOneOrZero) {
    // Init is not called: the switches are read from and written to the store directly and do not
    // need the record.
    DataManager* manager = NewManager();
    // Reading and writing share one overloaded name per switch, and the member pointer types here
    // select which overload each entry takes.
    struct Switch {
        std::string_view key;
        bool (DataManager::*read)() const;
        void (DataManager::*write)(bool);
    };
    const Switch switches[] = {
        {DataManager::kVibrateKey, &DataManager::isVibrateOn, &DataManager::isVibrateOn},
        {DataManager::kSoundKey, &DataManager::isSoundOn, &DataManager::isSoundOn},
        {DataManager::kMusicKey, &DataManager::isMusicOn, &DataManager::isMusicOn},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE((manager->*s.read)());
        (manager->*s.write)(false);
        // The fallback of -1 tells a stored 0 apart from a key that was not written at all.
        EXPECT_EQ(engine->Storage().GetInt(s.key, -1), 0);
        EXPECT_FALSE((manager->*s.read)());
        (manager->*s.write)(true);
        EXPECT_EQ(engine->Storage().GetInt(s.key, -1), 1);
        // Only a missing key falls back to on; a stored value other than 1 reads as off.
        engine->Storage().SetInt(s.key, 2);
        EXPECT_FALSE((manager->*s.read)()) << "only 1 is on";
    }
}

}  // namespace
