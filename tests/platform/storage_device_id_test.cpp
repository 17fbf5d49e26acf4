/*
 * Checks that a device id is a lower-case version 4 UUID kept as one line of text in a save file.
 * Constructing a DeviceId from a SaveFile reads the stored id back, or makes a new one and tries
 * to store it. The fixture tests share a fresh directory and a log capture, and compare the id in
 * memory, the raw file text and the number of logged messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/storage/device_id.hpp"
#include "platform/storage/save_file.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

class StorageDeviceIdTest : public ::testing::Test {
protected:
    // The fallback cannot equal any id, so an absent file fails the comparison instead of throwing
    // from an empty optional.
    std::string Stored() const { return files.ReadText(DeviceId::kFileName).value_or("<none>"); }

    // Must stay declared before files, whose initialiser already calls dir.Path().
    TempDir dir;
    LogCapture log;
    SaveFile files{dir.Path()};
};

TEST_F(StorageDeviceIdTest, FirstRunStoresAnIdThatLaterRunsReadBack) {
    const DeviceId first(files);
    EXPECT_TRUE(DeviceId::IsWellFormed(first.Value())) << first.Value();
    EXPECT_EQ(Stored(), first.Value() + "\n");
    EXPECT_EQ(DeviceId(files).Value(), first.Value());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(StorageDeviceIdTest, StoredIdWithoutNewlineIsAccepted) {
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    ASSERT_TRUE(files.WriteTextAtomic(DeviceId::kFileName, id));
    EXPECT_EQ(DeviceId(files).Value(), id);
}

TEST_F(StorageDeviceIdTest, MalformedStoredValueIsReplaced) {
    const std::string malformed[] = {
        "",
        "garbage",
        "0F8FAD5B-D9CB-469F-A165-70867728950E",   // upper case is not what we write
        "0f8fad5b-d9cb-169f-a165-70867728950e",   // version 1
        "0f8fad5b-d9cb-469f-c165-70867728950e",   // not the RFC 4122 variant
        "0f8fad5bd-9cb-469f-a165-70867728950e",   // hyphen moved
        "0f8fad5b-d9cb-469f-a165-70867728950e0",  // one digit too many
        "0f8fad5b-d9cb-469f-a165-70867728950e \n",
        "0f8fad5b-d9cb-469f-a165-7086772895\xff\xfe",
    };
    for (const std::string& bad : malformed) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(files.WriteTextAtomic(DeviceId::kFileName, bad));
        // Leaves only this value's warning to be counted, since the earlier rounds logged theirs
        // too.
        log.Clear();
        const DeviceId id(files);
        EXPECT_TRUE(DeviceId::IsWellFormed(id.Value())) << id.Value();
        EXPECT_EQ(Stored(), id.Value() + "\n");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST_F(StorageDeviceIdTest, GeneratedIdsAreDistinctVersion4) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = DeviceId::Generate();
        ASSERT_TRUE(DeviceId::IsWellFormed(id)) << id;
        seen.insert(id);
    }
    // The set drops repeats, so a single collision would leave 999.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST_F(StorageDeviceIdTest, UnwritableDirectoryStillGivesAnIdForThisRun) {
    // Nothing creates this directory, so the id cannot be stored and lives only in the object.
    const SaveFile nowhere(dir.Path() / "missing");
    const DeviceId id(nowhere);
    EXPECT_TRUE(DeviceId::IsWellFormed(id.Value()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace platform
