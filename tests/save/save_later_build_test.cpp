// Saves written by a later build, played on this one: what this build does not know must survive its saves.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "player_data_fixture.hpp"
#include "platform/storage/save_file.hpp"
#include "save/save_game_manager.hpp"
#include "save/save_record_text.hpp"
#include "save/simple_encrypt.hpp"
#include "save_storage_support.hpp"
#include "support/temp_dir.hpp"

namespace {

using aura::SaveGameManager;
using aura::SaveRecordText;
using Json = nlohmann::ordered_json;
using player_data_testing::PlayerDataTest;

TEST_F(PlayerDataTest, LaterMembersOfTheRecordSurviveARewrite) {
    const std::string later = R"({"tier":4,"claimed":[1,2,3],"name":"Ember Cup"})";
    const auto read = SaveRecordText::Read(R"({"cv":9,"seasonPass":)" + later +
                                           R"(,"unlockCharacter":["Mira"],"zeni":70,"nextFeature":null})");
    ASSERT_TRUE(read.record.has_value());
    aura::GameSaveData record = *read.record;
    record.lastHeroChoose = 2;

    const Json written = Json::parse(SaveRecordText::Write(record));
    EXPECT_EQ(written["cv"], 9) << "a later format number is kept, not lowered";
    EXPECT_EQ(written["seasonPass"], Json::parse(later));
    ASSERT_TRUE(written.contains("nextFeature"));
    EXPECT_TRUE(written["nextFeature"].is_null());
    EXPECT_EQ(written["lastHeroChoose"], 2);
    EXPECT_EQ(written["zeni"], 70);

    // And once more round: nothing is doubled, the known members still come first in their order.
    const auto again = SaveRecordText::Read(written.dump());
    ASSERT_TRUE(again.record.has_value());
    const Json rewritten = Json::parse(SaveRecordText::Write(*again.record));
    EXPECT_EQ(rewritten, written);
    EXPECT_EQ(rewritten.begin().key(), "playedDay_");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(PlayerDataTest, AnUnknownMemberNestedPastAnyRecordsShapeIsDroppedNotKept) {
    // Kept members are written back through a recursive writer; one nested far deeper than any record
    // would exhaust the stack there, so it goes, with an error naming it, and the shallow one stays.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const auto read = SaveRecordText::Read(R"({"unlockCharacter":[],"abyss":)" + deep + R"(,"tier":[[1]]})");
    ASSERT_TRUE(read.record.has_value());
    const Json written = Json::parse(SaveRecordText::Write(*read.record));
    EXPECT_FALSE(written.contains("abyss"));
    EXPECT_EQ(written["tier"], Json::parse("[[1]]"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("abyss"));
}

TEST_F(PlayerDataTest, ARecordNestedThousandsDeepIsRefusedUnread) {
    // Text this deep, with members after it, once overflowed the stack of the parser that notes the
    // members' order.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    for (const std::string& text : {R"({"unlockCharacter":[],"abyss":)" + deep + R"(,"tier":1})",
                                    R"({"unlockCharacter":[],"note":"[[[[","later":)" + deep + "}"}) {
        const auto read = SaveRecordText::Read(text);
        EXPECT_FALSE(read.record.has_value());
        EXPECT_EQ(read.problem, SaveRecordText::Problem::NotJson);
    }
    // Brackets inside strings are text, not nesting.
    const auto quoted = SaveRecordText::Read(R"({"unlockCharacter":[],"note":"[[[[\\\"{{{{"})");
    EXPECT_EQ(quoted.problem, SaveRecordText::Problem::None);
}

TEST(SaveLaterBuild, BlocksThisBuildDoesNotRegisterStayInTheFile) {
    testing_support::TempDir dir;
    const auto engine = save_testing::MakeEngineIn(dir.Path());
    const std::string name(SaveGameManager::kMandatoryFileName);
    Json later = {{"_keys", {"noel_gift", "season_pass"}}, {"_values", {R"({"ClaimedDay":"old"})", R"({"tier":4})"}}};
    std::string bytes = later.dump();
    aura::SimpleEncrypt::Apply(bytes, engine->DeviceIdentifier());
    ASSERT_TRUE(engine->Files().WriteTextAtomic(name, bytes));

    save_testing::RecordingBlock gift("noel_gift");
    gift.RegisterSaveData();
    SaveGameManager::I().Load(true, false);
    gift.data = Json{{"ClaimedDay", "new"}};
    SaveGameManager::I().Save(true, false);
    SaveGameManager::I().Save(true, false);

    std::string text = engine->Files().ReadText(name).value_or("");
    aura::SimpleEncrypt::Apply(text, engine->DeviceIdentifier());
    const Json document = Json::parse(text, nullptr, false);
    EXPECT_EQ(document["_keys"], (Json{"noel_gift", "season_pass"}));
    EXPECT_EQ(document["_values"], (Json{R"({"ClaimedDay":"new"})", R"({"tier":4})"}));
    SaveGameManager::I().Unregister(&gift);
}

}  // namespace
