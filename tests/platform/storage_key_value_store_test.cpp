/*
 * Exercises a typed key-value store that keeps its pairs in the SQLite file prefs.db. Sets and
 * deletes are visible to reads at once, wait in memory, and reach the file on Flush or in the
 * destructor, so most tests write through one store, drop it, and check what a second one loads
 * from the same directory. Other tests change the file behind the store's back with plain SQLite
 * calls or raw bytes, then look at the log, the renamed bad file and the values that remain.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/key_value_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged, which the corruption tests need for an exact comparison.
// A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Runs SQL on the file the way another tool (or an older build) would, outside the store.
void ExecuteOutside(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, and the calling test carries on with its next
    // statement.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // The message pointer stays null on success, and a null char pointer must not be streamed.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives "ok" for a sound database, otherwise the first problem SQLite reports, or "cannot open"
// when the open or the query itself fails. Opening read-only means the check neither creates nor
// alters the file.
std::string IntegrityOf(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The row's text belongs to the statement, so it had to be copied into result before this
        // call. Finalizing a null statement after a failed prepare does nothing.
        sqlite3_finalize(statement);
    }
    // SQLite normally hands out a handle even when the open fails, so the close stands outside the
    // success branch.
    sqlite3_close(db);
    return result;
}

class StorageKeyValueStoreTest : public ::testing::Test {
protected:
    fs::path DbPath() const { return dir.Path() / "prefs.db"; }
    // Each call builds a separate store on the same directory. Ending one store's life before the
    // next call stands for quitting and restarting the game.
    std::unique_ptr<KeyValueStore> Open() const { return std::make_unique<KeyValueStore>(dir.Path()); }

    TempDir dir;
    LogCapture log;
};

TEST_F(StorageKeyValueStoreTest, EveryTypeComesBackExactlyAfterReopen) {
    // The length has to be given: built from the bare literal, the string would stop at the zero
    // byte and hold just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("two", 2.0f);
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        store->SetString("utf8", "Kōri — 氷");
        store->SetString("empty", "");
        store->SetString("nul", withNul);
        EXPECT_TRUE(store->Flush());
    }
    auto store = Open();
    // The default of 7 differs from each stored number, so a lost key cannot pass for a kept one.
    EXPECT_EQ(store->GetInt("min", 7), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max", 7), std::numeric_limits<int>::max());
    // Exact comparison is right here: SQLite holds reals as doubles, and a float widened to double
    // narrows back to the same float, even for 0.1f.
    EXPECT_EQ(store->GetFloat("tenth", 7.0f), 0.1f);
    EXPECT_EQ(store->GetFloat("two", 7.0f), 2.0f);
    EXPECT_EQ(store->GetFloat("inf", 7.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("utf8", "x"), "Kōri — 氷");
    // An empty string is a stored value and not an absent key, so HasKey and the unused default
    // are both checked.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "x"), "");
    EXPECT_EQ(store->GetString("nul", "x"), withNul);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StorageKeyValueStoreTest, ReadsSeeWritesAndDeletesBeforeAnyFlush) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("wins"));
    EXPECT_EQ(store->GetInt("wins", 5), 5);
    store->SetInt("wins", 3);
    EXPECT_TRUE(store->HasKey("wins"));
    EXPECT_EQ(store->GetInt("wins", 5), 3);
    store->SetInt("wins", 4);
    EXPECT_EQ(store->GetInt("wins", 5), 4);
    store->DeleteKey("wins");
    EXPECT_FALSE(store->HasKey("wins"));
    EXPECT_EQ(store->GetInt("wins", 5), 5);
}

TEST_F(StorageKeyValueStoreTest, PendingWritesAreThoseTheNextFlushWouldCommit) {
    auto store = Open();
    EXPECT_FALSE(store->HasPendingWrites()) << "a fresh store";
    store->SetInt("wins", 3);
    EXPECT_TRUE(store->HasPendingWrites());
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingWrites());
    store->DeleteKey("wins");
    EXPECT_TRUE(store->HasPendingWrites()) << "a deletion waits like a write";
    ASSERT_TRUE(store->Flush());
    store->DeleteAll();
    EXPECT_TRUE(store->HasPendingWrites()) << "so does clearing the store, even an empty one";
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingWrites());
}

enum class Kind { Int, Float, Text };

struct TypeCase {
    const char* name;
    Kind stored;
};

class StorageKeyValueStoreTypeTest : public StorageKeyValueStoreTest, public ::testing::WithParamInterface<TypeCase> {};

// The type stored is the type read: anything else answers the default, before and after a reopen (which
// shows the database kept the type, e.g. 2.0 did not come back as the integer 2).
TEST_P(StorageKeyValueStoreTypeTest, OnlyTheStoredTypeReadsBack) {
    const Kind stored = GetParam().stored;
    // For Kind::Float the stored value is 2.0f, so GetInt must give -1, GetFloat 2.0f and
    // GetString "dflt". HasKey is true for all three kinds, because it does not depend on the type
    // asked for.
    auto check = [stored](const KeyValueStore& store) {
        EXPECT_EQ(store.GetInt("k", -1), stored == Kind::Int ? 2 : -1);
        EXPECT_EQ(store.GetFloat("k", -1.0f), stored == Kind::Float ? 2.0f : -1.0f);
        EXPECT_EQ(store.GetString("k", "dflt"), stored == Kind::Text ? "2" : "dflt");
        EXPECT_TRUE(store.HasKey("k"));
    };
    {
        auto store = Open();
        // Another type first, so the test also shows that a Set replaces the type, not just the value.
        store->SetString("k", "old");
        store->SetInt("k", 9);
        switch (stored) {
            case Kind::Int: store->SetInt("k", 2); break;
            case Kind::Float: store->SetFloat("k", 2.0f); break;
            case Kind::Text: store->SetString("k", "2"); break;
        }
        // This looks at the values while they are still pending. The end of the block then
        // destroys the store, which flushes, so the check after it sees what the file holds.
        check(*store);
    }
    check(*Open());
}

INSTANTIATE_TEST_SUITE_P(StorageKinds, StorageKeyValueStoreTypeTest,
                         ::testing::Values(TypeCase{"Int", Kind::Int}, TypeCase{"Float", Kind::Float},
                                           TypeCase{"Text", Kind::Text}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageKeyValueStoreTest, DeletesReachTheDiskOnFlush) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("b");
        // Deleting an unknown key must not make the flush that carries it fail.
        store->DeleteKey("never-stored");
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_EQ(store->GetInt("c"), 3);
        // A write after DeleteAll survives it: the flush clears first, then applies what came later.
        store->DeleteAll();
        store->SetInt("d", 4);
        // The deletion hides "a" straight away, although its row is still in the file until the
        // flush below.
        EXPECT_FALSE(store->HasKey("a"));
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(StorageKeyValueStoreTest, DestructorFlushes) {
    {
        auto store = Open();
        store->SetString("name", "Vexa");
    }
    EXPECT_EQ(Open()->GetString("name"), "Vexa");
}

// The rollback journal leaves nothing beside the database between transactions, even while it is open
// (WAL would keep -wal and -shm files there).
TEST_F(StorageKeyValueStoreTest, OpenStoreKeepsASingleFile) {
    auto store = Open();
    store->SetInt("round", 1);
    ASSERT_TRUE(store->Flush());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir.Path())) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"prefs.db"});
}

TEST_F(StorageKeyValueStoreTest, NanIsRefusedAndTheOldValueKept) {
    auto store = Open();
    store->SetFloat("volume", 0.5f);
    // SQLite turns a bound NaN into NULL, so storing it would lose the value. The set is dropped
    // with one warning and 0.5f stays.
    store->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store->GetFloat("volume", -1.0f), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// Values another tool put in the file: the store must not crash, and must not hand back what the API
// types cannot hold.
TEST_F(StorageKeyValueStoreTest, ForeignValuesAnswerTheDefault) {
    // Creates the file with its kv table and closes it again, so that the outside INSERT has a
    // table to write to and no other connection is open.
    Open().reset();
    ExecuteOutside(DbPath(),
                   "INSERT INTO kv VALUES('blob', x'00ff'), ('null', NULL), ('big', 9000000000),"
                   "('huge', 1e300), ('fine', 12);");
    log.Clear();
    auto store = Open();
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_FALSE(store->HasKey("null"));
    // Two warnings are expected for the blob and the NULL, the two types the store cannot
    // represent. The out-of-range numbers have added none by this point.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // 9000000000 is above the int maximum of 2147483647, and 1e300 is far above the float maximum
    // of about 3.4e38. Both must give the default and not a wrapped or infinite number.
    EXPECT_EQ(store->GetInt("big", -1), -1);
    EXPECT_EQ(store->GetFloat("huge", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("fine", -1), 12);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // A foreign key can still be overwritten by the game.
    store->SetInt("blob", 1);
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(Open()->GetInt("blob"), 1);
}

// One way to spoil a database: damage receives the path of a closed prefs.db and changes it in
// place, and name becomes the test's suffix.
struct CorruptionCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

class StorageKeyValueStoreCorruptionTest : public StorageKeyValueStoreTest,
                                           public ::testing::WithParamInterface<CorruptionCase> {
protected:
    /// A real store of several pages, so that truncation and page damage hit actual data.
    void WriteGoodStore() {
        // The store flushes and closes when this function returns, so the damage hits a finished
        // file. 300 values of 100 bytes make at least 30000 bytes, more than seven pages of 4096.
        auto store = Open();
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
};

TEST_P(StorageKeyValueStoreCorruptionTest, BadFileIsMovedAsideAndAnEmptyStoreWorks) {
    WriteGoodStore();
    GetParam().damage(DbPath());
    // Taken before the store opens the file, so the later comparison proves that the damaged file
    // was kept byte for byte.
    const std::string badBytes = ReadBytes(DbPath());
    log.Clear();

    auto store = Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, DbPath().string()));
    const fs::path aside = dir.Path() / "prefs.db.corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadBytes(aside), badBytes);
    EXPECT_FALSE(store->HasKey("key0"));

    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Flush());
    // Closes the replacement database, so the next line reads "fresh" from disk and shows that the
    // new file is usable.
    store.reset();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
}

// Opening for both input and output keeps the existing content, where output alone would truncate
// it. The file must already exist.
void Overwrite(const fs::path& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The header text is 16 bytes, exactly the length of SQLite's own signature, and 50 bytes is less
// than its 100-byte header. DamagedPage starts at 2 * 4096 + 50 = 8242, inside the third page when
// pages are 4096 bytes. ForeignSchema is a sound database whose kv table has the wrong columns, so
// a check of file integrity alone would not notice it.
INSTANTIATE_TEST_SUITE_P(
    StorageDamage, StorageKeyValueStoreCorruptionTest,
    ::testing::Values(
        CorruptionCase{"Garbage", [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "not a database"; }},
        CorruptionCase{"Header", [](const fs::path& p) { Overwrite(p, 0, "NOT A DATABASE!!"); }},
        CorruptionCase{"TruncatedHalf", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        CorruptionCase{"TruncatedTiny", [](const fs::path& p) { fs::resize_file(p, 50); }},
        CorruptionCase{"DamagedPage", [](const fs::path& p) { Overwrite(p, 2 * 4096 + 50, std::string(200, '\xff')); }},
        CorruptionCase{"ForeignSchema",
                       [](const fs::path& p) {
                           // The good file already has a kv table, so without this removal the
                           // CREATE TABLE would fail.
                           fs::remove(p);
                           ExecuteOutside(p, "CREATE TABLE kv(id INTEGER PRIMARY KEY, blob BLOB);");
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageKeyValueStoreTest, EachCorruptFileGetsItsOwnName) {
    for (int n = 1; n <= 2; ++n) {
        // In the second round this truncates the fresh database that the first round left behind.
        // The name ending in 1 is then taken, so the file has to move to the one ending in 2.
        std::ofstream(DbPath(), std::ios::trunc) << "broken " << n;
        Open().reset();
        EXPECT_EQ(ReadBytes(dir.Path() / ("prefs.db.corrupt-" + std::to_string(n))), "broken " + std::to_string(n));
    }
}

// A directory where SQLite wants its journal makes every write transaction fail, even for root, the way
// a full disk or a read-only directory does.
TEST_F(StorageKeyValueStoreTest, FailedFlushKeepsItsWritesForTheNextTry) {
    auto store = Open();
    store->SetInt("kept", 1);
    // Puts "kept" on disk, so that the later deletion has a real row to remove and its loss would
    // show after the reopen.
    ASSERT_TRUE(store->Flush());
    log.Clear();

    const fs::path blocker = dir.Path() / "prefs.db-journal";
    fs::create_directory(blocker);
    store->SetInt("retried", 2);
    store->DeleteKey("kept");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, DbPath().string()));
    // Reads still follow the pending changes, even though the file holds the old state.
    EXPECT_EQ(store->GetInt("retried"), 2);
    EXPECT_FALSE(store->HasKey("kept"));

    EXPECT_TRUE(store->HasPendingWrites()) << "a failed flush leaves its writes waiting";

    fs::remove(blocker);
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasPendingWrites());
    // Needed before the assignment, which would otherwise construct the new store while the old
    // one still had the file open.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("retried"), 2);
    EXPECT_FALSE(store->HasKey("kept"));
    EXPECT_EQ(IntegrityOf(DbPath()), "ok");
}

TEST_F(StorageKeyValueStoreTest, MissingDirectoryKeepsValuesInMemory) {
    const fs::path missing = dir.Path() / "missing";
    KeyValueStore store(missing);
    EXPECT_EQ(store.DatabasePath(), missing / "prefs.db");
    EXPECT_TRUE(log.Contains(LogLevel::Error, store.DatabasePath().string()));
    store.SetInt("coins", 10);
    EXPECT_EQ(store.GetInt("coins"), 10);
    // Drops the error from the failed open, so the count below belongs to Flush alone.
    log.Clear();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(missing));
}

// A process killed after some flushes keeps exactly what was flushed, and the file opens cleanly.
TEST_F(StorageKeyValueStoreTest, KilledProcessLosesOnlyUnflushedWrites) {
    // The store is created only after the fork, because a SQLite connection must not be carried
    // across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        {
            KeyValueStore store(dir.Path());
            store.SetInt("flushed-int", 1);
            store.SetString("flushed-text", "kept");
            store.SetInt("overwritten", 1);
            // Status 2 tells a failed flush apart from a normal end. _exit also skips the child's
            // copy of the TempDir destructor, which would delete the directory the parent is about
            // to inspect.
            if (!store.Flush()) _exit(2);
            store.SetInt("overwritten", 2);
            store.SetInt("unflushed", 3);
            store.DeleteKey("flushed-text");
            _exit(0);  // no destructor, no close: as if killed
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(IntegrityOf(DbPath()), "ok");
    auto store = Open();
    // The child logged into its own copy of the capture, so this covers only the parent's open.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->GetInt("flushed-int"), 1);
    EXPECT_EQ(store->GetString("flushed-text"), "kept");
    // The flushed 1 must win over the 2 that was still waiting when the child ended.
    EXPECT_EQ(store->GetInt("overwritten"), 1);
    EXPECT_FALSE(store->HasKey("unflushed"));
    EXPECT_FALSE(fs::exists(dir.Path() / "prefs.db.corrupt-1"));
}

}  // namespace
}  // namespace platform
