// Record look-ups of the data tables: level lists, key searches, AI levels per difficulty, and what a
// table asset of the wrong shape leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config_ai.hpp"
#include "data/config_fighter.hpp"
#include "data/config_game_mode.hpp"
#include "support/log_capture.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;

// Builds small tables as JSON in the code, passes them to FromJson and checks what comes out:
// records found by key, AI levels picked by difficulty, or null plus an error in the log when the
// shape is wrong. The comma splitting needs no table and runs on a bare record. Both parameterised
// suites read their case through GetParam(), so a new case is one more value in the instantiation.
struct LevelDataCase {
    const char* levelData;
    std::vector<std::string> expected;
};

class TableLevelDataTest : public ::testing::TestWithParam<LevelDataCase> {};

TEST_P(TableLevelDataTest, SplitsAtEveryCommaKeepingEmptyEntries) {
    ConfigFighterRecord record;
    record.level_data = GetParam().levelData;
    EXPECT_EQ(record.GetLevelData(), GetParam().expected);
}

// Each comma starts a new entry, so n commas give n + 1 entries: "Sefa_1,,Sefa_2" has two commas
// and yields three, the middle one empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLevelDataTest,
    ::testing::Values(LevelDataCase{"Ardan_1,Ardan_2,Ardan_3", {"Ardan_1", "Ardan_2", "Ardan_3"}},
                      LevelDataCase{"Okrund_1", {"Okrund_1"}}, LevelDataCase{"", {""}},
                      LevelDataCase{"Sefa_1,,Sefa_2", {"Sefa_1", "", "Sefa_2"}},
                      LevelDataCase{"Sefa_1,", {"Sefa_1", ""}}, LevelDataCase{",", {"", ""}}));

// Wraps the records in the members a table asset carries. The key names the record field that
// GetRecord compares with. Callers build lists with Json::array because a plain brace list of
// pairs that start with a string would become an object.
std::shared_ptr<ConfigFighter> Fighters(const Json& records, const char* key = "name") {
    return ConfigFighter::FromJson<ConfigFighter>(
        Json{{"table", "ConfigFighter"}, {"primaryKeyName", key}, {"records", records}}, "ConfigFighter", "test");
}

TEST(TableGetRecordTest, EqualKeysGiveTheFirstRecordInListOrder) {
    // The two Ardan records differ only in price, so the price found tells which one the search
    // returned.
    const auto table = Fighters(Json::array({{{"name", "Tovik"}, {"unlock_price", 550}},
                                             {{"name", "Ardan"}, {"unlock_price", 1}},
                                             {{"name", "Ardan"}, {"unlock_price", 2}}}));
    ASSERT_TRUE(table);
    const ConfigFighterRecord* found = table->GetRecord(std::string("Ardan"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->unlock_price, 1);
    // Equal addresses show that the result points into the table's own list, so it must not be
    // used after the table is gone.
    EXPECT_EQ(found, &table->records[1]);
}

TEST(TableGetRecordTest, AMissingKeyGivesNothing) {
    const auto table = Fighters(Json::array({{{"name", "Tovik"}}}));
    EXPECT_EQ(table->GetRecord(std::string("Nobody")), nullptr);
    // The index search reports a miss as -1, where GetRecord gives null.
    EXPECT_EQ(table->NormalSearch(0, 1, std::string("Nobody")), -1);
    EXPECT_EQ(Fighters(Json::array())->GetRecord(std::string("Tovik")), nullptr);
}

TEST(TableGetRecordTest, IntegerKeysNeverMatchTheNameKeyAndTextNeverMatchesAnIdKey) {
    const auto fighters = Fighters(Json::array({{{"name", "5"}}, {{"name", "Ardan"}}}));
    // The type of the key takes part in the match, so 5 and "5" are different keys.
    EXPECT_EQ(fighters->GetRecord(std::int64_t{5}), nullptr) << "a number is not the text \"5\"";
    EXPECT_NE(fighters->GetRecord(std::string("5")), nullptr);

    const auto ai = ConfigAI::FromJson<ConfigAI>(
        Json{{"table", "ConfigAI"}, {"primaryKeyName", "id"},
             {"records", Json::array({{{"id", 3}, {"diffcult", 1}}, {{"id", 9}, {"diffcult", 2}}})}},
        "ConfigAI", "test");
    ASSERT_TRUE(ai);
    const ConfigAIRecord* nine = ai->GetRecord(std::int64_t{9});
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->diffcult, 2);
    EXPECT_EQ(ai->GetRecord(std::string("9")), nullptr);
}

TEST(TableGetRecordTest, AKeyNameThatIsNoFieldFindsNothingAndSaysSo) {
    // Capturing starts before the table is built, so the error is caught whether loading or
    // searching logs it.
    testing_support::LogCapture log;
    const auto table = Fighters(Json::array({{{"name", "Ardan"}}}), "nickname");
    EXPECT_EQ(table->GetRecord(std::string("Ardan")), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "nickname"));
}

TEST(TableAiLevelTest, ADifficultyWithNoRecordsGivesAnEmptyList) {
    const auto ai = ConfigAI::FromJson<ConfigAI>(
        Json{{"table", "ConfigAI"}, {"primaryKeyName", "id"},
             {"records", Json::array({{{"id", 4}, {"diffcult", 1}}, {{"id", 0}, {"diffcult", 0}},
                                      {{"id", 2}, {"diffcult", 1}}})}},
        "ConfigAI", "test");
    ASSERT_TRUE(ai);
    EXPECT_TRUE(ai->GetAiLevel(static_cast<int>(GameDifficult::HELL)).empty());
    // The ids 4, 0 and 2 have difficulties 1, 0 and 1, so MEDIUM picks 4 and 2. Sorting by id
    // would give 2 and 4, which is how the checks below tell table order from id order.
    const std::vector<ConfigAIRecord> medium = ai->GetAiLevel(static_cast<int>(GameDifficult::MEDIUM));
    // An assertion that stops the test, because the next lines index into the list.
    ASSERT_EQ(medium.size(), 2u);
    EXPECT_EQ(medium[0].id, 4) << "table order is kept";
    EXPECT_EQ(medium[1].id, 2);
}

struct WrongAssetCase {
    const char* what;
    Json asset;
};

class TableWrongAssetTest : public ::testing::TestWithParam<WrongAssetCase> {};

TEST_P(TableWrongAssetTest, StoresNothingAndLogsTheTable) {
    testing_support::LogCapture log;
    EXPECT_EQ(ConfigGameMode::FromJson<ConfigGameMode>(GetParam().asset, "ConfigGameMode", "DataTable/ConfigGameMode"),
              nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "DataTable/ConfigGameMode"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableWrongAssetTest,
    ::testing::Values(
        WrongAssetCase{"another table type",
                       Json{{"table", "ConfigFighter"}, {"primaryKeyName", "id"}, {"records", Json::array()}}},
        WrongAssetCase{"no table type", Json{{"primaryKeyName", "id"}, {"records", Json::array()}}},
        WrongAssetCase{"no records list", Json{{"table", "ConfigGameMode"}, {"primaryKeyName", "id"}}},
        WrongAssetCase{"not an object", Json::array({1, 2})}),
    [](const ::testing::TestParamInfo<WrongAssetCase>& info) {
        // Test names may hold only letters, digits and underscores, so "no table type" becomes
        // "no_table_type". Two cases must not end up with the same name.
        std::string name = info.param.what;
        for (char& c : name) c = (c == ' ') ? '_' : c;
        return name;
    });

}  // namespace
}  // namespace aura
