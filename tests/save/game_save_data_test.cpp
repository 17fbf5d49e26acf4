// The save record: its fresh state, its stored text and the date form inside it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/storage/key_value_store.hpp"
#include "save/date_time_helper.hpp"
#include "save/game_save_data.hpp"
#include "save/iso_date.hpp"
#include "save/save_record_text.hpp"
#include "save/sealed_prefs.hpp"
#include "player_data_fixture.hpp"

namespace {

using aura::GameSaveData;
using aura::IsoDate;
using aura::SaveRecordText;
using platform::DateTime;
using platform::DateTimeKind;
using player_data_testing::PlayerDataTest;

/// The fresh record on the test clock (local 2024-03-09T18:05:12.25+01:00) with the test roster.
constexpr std::string_view kFreshText =
    R"({"playedDay_":0,"cv":0,"unlockCharacter":["Kairo","Mira"],"zeni":0,"diamond":0,"buffgold":false,)"
    R"("dayLogin":0,"playedDay":0,"ratingCounter":0,"rewardVideoView":0,"doubleDailyTaskReward":false,)"
    R"("refreshDailyTaskReward":false,"dailyDiamondRemain":0,"vexorAdsWatched":0,"futureAdsWatched":0,)"
    R"("vexor3AdsWatched":0,"blueKaltroAdsWatched":0,"totalAdsWatched":0,"boostPower":0,"boostHp":0,"boostKi":0,)"
    R"("dt":{},"gameDifficult":0,"lastHeroChoose":0,"lastLogin":"0001-01-01T00:00:00",)"
    R"("lastFreeCasino":"2023-03-09T18:05:12.25+01:00"})";

// Ticks hold the wall time without the offset, so equal ticks alone would let 18:05:12+01:00 pass
// for 18:05:12-09:30. Kind and offset are therefore compared on their own.
void ExpectSameDate(const DateTime& actual, const DateTime& expected) {
    EXPECT_EQ(actual.Ticks(), expected.Ticks());
    EXPECT_EQ(actual.Kind(), expected.Kind());
    EXPECT_EQ(actual.UtcOffsetMinutes(), expected.UtcOffsetMinutes());
}

/// A record whose text must hold `members` and the unlock list.
SaveRecordText::ReadResult ReadMembers(const std::string& members) {
    // The list is put in because Read gives no record without one. The comma is added only when
    // there are members, as a trailing comma is not valid JSON: "zeni":700 becomes
    // {"unlockCharacter":["Kairo"],"zeni":700}, and empty members leave the list alone.
    return SaveRecordText::Read(R"({"unlockCharacter":["Kairo"])" + (members.empty() ? "" : "," + members) + "}");
}

// --- dates -------------------------------------------------------------------------------------------

struct DateCase {
    // Serves both ways: the exact output expected from Format and the input given to Parse.
    const char* text;
    DateTime value;
};

// Each row is checked in both directions, so Format and Parse have to agree on one spelling per
// date. The fraction is written without trailing zeros (a quarter second is .25) and left out when
// zero. A tick is 100 ns, so one tick needs the full seven digits, .0000001. The offset is given
// in minutes: 60 is +01:00 and -570 is -09:30.
TEST(PlayerDataIsoDate, FormatsAndParsesEveryForm) {
    const DateTime local = DateTime(2024, 3, 9, 18, 5, 12, 0, DateTimeKind::Local, 60);
    const DateCase cases[] = {
        {"0001-01-01T00:00:00", DateTime()},
        {"2024-03-09T18:05:12+01:00", local},
        {"2024-03-09T18:05:12.25+01:00", local.AddSeconds(0.25)},
        {"2024-03-09T18:05:12.0000001+01:00", DateTime::FromTicks(local.Ticks() + 1, DateTimeKind::Local, 60)},
        {"2024-03-09T18:05:12.1234567-09:30",
         DateTime::FromTicks(DateTime(2024, 3, 9, 18, 5, 12).Ticks() + 1234567, DateTimeKind::Local, -570)},
        {"1999-12-31T23:59:59Z", DateTime(1999, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc)},
        {"2000-02-29T00:00:00", DateTime(2000, 2, 29, 0, 0, 0)},
        {"9999-12-31T23:59:59.9999999", DateTime::MaxValue()},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsoDate::Format(c.value), c.text);
        const auto parsed = IsoDate::Parse(c.text);
        // Stops the test here, since dereferencing an empty optional on the next line would be
        // undefined behaviour.
        ASSERT_TRUE(parsed.has_value());
        ExpectSameDate(*parsed, c.value);
    }
}

// At zero ticks the kind and offset are dropped: the 120 minutes given here do not show up as
// +02:00. Such a date reads back as a plain DateTime().
TEST(PlayerDataIsoDate, WritesTheZeroDateBare) {
    EXPECT_EQ(IsoDate::Format(DateTime::FromTicks(0, DateTimeKind::Local, 120)), "0001-01-01T00:00:00");
}

// Parse takes the whole text or nothing: fixed digit counts, real calendar days, a fraction of one
// to seven digits, an offset with its colon, and no characters before or after. 2023-02-29 fails
// because 2023 is no leap year, while 2000-02-29 is accepted in the test of valid forms.
TEST(PlayerDataIsoDate, RefusesWhatIsNotADate) {
    const char* texts[] = {
        "",
        "2024-03-09",
        "2024-03-09 18:05:12",
        "2024-03-09T18:05",
        "2024-3-09T18:05:12",
        "0000-01-01T00:00:00",
        "2023-02-29T00:00:00",
        "2024-13-01T00:00:00",
        "2024-04-31T00:00:00",
        "2024-03-09T24:00:00",
        "2024-03-09T18:60:00",
        "2024-03-09T18:05:60",
        "2024-03-09T18:05:12.",
        "2024-03-09T18:05:12.12345678",
        "2024-03-09T18:05:12+1:00",
        "2024-03-09T18:05:12+24:00",
        "2024-03-09T18:05:12+01:60",
        "2024-03-09T18:05:12+0100",
        "2024-03-09T18:05:12Z ",
        " 2024-03-09T18:05:12",
        "2024-03-09T18:05:12ZZ",
        "+024-03-09T18:05:12",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(IsoDate::Parse(text).has_value()) << text;
    }
}

// 29 February has no match in 2023, so the day falls back to the 28th. The time, the five odd
// ticks and the offset stay as they were.
TEST(PlayerDataIsoDate, AYearBackKeepsTheWallTimeAndTheLeapDayRule) {
    const DateTime leap = DateTime::FromTicks(DateTime(2024, 2, 29, 10, 30, 0).Ticks() + 5, DateTimeKind::Local, 60);
    const DateTime back = aura::DateTimeHelper::AddYears(leap, -1);
    EXPECT_EQ(IsoDate::Format(back), "2023-02-28T10:30:00.0000005+01:00");
    // There is no year before year 1, so going back from the zero date stays at zero ticks.
    EXPECT_EQ(aura::DateTimeHelper::AddYears(DateTime(), -1).Ticks(), 0);
}

// --- the fresh record and its text --------------------------------------------------------------------

TEST_F(PlayerDataTest, FreshRecordTextIsTheGoldenText) {
    GameSaveData record;
    // The unlock list is filled from the fixture's roster. Kairo and Mira get in as ZENIE fighters
    // priced 0; Talon and Nox also cost 0 but have another currency type and stay out.
    record.InitData();
    // Comparing the whole text pins the member order and the spelling of defaults as well as the
    // values. lastFreeCasino comes out one year before the test clock, 2023 instead of 2024.
    EXPECT_EQ(SaveRecordText::Write(record), kFreshText);
}

// Until InitData runs, the list is absent rather than empty, and it is written as null. Read
// refuses a null list, so such a text cannot be loaded again.
TEST_F(PlayerDataTest, ConstructedRecordHasNoUnlockListAndWritesNull) {
    const GameSaveData record;
    EXPECT_FALSE(record.unlockCharacter.has_value());
    EXPECT_NE(SaveRecordText::Write(record).find(R"("unlockCharacter":null,)"), std::string::npos);
}

TEST_F(PlayerDataTest, NewRecordWithoutRosterStartsEmptyAndSaysSo) {
    // Has to come before InitData, which looks up the roster. The table is shared outside the
    // fixture object, but the fixture's constructor sets it again for each test.
    aura::ConfigDataManager::configFighter.Set(nullptr);
    GameSaveData record;
    record.InitData();
    ASSERT_TRUE(record.unlockCharacter.has_value());
    // The list exists but holds nothing, which is a different state from the missing list of a
    // record that was just constructed.
    EXPECT_TRUE(record.unlockCharacter->empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "fighter table"));
}

// Gives the members values other than their defaults, so one lost in writing or reading shows up
// as a difference in the text.
TEST_F(PlayerDataTest, FullRecordRoundTripsUnchanged) {
    GameSaveData record;
    record.InitData();
    record.codeVersion = 3;
    record.UnlockNewCharacter("Vey");
    record.UnlockNewCharacter("Vey");
    record.UnlockNewCharacter("Ünsel \"the\" Quick");
    record.zeni(-40);
    // The largest 32-bit int; together with the negative zeni it checks that neither sign nor
    // range is lost on the way through the text.
    record.diamond(2147483647);
    record.buffgold = true;
    record.dayLogin = 4;
    record.playedDay = 17;
    record.ratingCounter = 12;
    record.rewardVideoView = 19;
    record.doubleDailyTaskReward = true;
    record.refreshDailyTaskReward = true;
    record.dailyDiamondRemain = 6;
    record.vexorAdsWatched = 1;
    record.futureAdsWatched = 2;
    record.vexor3AdsWatched = 3;
    record.blueKaltroAdsWatched = 4;
    record.totalAdsWatched = 88;
    record.boostPower = 1;
    record.boostHp = 1;
    record.boostKi = 1;
    // Task 4 goes in before task 1, yet the text checked below lists 1 first: tasks are written in
    // key order, not in order of insertion.
    record.dailyTask[4] = {.number = 2, .isClaimed = false};
    record.dailyTask[1] = {.number = 5, .isClaimed = true};
    record.gameDifficult = aura::GameDifficult::HELL;
    record.lastHeroChoose = 7;
    // 4321 ticks need leading zeros in the fraction, and -300 minutes is -05:00, so the text form
    // is 2024-03-08T23:59:01.0004321-05:00.
    record.lastLogin = DateTime::FromTicks(DateTime(2024, 3, 8, 23, 59, 1).Ticks() + 4321, DateTimeKind::Local, -300);

    const std::string text = SaveRecordText::Write(record);
    EXPECT_NE(text.find(R"("dt":{"1":{"n":5,"ic":true},"4":{"n":2,"ic":false}},)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(,"Ünsel \"the\" Quick"],)"), std::string::npos) << text;
    const SaveRecordText::ReadResult back = SaveRecordText::Read(text);
    ASSERT_TRUE(back.record.has_value());
    // Writing the record that was read must give the same text again, which also covers the
    // members that have no check of their own below.
    EXPECT_EQ(SaveRecordText::Write(*back.record), text);
    EXPECT_EQ(*back.record->unlockCharacter, *record.unlockCharacter);
    EXPECT_EQ(back.record->playedDay, 17);
    EXPECT_EQ(back.record->gameDifficult, aura::GameDifficult::HELL);
    EXPECT_EQ(back.record->dailyTask.at(1).number, 5);
    EXPECT_TRUE(back.record->dailyTask.at(1).isClaimed);
    ExpectSameDate(back.record->lastLogin, record.lastLogin);
    ExpectSameDate(back.record->lastFreeCasino, record.lastFreeCasino);
    EXPECT_EQ(back.record->zeni(), -40);
    EXPECT_EQ(back.record->diamond(), 2147483647);
}

// --- reading -------------------------------------------------------------------------------------------

TEST_F(PlayerDataTest, MembersInAnyOrderWithUnknownOnesRead) {
    // Members the record does not know are skipped whatever their shape, here an object and a
    // null, and no error is logged for them. The unlock list keeps the order of the text, so Mira
    // stays ahead of Kairo.
    const auto result = SaveRecordText::Read(
        R"({"lastHeroChoose":3,"future":{"x":[1,2]},"dt":{"2":{"ic":true,"n":1}},"boostKi":1,)"
        R"("unlockCharacter":["Mira","Kairo"],"gameDifficult":2,"cv":9,"nonsense":null})");
    ASSERT_TRUE(result.record.has_value());
    const GameSaveData& record = *result.record;
    EXPECT_EQ(record.lastHeroChoose, 3);
    EXPECT_EQ(record.boostKi, 1);
    EXPECT_EQ(record.codeVersion, 9);
    EXPECT_EQ(record.gameDifficult, aura::GameDifficult::HARD);
    EXPECT_EQ(*record.unlockCharacter, (std::vector<std::string>{"Mira", "Kairo"}));
    EXPECT_EQ(record.dailyTask.at(2).number, 1);
    EXPECT_TRUE(record.dailyTask.at(2).isClaimed);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// Read starts from a constructed record and overwrites what the text holds. The constructor
// already sets lastFreeCasino to a year before the clock, while lastLogin stays at the zero date.
TEST_F(PlayerDataTest, MissingMembersKeepTheConstructedValues) {
    const auto result = ReadMembers("");
    ASSERT_TRUE(result.record.has_value());
    const GameSaveData& record = *result.record;
    EXPECT_EQ(record.playedDay, 0);
    EXPECT_FALSE(record.buffgold);
    EXPECT_TRUE(record.dailyTask.empty());
    EXPECT_EQ(record.lastLogin.Ticks(), 0);
    EXPECT_EQ(IsoDate::Format(record.lastFreeCasino), "2023-03-09T18:05:12.25+01:00");
}

struct PlayedDayCase {
    const char* members;
    int expected;
};

// Two member names feed the one playedDay field, and the one standing last in the text wins. The
// rows with three entries matter most: for 5, 3, 7 the result must be 7. A reader that folded the
// repeated playedDay into its first place would apply playedDay_ last and end with 3.
TEST_F(PlayerDataTest, PlayedDayTakesItsLastValueInTheText) {
    const PlayedDayCase cases[] = {
        {R"("playedDay_":3)", 3},
        {R"("playedDay":4)", 4},
        {R"("playedDay_":3,"playedDay":4)", 4},
        {R"("playedDay":4,"playedDay_":3)", 3},
        {R"("playedDay":5,"playedDay_":3,"playedDay":7)", 7},
        {R"("playedDay_":5,"playedDay":3,"playedDay_":8)", 8},
    };
    for (const PlayedDayCase& c : cases) {
        SCOPED_TRACE(c.members);
        const auto result = ReadMembers(c.members);
        ASSERT_TRUE(result.record.has_value());
        EXPECT_EQ(result.record->playedDay, c.expected);
    }
}

TEST_F(PlayerDataTest, BalanceInTheTextRewritesTheSealedEntry) {
    aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, 300);
    // Taken before the read so the check below can tell that the seal was renewed along with the
    // number. A new number under the old seal would read back as 0.
    const std::string oldSeal = engine->Storage().GetString("keyzeni_encryption_check");
    const auto result = ReadMembers(R"("zeni":700,"diamond":12)");
    ASSERT_TRUE(result.record.has_value());
    EXPECT_EQ(engine->Storage().GetInt("keyzeni"), 700);
    EXPECT_NE(engine->Storage().GetString("keyzeni_encryption_check"), oldSeal);
    EXPECT_EQ(aura::SealedPrefs::GetInt(GameSaveData::kZeniKey, 0), 700);
    EXPECT_EQ(aura::SealedPrefs::GetInt(GameSaveData::kDiamondKey, 0), 12);
}

TEST_F(PlayerDataTest, TamperedBalanceReadsZeroUntilTheTextSealsItAgain) {
    aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, 300);
    // Goes straight to the storage, past SealedPrefs, so the number is now 9000 while the seal
    // still belongs to 300. The mismatch makes the balance read as 0, not 9000 or 300.
    engine->Storage().SetInt("keyzeni", 9000);
    EXPECT_EQ(GameSaveData().zeni(), 0);
    ASSERT_TRUE(ReadMembers(R"("zeni":700)").record.has_value());
    // A newly constructed record sees the 700, because the balance lives in the sealed entry and
    // not in the record object.
    EXPECT_EQ(GameSaveData().zeni(), 700);
}

struct BadMemberCase {
    const char* members;
    // The path expected in the log, with its quotes. They keep the paths apart: 'dt.4' is not
    // found inside 'dt.4.n'.
    const char* named;
};

// One bad member does not cost the whole record: it is logged by its path and left at its earlier
// value. Numbers out of range are refused, not wrapped. 2147483648 is one above the largest int
// and would wrap to -2147483648; 18446744073709551615 would wrap to -1.
TEST_F(PlayerDataTest, BadMembersAreNamedAndKeepTheirDefaults) {
    const BadMemberCase cases[] = {
        {R"("playedDay":"7")", "'playedDay'"},
        {R"("playedDay":7.5)", "'playedDay'"},
        {R"("playedDay":2147483648)", "'playedDay'"},
        {R"("playedDay":-2147483649)", "'playedDay'"},
        {R"("playedDay":18446744073709551615)", "'playedDay'"},
        {R"("buffgold":1)", "'buffgold'"},
        {R"("gameDifficult":4)", "'gameDifficult'"},
        {R"("gameDifficult":-1)", "'gameDifficult'"},
        {R"("lastLogin":"yesterday")", "'lastLogin'"},
        {R"("lastLogin":0)", "'lastLogin'"},
        {R"("zeni":"lots")", "'zeni'"},
        {R"("dt":[])", "'dt'"},
        {R"("dt":{"x":{"n":1}})", "'dt.x'"},
        {R"("dt":{"4":7})", "'dt.4'"},
        {R"("dt":{"4":{"n":"1"}})", "'dt.4.n'"},
        {R"("dt":{"4":{"ic":0}})", "'dt.4.ic'"},
    };
    // A refused zeni must leave this stored balance standing, so the expected value in the loop is
    // 300 and not 0.
    aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, 300);
    for (const BadMemberCase& c : cases) {
        SCOPED_TRACE(c.members);
        // Several rows expect the same name, so a message left over from the row before would
        // otherwise satisfy this one.
        log.Clear();
        const auto result = ReadMembers(c.members);
        ASSERT_TRUE(result.record.has_value());
        const GameSaveData& record = *result.record;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.named));
        EXPECT_EQ(record.playedDay, 0);
        EXPECT_FALSE(record.buffgold);
        EXPECT_EQ(record.gameDifficult, aura::GameDifficult::EASY);
        EXPECT_EQ(record.lastLogin.Ticks(), 0);
        EXPECT_EQ(record.zeni(), 300);
        // For a bad task, both no entry and an entry with default values are accepted. An entry
        // under a key other than 4 fails, so the key "x" must not end up as task 0.
        for (const auto& [task, data] : record.dailyTask) {
            EXPECT_EQ(task, 4);
            EXPECT_EQ(data.number, 0);
            EXPECT_FALSE(data.isClaimed);
        }
    }
}

// The 3 and the null are dropped with one error each, hence the count of two, and the names around
// them keep their order.
TEST_F(PlayerDataTest, UnlockListDropsEntriesThatAreNotNames) {
    const auto result = SaveRecordText::Read(R"({"unlockCharacter":["Kairo",3,null,"Mira"]})");
    ASSERT_TRUE(result.record.has_value());
    EXPECT_EQ(*result.record->unlockCharacter, (std::vector<std::string>{"Kairo", "Mira"}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
}

struct UnusableCase {
    const char* text;
    SaveRecordText::Problem problem;
};

// Many rows carry zeni 700 ahead of the fault, so Read must settle that the text is usable before
// it writes a balance. In the last row a good list is followed by a second one that is an object;
// the later one counts, and the text is refused.
TEST_F(PlayerDataTest, UnusableTextsGiveNoRecordAndTouchNoBalance) {
    using Problem = SaveRecordText::Problem;
    const UnusableCase cases[] = {
        {"", Problem::NotJson},
        {R"({"zeni":700,"unlockCharacter":["Kairo"])", Problem::NotJson},
        {R"({"zeni":700,} )", Problem::NotJson},
        {"\xff\xfe{}", Problem::NotJson},
        {R"(["zeni",700])", Problem::NotObject},
        {R"("a text")", Problem::NotObject},
        {"null", Problem::NotObject},
        {R"({"zeni":700})", Problem::NoUnlockList},
        {R"({"zeni":700,"unlockCharacter":null})", Problem::NoUnlockList},
        {R"({"zeni":700,"unlockCharacter":"Kairo"})", Problem::NoUnlockList},
        {R"({"unlockCharacter":["Kairo"],"zeni":700,"unlockCharacter":{}})", Problem::NoUnlockList},
    };
    aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, 300);
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = SaveRecordText::Read(c.text);
        EXPECT_FALSE(result.record.has_value());
        EXPECT_EQ(result.problem, c.problem);
        // Still the 300 from before the loop; 700 here would mean that a refused text had changed
        // the stored balance.
        EXPECT_EQ(aura::SealedPrefs::GetInt(GameSaveData::kZeniKey, 0), 300);
    }
}

}  // namespace
