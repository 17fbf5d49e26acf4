// A save folder the game cannot write: what the store and the folder check say, and how often.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/storage/data_directory.hpp"
#include "platform/storage/key_value_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

/// An unprivileged account: root writes through any file mode.
constexpr uid_t kNobody = 65534;

// A directory where SQLite wants its journal fails every commit the way a full disk does, even for root.
TEST(StorageWriteFailures, ARepeatedFlushFailureIsLoggedOnceWithItsCause) {
    TempDir dir;
    LogCapture log;
    KeyValueStore store(dir.Path());
    const fs::path journal = dir.Path() / "prefs.db-journal";
    fs::create_directory(journal);

    for (int save = 0; save < 5; ++save) {
        store.SetInt("coins", save);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, store.DatabasePath().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::strerror(EISDIR))) << "the system's cause is named";

    // Once a flush goes through, a later failure is news again.
    fs::remove(journal);
    EXPECT_TRUE(store.Flush());
    fs::create_directory(journal);
    store.SetInt("coins", 9);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(StorageWriteFailures, AStoreThatNeverOpenedSaysSoOnce) {
    TempDir dir;
    LogCapture log;
    KeyValueStore store(dir.Path() / "missing");
    log.Clear();
    for (int save = 0; save < 3; ++save) {
        store.SetInt("coins", save);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(store.GetInt("coins"), 2);
}

TEST(StorageWriteFailures, AReadOnlyFolderIsStillUsedAndSaidToBeReadOnly) {
    TempDir dir;
    const fs::path saves = dir.Path() / "saves";
    fs::create_directory(saves);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.Path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(saves.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod(saves.c_str(), 0500), 0);
    // In a child, so that dropping root does not outlast this test.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        LogCapture log;
        const DataDirectory folder(saves);
        const bool reported = log.Count(LogLevel::Warning) == 1 && log.Contains(LogLevel::Warning, saves.string()) &&
                              log.Contains(LogLevel::Warning, "not writable");
        const DataDirectory below(saves / "deeper");
        ::_exit(folder.Ok() && !folder.Writable() && folder.Path() == saves && reported ? (below.Ok() ? 2 : 0) : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(saves.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not used as a read-only folder; 2: a folder inside it was accepted";
}

TEST(StorageWriteFailures, AWritableFolderSaysNothing) {
    TempDir dir;
    LogCapture log;
    const DataDirectory folder(dir.Path());
    EXPECT_TRUE(folder.Ok());
    EXPECT_TRUE(folder.Writable());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace platform
