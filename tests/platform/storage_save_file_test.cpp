/*
 * Tests whole-file reads and atomic writes inside one directory. A write goes to a temporary that
 * is renamed over the target, so the tests check both the text read back and the directory
 * listing, where a leftover temporary would show. Refused names, a size limit that stands in for a
 * full disk, and entries that cannot be read cover the failures, each with its expected number of
 * logged errors.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/save_file.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

// The order of the entries is unspecified, so comparing the result with a list works here only
// because one name is expected.
std::vector<std::string> FileNames(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    return names;
}

/// Makes every write past `bytes` fail with EFBIG, the way a full disk fails it, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
        // that the code under test can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered, because an unprivileged process could not raise a
        // lowered hard limit again.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the signal gets its old handler, so no write can meet the
        // limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class StorageSaveFileTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
    SaveFile files{dir.Path()};
};

TEST_F(StorageSaveFileTest, WriteReplacesAndReadReturnsTheWholeText) {
    const std::string binary("line\n\0\xff end", 11);
    const std::string large(1 << 20, 'z');
    // The empty text comes after the one of 1 MiB, so any tail left over from a longer file would
    // show.
    for (const std::string& text : {std::string("first"), binary, large, std::string()}) {
        ASSERT_TRUE(files.WriteTextAtomic("save.json", text));
        const auto read = files.ReadText("save.json");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, text);
    }
    // Only the target remains: every temporary was renamed into place.
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
    struct stat info {};
    ASSERT_EQ(::stat((dir.Path() / "save.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777u, 0600u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StorageSaveFileTest, MissingFileIsQuietlyAbsent) {
    EXPECT_FALSE(files.ReadText("never-written").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StorageSaveFileTest, NamesThatLeaveTheDirectoryAreRefused) {
    fs::create_directory(dir.Path() / "sub");
    // "a..b" would stay inside the directory but is refused as well. The last name needs its
    // explicit length, since a C path would end at the zero byte and name the file "a".
    const std::string names[] = {"", ".", "..", "../escape", "sub/inner", "sub\\inner", "a..b", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(files.WriteTextAtomic(name, "x"));
        EXPECT_FALSE(files.ReadText(name).has_value());
        EXPECT_FALSE(files.PathOf(name).has_value());
        // One error for each of the three calls above.
        EXPECT_EQ(log.Count(LogLevel::Error), 3);
    }
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(fs::is_empty(dir.Path() / "sub"));
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "escape"));
}

TEST_F(StorageSaveFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    ASSERT_TRUE(files.WriteTextAtomic("save.json", "old"));
    log.Clear();
    {
        // The limit lasts only for this block. The 4096 bytes cannot fit under 1024, so the write
        // fails before the new text is complete.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(files.WriteTextAtomic("save.json", std::string(4096, 'n')));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir.Path() / "save.json").string()));
    EXPECT_EQ(files.ReadText("save.json").value_or("<none>"), "old");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
}

TEST_F(StorageSaveFileTest, UnreadableEntriesAreLoggedAndAbsent) {
    fs::create_directory(dir.Path() / "folder");
    {
        std::ofstream(dir.Path() / "huge").close();
        // Extends the empty file to one byte over the maximum without writing any data.
        fs::resize_file(dir.Path() / "huge", SaveFile::kMaxFileBytes + 1);
    }
    for (const char* name : {"folder", "huge"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(files.ReadText(name).has_value());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, (dir.Path() / name).string()));
    }
}

TEST_F(StorageSaveFileTest, WritingIntoAMissingDirectoryFailsCleanly) {
    const SaveFile elsewhere(dir.Path() / "gone");
    EXPECT_FALSE(elsewhere.WriteTextAtomic("save.json", "x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(dir.Path() / "gone"));
}

}  // namespace
}  // namespace platform
