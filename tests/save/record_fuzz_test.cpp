// Stored record texts are outside input: whatever they hold, reading one must end, must not crash, and
// must give either a record or the fresh-record fallback.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/storage/key_value_store.hpp"
#include "save/data_manager.hpp"
#include "save/save_record_text.hpp"
#include "save/sealed_prefs.hpp"
#include "player_data_fixture.hpp"

namespace {

using aura::DataManager;
using aura::GameSaveData;
using aura::SaveRecordText;

// Feeds cut, random, edited and deeply nested texts to the record reader and to DataManager's
// start-up. The fixture holds the two checks the tests share: one on SaveRecordText::Read alone,
// one on a whole start through storage. Both rely on the sealed zeni balance standing at a known
// value when a text arrives, so both leave it at that value for the next one. One generator with a
// fixed seed drives the choices, so a failing text can be met again on the next run.
constexpr std::uint32_t kSeed = 20240309;
constexpr int kRandomTexts = 1500;
constexpr int kMutatedTexts = 2500;
constexpr int kSealedZeni = 300;

/// Pieces from which texts near the record's form are glued together.
constexpr std::array<std::string_view, 35> kTokens = {
    "{", "}", "[", "]", ",", ":", "\"", "null", "true", "false", "0", "-1", "2147483648", "1e9", "7.5",
    "\"unlockCharacter\"", "\"zeni\"", "\"diamond\"", "\"dt\"", "\"4\"", "\"n\"", "\"ic\"", "\"playedDay\"",
    "\"playedDay_\"", "\"lastLogin\"", "\"2024-03-09T18:05:12.25+01:00\"", "\"0001-01-01T00:00:00\"",
    "\"gameDifficult\"", "\"Kairo\"", "\"\\u0000\"", "\"\\ud800\"", "\xc3", "\xff", " ", "\n",
};

/// A record with every kind of member filled, as a player's save would look after a while.
std::string PlayedRecordText() {
    GameSaveData record;
    record.InitData();
    record.UnlockNewCharacter("Vey");
    record.playedDay = 12;
    record.totalAdsWatched = 6;
    record.dailyTask[4] = {.number = 3, .isClaimed = true};
    record.dailyTask[1] = {.number = 1, .isClaimed = false};
    record.gameDifficult = aura::GameDifficult::MEDIUM;
    record.lastLogin = record.lastFreeCasino.AddDays(200.5);
    return SaveRecordText::Write(record);
}

class PlayerDataFuzzTest : public player_data_testing::PlayerDataTest {
protected:
    PlayerDataFuzzTest() { aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, kSealedZeni); }

    /// The reader's promise for one text: a record exactly when no problem is reported, a record that
    /// writes and reads back to the same text, and no balance touched by a refused text.
    void CheckRead(const std::string& text) {
        const SaveRecordText::ReadResult result = SaveRecordText::Read(text);
        ASSERT_EQ(result.record.has_value(), result.problem == SaveRecordText::Problem::None) << text;
        if (!result.record) {
            ASSERT_EQ(aura::SealedPrefs::GetInt(GameSaveData::kZeniKey, -1), kSealedZeni) << text;
            return;
        }
        ASSERT_TRUE(result.record->unlockCharacter.has_value());
        ++recordsRead;
        // The input is not compared with the written text, since spacing or member order may
        // differ; what must hold is that writing, reading and writing again changes nothing.
        const std::string written = SaveRecordText::Write(*result.record);
        const SaveRecordText::ReadResult again = SaveRecordText::Read(written);
        ASSERT_TRUE(again.record.has_value()) << written;
        ASSERT_EQ(SaveRecordText::Write(*again.record), written);
        // An accepted record may change the sealed balance, so it goes back to 300 here; otherwise
        // the next refused text would be blamed for this one's change.
        aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, kSealedZeni);
    }

    /// Start-up on `text`: always a record with an unlock list; a refused text of record length is kept.
    void CheckLoad(const std::string& text) {
        // A copy kept from an earlier text could satisfy the check below, so it goes first.
        engine->Storage().DeleteKey(DataManager::kUnreadableSaveKey);
        engine->Storage().SetString(DataManager::kSaveKey, text);
        DataManager* manager = engine->CreateGameObject("DataManager")->AddComponent<DataManager>();
        manager->Init(nullptr);
        ASSERT_TRUE(manager->saveData.has_value());
        ASSERT_TRUE(manager->saveData->unlockCharacter.has_value());
        // Reads the text anew to learn which outcome to expect. Texts under 11 bytes are only
        // required to start with some record, not to be kept under kUnreadableSaveKey.
        const bool refused = text.size() >= 11 && !SaveRecordText::Read(text).record;
        if (refused) {
            ASSERT_TRUE(manager->firstLaunch);
            ASSERT_EQ(engine->Storage().GetString(DataManager::kUnreadableSaveKey), text);
        }
        engine->Destroy(&manager->gameObject());
        engine->Step();
        aura::SealedPrefs::SetInt(GameSaveData::kZeniKey, kSealedZeni);
    }

    // GoogleTest builds a new fixture for each test, so each begins at the start of this sequence.
    // An added draw shifts the later texts of that test.
    std::mt19937 random{kSeed};
    /// Texts CheckRead accepted as records.
    int recordsRead = 0;
};

TEST_F(PlayerDataFuzzTest, EveryTruncationOfARecordFallsBack) {
    const std::string whole = PlayedRecordText();
    // No proper prefix of a JSON object is valid JSON, as its last character closes it; the full
    // text is left to CheckRead below.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        const SaveRecordText::ReadResult result = SaveRecordText::Read(cut);
        ASSERT_FALSE(result.record.has_value()) << cut;
        ASSERT_EQ(result.problem, SaveRecordText::Problem::NotJson) << cut;
        ASSERT_EQ(aura::SealedPrefs::GetInt(GameSaveData::kZeniKey, -1), kSealedZeni);
        // Starts at lengths 0, 16, 32 and so on: the empty text falls under the 11-byte limit, the
        // others above it.
        if (length % 16 == 0) CheckLoad(cut);
    }
    CheckRead(whole);
}

TEST_F(PlayerDataFuzzTest, RandomBytesAndTokenSoupNeverCrash) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 200);
    std::uniform_int_distribution<std::size_t> token(0, kTokens.size() - 1);
    for (int i = 0; i < kRandomTexts; ++i) {
        std::string bytes;
        for (std::size_t n = length(random); n > 0; --n) bytes += static_cast<char>(byte(random));
        CheckRead(bytes);
        // The opening brace lets the soup get past the first character as an object. Dividing a
        // draw of 0 to 200 by 4 gives 0 to 50 tokens.
        std::string soup = "{";
        for (std::size_t n = length(random) / 4; n > 0; --n) soup += std::string(kTokens[token(random)]);
        CheckRead(soup);
        if (i % 50 == 0) CheckLoad(soup);
    }
}

TEST_F(PlayerDataFuzzTest, MutatedRecordsGiveARecordOrTheFallback) {
    const std::string whole = PlayedRecordText();
    std::uniform_int_distribution<int> edits(1, 4);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<std::size_t> token(0, kTokens.size() - 1);
    for (int i = 0; i < kMutatedTexts; ++i) {
        std::string text = whole;
        for (int e = edits(random); e > 0; --e) {
            // The position may equal the size: insert then appends and erase removes nothing, but
            // a replacement has no character to change and is dropped.
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
            switch (kind(random)) {
                case 0: text.insert(at, std::string(kTokens[token(random)])); break;
                case 1: text.erase(at, std::uniform_int_distribution<std::size_t>(1, 12)(random)); break;
                default:
                    if (at < text.size()) {
                        text[at] = static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random));
                    }
                    break;
            }
        }
        CheckRead(text);
        if (i % 100 == 0) CheckLoad(text);
    }
    // Both outcomes must actually be exercised, or the mutations say nothing about either.
    EXPECT_GT(recordsRead, kMutatedTexts / 20);
    // With 2500 texts the bounds are 125 and 2375, so 126 to 2374 of them must be accepted.
    EXPECT_LT(recordsRead, kMutatedTexts - kMutatedTexts / 20);
}

TEST_F(PlayerDataFuzzTest, DeepNestingEnds) {
    constexpr int kDepth = 20000;
    const std::string arrays = std::string(kDepth, '[') + std::string(kDepth, ']');
    CheckRead(arrays);
    CheckRead(R"({"unlockCharacter":[],"dt":)" + arrays + "}");
    // Here 20001 arrays are open when the brace comes, so the text is broken at its deepest point.
    CheckRead(R"({"unlockCharacter":[)" + std::string(kDepth, '[') + "}");
    std::string objects = R"({"unlockCharacter":[],"x":)";
    for (int i = 0; i < kDepth; ++i) objects += R"({"a":)";
    CheckRead(objects + "1" + std::string(kDepth, '}') + "}");
}

}  // namespace
