/*
 * Writes values through the static SealedPrefs calls, then reads, edits or deletes the raw entries
 * behind them through the engine's key-value store. Each test has its own temporary directory and
 * engine, and SealedPrefs works on the same storage that the fixture's Store() returns. A value
 * lies under its own key with two companions: its seal under "_encryption_check" and the index of
 * the key that made it under "_used_key". A value that does not match its seal reads as the
 * caller's default, so most tests pass a default that differs from the stored value to tell a
 * refusal from a success.
 */
#include "save/sealed_prefs.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <climits>
#include <set>
#include <string>

#include "platform/storage/key_value_store.hpp"
#include "save/seal_settings.hpp"
#include "save_storage_support.hpp"
#include "support/temp_dir.hpp"

namespace {

using aura::SealedPrefs;
using aura::SealSettings;

class SealedPrefsTest : public ::testing::Test {
protected:
    platform::KeyValueStore& Store() { return engine_->Storage(); }
    // The fallback -1 lies outside the valid indexes 0 to 3, so a missing companion fails the
    // range check of the fixed-form test instead of passing for key 0.
    int UsedKey(const std::string& key) { return Store().GetInt(key + "_used_key", -1); }
    /// Drops the engine and opens a new one on the same directory, as a restart does.
    void Restart() {
        // The reset comes first because a plain assignment would build the new engine while the
        // old one still had the directory open.
        engine_.reset();
        engine_ = save_testing::MakeEngineIn(dir_.Path());
    }

    // Declared before the engine, so it is created first and destroyed last: the engine is gone
    // before its directory is.
    testing_support::TempDir dir_;
    std::unique_ptr<platform::Engine> engine_ = save_testing::MakeEngineIn(dir_.Path());
};

// Every balance on every device was sealed with these texts; this pins them, so an edit of the settings or of
// the seal's layout fails here instead of zeroing players' balances.
TEST_F(SealedPrefsTest, SealOfAnIntegerMatchesTheFixedFormForEveryKeyIndex) {
    constexpr std::array<const char*, 4> kSealsOf500 = {
        "eee37c3ab79c854ea97cccb668a6bf56",
        "4a56acac50c4aa7d146bb82dec29fbd8",
        "56bcf342381451354a65604d976ca46c",
        "00701fb13551aea9aa46bd699a28749f",
    };
    std::set<int> seen;
    // The index cannot be chosen from here, so the test writes until it has seen all four. If the
    // draws are even, the chance that 64 writes miss one is about 4 x 0.75^64, some 4 in 100
    // million.
    for (int write = 0; write < 64 && seen.size() < kSealsOf500.size(); ++write) {
        SealedPrefs::SetInt("keyzeni", 500);
        const int index = UsedKey("keyzeni");
        // Both bounds are fatal checks because the index subscripts the array of expected seals
        // just below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 4);
        EXPECT_EQ(Store().GetString("keyzeni_encryption_check"), kSealsOf500[static_cast<std::size_t>(index)]);
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), kSealsOf500.size()) << "the key index is drawn afresh on every write";
}

TEST_F(SealedPrefsTest, SettingsHaveTheirFixedShape) {
    EXPECT_EQ(SealSettings::privateKey.size(), 32u);
    for (std::string_view key : SealSettings::keys) {
        EXPECT_EQ(key.size(), 13u);
        for (char c : key) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << key;
    }
    // The set drops duplicates, so a size of 3 means that no two tags are equal.
    const std::set<std::string_view> tags = {SealSettings::intTag, SealSettings::floatTag, SealSettings::stringTag};
    EXPECT_EQ(tags.size(), 3u);
}

TEST_F(SealedPrefsTest, ValuesReadBackInEveryForm) {
    // 7 is not among the written values, so a refused read cannot pass for a good one. The stored
    // 0 matters here, since a GetInt without a default also gives 0 on refusal.
    for (int value : {500, 0, -42, INT_MAX, INT_MIN}) {
        SealedPrefs::SetInt("keyzeni", value);
        EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 7), value);
    }
    for (float value : {1.5f, 0.0f, -2.25f, 123456.789f}) {
        SealedPrefs::SetFloat("ratio", value);
        // The comparison is exact although the seal covers whole thousandths only: the float
        // itself is stored, not its rounded form.
        EXPECT_EQ(SealedPrefs::GetFloat("ratio", 7.0f), value);
    }
    // An empty string is a stored value and must not turn into the fallback. The last text holds
    // bytes above 127, which must come back unchanged.
    for (const char* value : {"hello", "", "K\xC3\xA4mpfer"}) {
        SealedPrefs::SetString("name", value);
        EXPECT_EQ(SealedPrefs::GetString("name", "fallback"), value);
    }
}

TEST_F(SealedPrefsTest, BalancesSurviveARestartAfterFlush) {
    SealedPrefs::SetInt("keyzeni", 500);
    SealedPrefs::SetInt("keydiamond", 35);
    ASSERT_TRUE(Store().Flush());
    Restart();
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 500);
    EXPECT_EQ(SealedPrefs::GetInt("keydiamond", 0), 35);
}

TEST_F(SealedPrefsTest, AnEditedValueReadsAsTheDefaultUntilTheNextWrite) {
    SealedPrefs::SetInt("keyzeni", 500);
    // Writing past SealedPrefs changes the value alone; the seal beside it is still the one made
    // for 500.
    Store().SetInt("keyzeni", 600);
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 0);
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni"), 0);
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 9), 9);
    EXPECT_EQ(Store().GetInt("keyzeni"), 600) << "a failed read leaves the bad entry in place";
    SealedPrefs::SetInt("keyzeni", 650);
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 650);
}

TEST_F(SealedPrefsTest, BrokenCompanionsReadAsTheDefault) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*breakIt)(platform::KeyValueStore&);
    };
    const Case cases[] = {
        {"seal deleted", [](platform::KeyValueStore& s) { s.DeleteKey("keyzeni_encryption_check"); }},
        {"seal edited", [](platform::KeyValueStore& s) { s.SetString("keyzeni_encryption_check", "0123"); }},
        {"seal upper-cased",
         [](platform::KeyValueStore& s) {
             std::string seal = s.GetString("keyzeni_encryption_check");
             // The cast to unsigned char is needed because toupper is undefined for negative
             // values other than EOF. Each of the four possible seals of 500 contains letters, so
             // upper-casing does change the text, and the read must compare case.
             for (char& c : seal) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             s.SetString("keyzeni_encryption_check", seal);
         }},
        {"key index past the list", [](platform::KeyValueStore& s) { s.SetInt("keyzeni_used_key", 4); }},
        {"key index negative", [](platform::KeyValueStore& s) { s.SetInt("keyzeni_used_key", -1); }},
        {"value stored as text", [](platform::KeyValueStore& s) { s.SetString("keyzeni", "500"); }},
    };
    for (const Case& c : cases) {
        // A fresh write renews the value, the seal and the index, so the damage of one case does
        // not reach the next.
        SealedPrefs::SetInt("keyzeni", 500);
        c.breakIt(Store());
        EXPECT_EQ(SealedPrefs::GetInt("keyzeni", -3), -3) << c.what;
    }
}

TEST_F(SealedPrefsTest, ADeletedKeyIndexStillReadsOnlyForSealsMadeWithTheFirstKey) {
    bool sawFirstKey = false;
    bool sawOtherKey = false;
    for (int write = 0; write < 64 && !(sawFirstKey && sawOtherKey); ++write) {
        SealedPrefs::SetInt("keyzeni", 500);
        // The index has to be read before the companion is deleted on the next line.
        const bool firstKey = UsedKey("keyzeni") == 0;
        Store().DeleteKey("keyzeni_used_key");
        // Without its companion the index counts as 0. A seal made with key 0 still matches and
        // gives 500; one made with key 2, say, is checked against key 0, fails and gives the
        // default 0.
        EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), firstKey ? 500 : 0);
        (firstKey ? sawFirstKey : sawOtherKey) = true;
    }
    EXPECT_TRUE(sawFirstKey && sawOtherKey);
}

TEST_F(SealedPrefsTest, AnAbsentKeyReadsAsTheDefault) {
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 5), 5);
    EXPECT_EQ(SealedPrefs::GetFloat("ratio", 2.5f), 2.5f);
    EXPECT_EQ(SealedPrefs::GetString("name", "none"), "none");
    EXPECT_EQ(SealedPrefs::GetString("name"), "");
}

TEST_F(SealedPrefsTest, TheTypeTagKeepsOneFormsSealFromPassingForAnother) {
    // floor(0.0051 x 1000) and the integer 5 share the value text "5"; only the tag tells them apart.
    SealedPrefs::SetInt("mixed", 5);
    // This replaces the value and leaves the integer's seal in place. 0.0051 is used rather than
    // 0.005 because 0.005f lies slightly below 0.005, where the floor could come out as 4.
    Store().SetFloat("mixed", 0.0051f);
    EXPECT_EQ(SealedPrefs::GetFloat("mixed", -1.0f), -1.0f);
}

TEST_F(SealedPrefsTest, AFloatSealCoversWholeThousandths) {
    // The sealed number is floor(value x 1000), here 1000. 1.0004 gives 1000.4 and so 1000 again,
    // 1.001 gives 1001, and 0.9999 gives 999.9 and so 999.
    SealedPrefs::SetFloat("ratio", 1.0f);
    Store().SetFloat("ratio", 1.0004f);
    EXPECT_EQ(SealedPrefs::GetFloat("ratio", -1.0f), 1.0004f) << "same thousandth, same seal";
    Store().SetFloat("ratio", 1.001f);
    EXPECT_EQ(SealedPrefs::GetFloat("ratio", -1.0f), -1.0f);
    Store().SetFloat("ratio", 0.9999f);
    EXPECT_EQ(SealedPrefs::GetFloat("ratio", -1.0f), -1.0f);

    // -1.0 seals as -1000. -0.9996 gives -999.6, which floor takes to -1000 while truncation would
    // give -999 and break the match.
    SealedPrefs::SetFloat("ratio", -1.0f);
    Store().SetFloat("ratio", -0.9996f);
    EXPECT_EQ(SealedPrefs::GetFloat("ratio", 5.0f), -0.9996f) << "floor, not truncation toward zero";
}

TEST_F(SealedPrefsTest, HasKeyLooksAtTheValueOnlyAndDeleteKeyRemovesTheCompanions) {
    EXPECT_FALSE(SealedPrefs::HasKey("keyzeni"));
    SealedPrefs::SetInt("keyzeni", 500);
    Store().SetInt("keyzeni", 600);
    EXPECT_TRUE(SealedPrefs::HasKey("keyzeni")) << "even with a broken seal";

    SealedPrefs::DeleteKey("keyzeni");
    for (const char* key : {"keyzeni", "keyzeni_encryption_check", "keyzeni_used_key"}) {
        EXPECT_FALSE(Store().HasKey(key)) << key;
    }
    EXPECT_FALSE(SealedPrefs::HasKey("keyzeni"));
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 4), 4);
}

TEST_F(SealedPrefsTest, TheDeviceIdIsPartOfTheSealAndEmptyForEveryNewEngine) {
    SealedPrefs::SetDeviceID("phone-a");
    SealedPrefs::SetInt("keyzeni", 500);
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 500);
    // Changing the id rewrites nothing in the store; it only changes what the seal is checked
    // against. That is why going back to "phone-a" makes the same entry readable again.
    SealedPrefs::SetDeviceID("phone-b");
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 0);
    SealedPrefs::SetDeviceID("phone-a");
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 500);
    ASSERT_TRUE(Store().Flush());

    Restart();
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 0) << "sealed with a device id no new engine starts with";
    SealedPrefs::SetInt("keyzeni", 500);
    EXPECT_EQ(SealedPrefs::GetInt("keyzeni", 0), 500);
}

}  // namespace
