/*
 * Drives the save manager against real files in a temporary directory, from first run through
 * restart, damage, deletion and raw bytes, and then checks the Base64 and scrambling helpers.
 * Blocks register under a name; Save asks them for their data and Load hands each one its text, or
 * the empty text when neither the main file nor its backup gives one. The two flags of both calls
 * choose the mandatory and the optional registry. Tests look at the disk through the fixture's
 * helpers, which undo the scrambling with the engine's device identifier.
 */
#include "save/save_game_manager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/storage/save_file.hpp"
#include "platform/system/log.hpp"
#include "save/base64.hpp"
#include "save/simple_encrypt.hpp"
#include "save_storage_support.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using aura::SaveGameManager;
using save_testing::RecordingBlock;
using Json = nlohmann::ordered_json;

const std::string kMain(SaveGameManager::kMandatoryFileName);
const std::string kMainBackup = SaveGameManager::BackupName(SaveGameManager::kMandatoryFileName);
const std::string kOptional(SaveGameManager::kOptionalFileName);
const std::string kOptionalBackup = SaveGameManager::BackupName(SaveGameManager::kOptionalFileName);

class SaveManagerTest : public ::testing::Test {
protected:
    SaveGameManager& Manager() { return SaveGameManager::I(); }
    std::filesystem::path PathOf(const std::string& name) const { return dir_.Path() / name; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
    std::string Raw(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Scrambled(std::string plain, const std::string& deviceId) const {
        aura::SimpleEncrypt::Apply(plain, deviceId);
        return plain;
    }
    // Scrambling is an XOR with a repeated key, so applying the same key a second time gives the
    // plain text back.
    std::string Unscrambled(const std::string& name) const {
        std::string bytes = Raw(name);
        aura::SimpleEncrypt::Apply(bytes, engine_->DeviceIdentifier());
        return bytes;
    }
    /// The gift block's data and one save of it through this engine's manager; what the main menu does on
    /// each visit.
    void SaveGift(const std::string& day) {
        // Registers each time because a restart leaves restarted_ under the same name; without
        // this the save would take that block's data, not gift_'s.
        gift_.RegisterSaveData();
        gift_.data = Json{{"ClaimedDay", day}};
        Manager().Save(true, true);
    }
    /// A fresh engine on the same directory with the gift block registered and loaded, as the next start.
    RecordingBlock& LoadAfterRestart() {
        // Reset comes first: plain assignment would build the new engine while the old one still
        // existed on the same directory.
        engine_.reset();
        engine_ = save_testing::MakeEngineIn(dir_.Path());
        restarted_ = std::make_unique<RecordingBlock>("noel_gift");
        restarted_->RegisterSaveData();
        Manager().Load(true, true);
        return *restarted_;
    }
    // The file stores each block as a JSON text inside a string, so expected values are dumped
    // texts, not objects.
    static std::string GiftText(const std::string& day) { return Json{{"ClaimedDay", day}}.dump(); }

    testing_support::TempDir dir_;
    // Built on dir_'s path and destroyed before it, so dir_ must stay declared above.
    std::unique_ptr<platform::Engine> engine_ = save_testing::MakeEngineIn(dir_.Path());
    RecordingBlock gift_{"noel_gift"};
    std::unique_ptr<RecordingBlock> restarted_;

    void SetUp() override { gift_.RegisterSaveData(); }
};

TEST_F(SaveManagerTest, FirstRunHandsTheEmptyTextThenSaveCreatesOnlyTheMandatoryFile) {
    Manager().Load(true, true);
    EXPECT_EQ(gift_.received, std::vector<std::string>{""});

    SaveGift("2024-12-24");
    EXPECT_TRUE(Exists(kMain));
    EXPECT_FALSE(Exists(kMainBackup));
    EXPECT_FALSE(Exists(kOptional)) << "no block is optional, so there is nothing to write";

    EXPECT_EQ(Raw(kMain).find("ClaimedDay"), std::string::npos) << "the file is scrambled";
    const Json document = Json::parse(Unscrambled(kMain));
    // Names and texts sit in two parallel arrays: entry 0 of _keys names entry 0 of _values.
    EXPECT_EQ(document, (Json{{"_keys", {"noel_gift"}}, {"_values", {GiftText("2024-12-24")}}}));
}

TEST_F(SaveManagerTest, TheSecondSaveKeepsTheFirstFileAsTheBackup) {
    SaveGift("day-1");
    const std::string first = Raw(kMain);
    SaveGift("day-2");
    EXPECT_EQ(Raw(kMainBackup), first);
    EXPECT_EQ(LoadAfterRestart().received, std::vector<std::string>{GiftText("day-2")});
}

TEST_F(SaveManagerTest, AMissingOrBrokenMainFileFallsBackToTheBackup) {
    struct Case {
        const char* what;
        void (*breakMain)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"deleted", [](const std::filesystem::path& p) { std::filesystem::remove(p); }},
        {"half written",
         [](const std::filesystem::path& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); }},
        {"empty", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 0); }},
        {"a directory",
         [](const std::filesystem::path& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         }},
    };
    for (const Case& c : cases) {
        // Clears what the last case left, even a directory. The first save then writes day-1 and
        // the second makes it the backup, so a broken main file must yield day-1.
        std::filesystem::remove_all(PathOf(kMain));
        SaveGift("day-1");
        SaveGift("day-2");
        c.breakMain(PathOf(kMain));
        testing_support::LogCapture log;
        EXPECT_EQ(LoadAfterRestart().received, std::vector<std::string>{GiftText("day-1")}) << c.what;
    }
}

TEST_F(SaveManagerTest, ABrokenMainFileDoesNotPushTheGoodBackupOut) {
    SaveGift("day-1");
    SaveGift("day-2");
    std::filesystem::resize_file(PathOf(kMain), 5);
    const std::string backup = Raw(kMainBackup);
    {
        testing_support::LogCapture log;
        LoadAfterRestart();
    }
    // After the restart the registered block is restarted_, so the new data goes there and not
    // into gift_.
    restarted_->data = Json{{"ClaimedDay", "day-3"}};
    Manager().Save(true, false);
    // The five-byte main file must not be taken for a former good save: the backup still holds
    // day-1 after day-3 is written.
    EXPECT_EQ(Raw(kMainBackup), backup);
    EXPECT_EQ(LoadAfterRestart().received, std::vector<std::string>{GiftText("day-3")});
}

TEST_F(SaveManagerTest, FilesFromAnotherDeviceLoadAsEmptyBlocks) {
    const std::string document = Json{{"_keys", {"noel_gift"}}, {"_values", {GiftText("x")}}}.dump();
    WriteRaw(kMain, Scrambled(document, "11111111-2222-4333-8444-555555555555"));
    // Each file is scrambled for a different foreign device, so neither yields its document and
    // both are named in the log, yet the block gets just one empty text.
    WriteRaw(kMainBackup, Scrambled(document, "66666666-7777-4888-9999-000000000000"));
    testing_support::LogCapture log;
    Manager().Load(true, true);
    EXPECT_EQ(gift_.received, std::vector<std::string>{""});
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, kMain));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, kMainBackup));
}

TEST_F(SaveManagerTest, DocumentsOfTheWrongShapeGiveTheEmptyText) {
    const std::string gift = GiftText("d");
    const struct {
        const char* what;
        std::string document;
        std::string expected;
    } cases[] = {
        {"not json", "{\"_keys\":[", ""},
        {"an array", "[]", ""},
        {"no values", Json{{"_keys", {"noel_gift"}}}.dump(), ""},
        {"keys not an array", Json{{"_keys", "noel_gift"}, {"_values", {gift}}}.dump(), ""},
        {"lengths differ", Json{{"_keys", {"noel_gift", "other"}}, {"_values", {gift}}}.dump(), ""},
        {"null value", Json{{"_keys", {"noel_gift"}}, {"_values", {nullptr}}}.dump(), ""},
        {"value not a text", Json{{"_keys", {"noel_gift"}}, {"_values", {{{"ClaimedDay", "d"}}}}}.dump(), ""},
        {"block absent", Json{{"_keys", {"other"}}, {"_values", {gift}}}.dump(), ""},
        {"extra members ignored", Json{{"_keys", {"noel_gift"}}, {"_values", {gift}}, {"v", 2}}.dump(), gift},
    };
    // No backup exists in this test, so the main file alone decides the result. Unequal lengths
    // refuse the whole document, even though the first name and text would match.
    for (const auto& c : cases) {
        WriteRaw(kMain, Scrambled(c.document, engine_->DeviceIdentifier()));
        // The list grows with each load; cleared, it must end up holding exactly one text, which
        // also proves a single call.
        gift_.received.clear();
        testing_support::LogCapture log;
        Manager().Load(true, false);
        EXPECT_EQ(gift_.received, std::vector<std::string>{c.expected}) << c.what;
    }
}

TEST_F(SaveManagerTest, RandomBytesInTheFilesGiveTheEmptyText) {
    std::mt19937 random(20240611u);
    testing_support::LogCapture log;
    for (int round = 0; round < 300; ++round) {
        std::uniform_int_distribution<int> length(0, 700);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& b : bytes) b = static_cast<char>(byte(random));
        WriteRaw(kMain, bytes);
        // Rounds 0, 3, 6 and so on renew the backup; the rounds between fall back to an older one,
        // which is random too.
        if (round % 3 == 0) WriteRaw(kMainBackup, bytes.substr(0, bytes.size() / 2));
        gift_.received.clear();
        Manager().Load(true, true);
        ASSERT_EQ(gift_.received, std::vector<std::string>{""}) << "round " << round;
        log.Clear();
    }
}

TEST_F(SaveManagerTest, DamagedRealFilesNeverCrashTheLoader) {
    std::mt19937 random(7u);
    SaveGift("2025-01-01");
    const std::string good = Raw(kMain);
    testing_support::LogCapture log;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
        // One to four bytes are changed with a mask of 1 to 255. The mask is never 0, so one flip
        // alters its byte, though two at the same place cancel out.
        for (int flip = 0; flip < 1 + round % 4; ++flip) bytes[at(random)] ^= static_cast<char>(1 + round % 255);
        if (round % 5 == 0) bytes.resize(at(random));
        WriteRaw(kMain, bytes);
        std::filesystem::remove(PathOf(kMainBackup));
        gift_.received.clear();
        Manager().Load(true, false);
        // Only the number of calls is checked: damage inside the day text, for example, can leave
        // a document that still parses.
        ASSERT_EQ(gift_.received.size(), 1u) << "round " << round;
        log.Clear();
    }
}

TEST_F(SaveManagerTest, RegistriesAreWrittenAndLoadedOnlyWhenChosen) {
    RecordingBlock extra("extra", /*optional=*/true);
    extra.RegisterSaveData();
    extra.data = Json{{"n", 3}};
    SaveGift("d");
    EXPECT_TRUE(Exists(kOptional));

    gift_.received.clear();
    Manager().Load(false, true);
    EXPECT_TRUE(gift_.received.empty());
    EXPECT_EQ(extra.received, std::vector<std::string>{R"({"n":3})"});

    extra.data = Json{{"n", 4}};
    const std::string optionalBefore = Raw(kOptional);
    Manager().Save(true, false);
    // The block now holds 4, but the second flag was false, so the optional file keeps its 3.
    EXPECT_EQ(Raw(kOptional), optionalBefore);
    // This block lives only in this test and registered its own address, so it leaves the registry
    // before it is destroyed.
    Manager().Unregister(&extra);
}

TEST_F(SaveManagerTest, RegisteringAgainReplacesInPlaceAndUnregisterForgets) {
    RecordingBlock second("second");
    second.RegisterSaveData();
    RecordingBlock replacement("noel_gift");
    replacement.data = Json{{"ClaimedDay", "new"}};
    replacement.RegisterSaveData();
    Manager().Save(true, false);
    const Json document = Json::parse(Unscrambled(kMain));
    // The replacement takes the place of gift_, which SetUp registered first, so the name keeps
    // position 0 ahead of "second".
    EXPECT_EQ(document["_keys"], (Json{"noel_gift", "second"}));
    EXPECT_EQ(document["_values"][0], GiftText("new"));

    Manager().Unregister(&second);
    Manager().Unregister(&replacement);
    Manager().Load(true, true);
    EXPECT_TRUE(second.received.empty());
    EXPECT_TRUE(replacement.received.empty());

    testing_support::LogCapture log;
    Manager().RegisterMandatoryData("null", nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    // The refused null block must not have entered the registry, since a save asks the registered
    // blocks for their data.
    Manager().Save(true, false);
}

TEST_F(SaveManagerTest, AFailedRegistryKeepsItsFileAndDoesNotStopTheOther) {
    SaveGift("good");
    const std::string before = Raw(kMain);
    RecordingBlock extra("extra", /*optional=*/true);
    extra.RegisterSaveData();
    extra.data = Json{{"n", 1}};
    gift_.data = Json{{"ClaimedDay", "\xff\xfe"}};  // not UTF-8: cannot be written as JSON
    testing_support::LogCapture log;
    Manager().Save(true, true);
    // The failed write must leave the last good file byte for byte as it was, while the optional
    // registry is still saved.
    EXPECT_EQ(Raw(kMain), before);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, kMain));
    EXPECT_TRUE(Exists(kOptional));
    Manager().Unregister(&extra);
}

TEST_F(SaveManagerTest, DeleteSaveAndDeleteAll) {
    SaveGift("d1");
    SaveGift("d2");
    EXPECT_TRUE(Manager().DeleteSave(kMain));
    EXPECT_FALSE(Exists(kMain));
    EXPECT_FALSE(Exists(kMainBackup));
    EXPECT_TRUE(Manager().DeleteSave(kMain)) << "nothing to delete is no failure";
    {
        testing_support::LogCapture log;
        EXPECT_FALSE(Manager().DeleteSave("../outside"));
    }

    SaveGift("d3");
    Manager().DeleteAll();
    EXPECT_FALSE(Exists(kMain));
    gift_.data = Json{{"ClaimedDay", "d4"}};
    // Calls Save directly, as SaveGift would register the block again and hide that DeleteAll
    // emptied the registries.
    Manager().Save(true, true);
    EXPECT_FALSE(Exists(kMain)) << "the registries were emptied";
}

TEST_F(SaveManagerTest, RawBytesUseTheSameScramblingAndBackup) {
    std::vector<std::uint8_t> loaded = {9, 9};
    EXPECT_FALSE(Manager().LoadMandatoryFile(loaded));
    EXPECT_EQ(loaded, (std::vector<std::uint8_t>{9, 9}));

    // Zero bytes at the start and in the middle would cut the data short if it were handled as a C
    // string.
    const std::vector<std::uint8_t> first = {0, 1, 2, 0xff, 0, 0x7f};
    const std::vector<std::uint8_t> second = {42};
    ASSERT_TRUE(Manager().SaveToMandatoryFile(first));
    ASSERT_TRUE(Manager().SaveToMandatoryFile(second));
    EXPECT_NE(Raw(kMain), std::string(second.begin(), second.end()));
    ASSERT_TRUE(Manager().LoadMandatoryFile(loaded));
    EXPECT_EQ(loaded, second);

    std::filesystem::remove(PathOf(kMain));
    ASSERT_TRUE(Manager().LoadMandatoryFile(loaded));
    EXPECT_EQ(loaded, first);
}

TEST_F(SaveManagerTest, Base64PairRoundTripsAndRejectsBadText) {
    for (const char* text : {"", "a", "ClaimedDay", "K\xC3\xA4mpfer \xE2\x9C\x93"}) {
        const std::string sealed = Manager().StringToEncryptBase64(text);
        EXPECT_EQ(Manager().EncryptBase64ToString(sealed), text);
    }
    // Fixes the order of the steps: scramble first, then encode.
    EXPECT_EQ(Manager().StringToEncryptBase64("ab"),
              aura::Base64::Encode(Scrambled("ab", engine_->DeviceIdentifier())));

    testing_support::LogCapture log;
    EXPECT_EQ(Manager().EncryptBase64ToString("not base64!"), "");
    // The empty result alone proves nothing, as a sealed empty text gives it too; the logged error
    // tells them apart.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST(SaveBase64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\x00\xfe", "/wD+"},
    };
    for (const auto& [plain, encoded] : vectors) {
        // Built from a plain pointer, this text would end at its zero byte. The comparison stops
        // there too, so it matches, and the length 3 is then given outright.
        const std::string bytes = plain == std::string_view("\xff\x00\xfe") ? std::string("\xff\x00\xfe", 3) : plain;
        EXPECT_EQ(aura::Base64::Encode(bytes), encoded);
        EXPECT_EQ(aura::Base64::Decode(encoded), bytes);
    }
}

TEST(SaveBase64, RefusesTextThatIsNotCanonical) {
    // In Zh== and Zm9= the bits left over before the padding are not all zero. The letter h is 33,
    // binary 100001, and a lone byte uses only its top two bits, so Zh== would decode to f just as
    // Zg== does.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "Zh==", "Zm9=", "====", "Zm=v"}) {
        EXPECT_EQ(aura::Base64::Decode(bad), std::nullopt) << bad;
    }
}

TEST(SaveScramble, UndoesItselfAndRepeatsTheKey) {
    const std::string original("hello\0world", 11);
    std::string bytes = original;
    aura::SimpleEncrypt::Apply(bytes, "ab");
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 'h' ^ 'a');
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 'e' ^ 'b');
    // The key has two bytes, so index 2 uses its first byte again.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 'l' ^ 'a');
    aura::SimpleEncrypt::Apply(bytes, "ab");
    EXPECT_EQ(bytes, original);
    aura::SimpleEncrypt::Apply(bytes, "");
    EXPECT_EQ(bytes, original);
}

}  // namespace
