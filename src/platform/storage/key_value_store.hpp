#pragma once
// The player's preferences and small counters: typed values by key in `<dir>/prefs.db` (SQLite).
//
// Journal mode: the default rollback journal with synchronous=FULL. Flushes are rare (pause, quit, an
// explicit save point), so WAL's faster commits buy nothing, while the rollback journal keeps one file on
// disk and makes every COMMIT durable even across a power cut. A process killed mid-commit leaves a hot
// journal that SQLite rolls back on the next open: the file always holds exactly the last whole flush.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Owned by the Engine for the whole run; one store per data directory. Not thread-safe: the frame
/// loop's thread is the only caller.
///
/// Writes land in memory and every read sees them at once; only Flush() puts them on disk, in one
/// transaction. The Engine flushes on pause and quit, game code after its own save points. A crash loses
/// at most the writes since the last successful Flush().
///
/// Types are kept exactly: a Get of another type than the one stored (GetInt on a text value, GetFloat on
/// an integer) answers the caller's default, as does a missing key.
///
/// The store never throws and never crashes on a bad file: a corrupt or foreign prefs.db is logged, moved
/// aside as `prefs.db.corrupt-<n>` and replaced by an empty store. When no database can be opened at all
/// (for example the directory is gone) the store keeps working in memory and every Flush() reports false.
/// A single stored value the API cannot hold (a blob or NULL put there by another tool) is skipped with a
/// logged warning.
class KeyValueStore {
public:
    /// Opens or creates `<directory>/prefs.db`. The directory must already exist (see DataDirectory).
    explicit KeyValueStore(const std::filesystem::path& directory);
    /// Flushes (a failure is logged) and closes the database.
    ~KeyValueStore();

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(std::string_view key, int value);
    /// `defaultValue` also when the stored integer does not fit an int (an edited file).
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// NaN is refused with a logged warning: SQLite would store it as NULL and it would not survive a restart.
    void SetFloat(std::string_view key, float value);
    /// `defaultValue` also when the stored number is outside float's range.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Commits every write since the last successful flush in one transaction. Returns true when they are
    /// on disk (or there was nothing to write). On failure keeps the pending writes for the next call and
    /// leaves the file as it was; the error (naming the file and the system's cause, such as a full disk)
    /// is logged once, and again only when the cause changes or after a flush succeeds.
    bool Flush();

    /// Whether writes wait for the next successful Flush(): a crash now would lose them.
    bool HasPendingWrites() const { return clearPending_ || !pending_.empty(); }

    const std::filesystem::path& DatabasePath() const { return path_; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    /// A pending write; nullopt is a deletion.
    using Pending = std::optional<Value>;

    enum class OpenStatus { Ok, Corrupt, Unavailable };

    OpenStatus OpenAndLoad();
    OpenStatus PrepareStatements();
    OpenStatus LoadValues();
    bool MoveCorruptFileAside();
    void Close();
    bool ExecuteFlush();
    /// Logs `reason` unless it is the one the previous failed flush logged; always false.
    bool ReportFlushFailure(const std::string& reason);
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteOne_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    /// What readers see: the database as last loaded or flushed, with the pending writes applied.
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Pending, std::less<>> pending_;
    /// DeleteAll() since the last flush: the flush empties the table before applying `pending_`.
    bool clearPending_ = false;
    /// Why the last flush failed; empty after a success.
    std::string lastFlushFailure_;
};

}  // namespace platform
