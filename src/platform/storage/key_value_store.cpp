/*
 * Keeps typed preferences in memory and carries them to an SQLite table in batches. Opening loads
 * the rows into one map, which the getters read; setters and deletions change that map and record
 * the change in a second one, where a later change to a key replaces the earlier. A flush replays
 * those records inside one transaction and forgets them only once it commits. A file judged
 * corrupt is renamed and opening is tried once more; if that gives no database, the maps work on
 * alone. Prepared statements must be finalised before their connection closes.
 */
#include "platform/storage/key_value_store.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr int kBusyTimeoutMs = 2000;

/// Extensions SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* kSidecarSuffixes[] = {"-journal", "-wal", "-shm"};

/// Codes that say the file is not a database of ours, as opposed to one we merely cannot reach now
/// (locked by another process, permissions, I/O): only the former may be moved aside.
bool IsCorruption(int rc) {
    // The low byte is the primary code and extended codes add detail above it: 267
    // (SQLITE_CORRUPT_VTAB) reduces to 11, SQLITE_CORRUPT. SQLITE_ERROR is in the list because
    // preparing against a kv table without the expected columns reports it.
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
}

/// Runs a one-shot statement to completion and leaves it ready for the next use.
int StepOnce(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    // The reset also runs after a failure, since a statement must be reset before it can be bound
    // again.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Completion becomes SQLITE_OK so that callers can chain steps on a single success code.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not outlive
    // it. The length is passed because a view need not end in a terminator.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and the
    // count must match the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string();
}

std::string DescribeError(sqlite3* db, int rc) {
    if (db == nullptr) return sqlite3_errstr(rc);
    // SQLite's own words ("disk I/O error") do not say whether the disk is full or the folder read-only.
    std::string text = sqlite3_errmsg(db);
    if (const int cause = sqlite3_system_errno(db); cause != 0) text += std::string(": ") + std::strerror(cause);
    return text;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& directory) : path_(directory / "prefs.db") {
    OpenStatus status = OpenAndLoad();
    // There is one retry, and only after the bad file has been renamed; a file that is merely
    // unavailable stays where it is.
    if (status == OpenStatus::Corrupt && MoveCorruptFileAside()) status = OpenAndLoad();
    if (status != OpenStatus::Ok) {
        // Close leaves db_ null, which is how Flush later knows there is no file, while Set and
        // Find carry on with the maps. Clearing drops any rows read before the failure.
        Close();
        values_.clear();
        Log::Error("prefs: cannot use " + path_.string() + "; preferences are kept in memory only this run");
    }
}

KeyValueStore::~KeyValueStore() {
    // The flush has to come first, because Close finalises the statements it runs.
    Flush();
    Close();
}

KeyValueStore::OpenStatus KeyValueStore::OpenAndLoad() {
    Close();
    values_.clear();
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it supplies the message here
        // and is released by the next Close.
        Log::Error("prefs: cannot open " + path_.string() + ": " + DescribeError(db_, rc));
        return OpenStatus::Unavailable;
    }
    // Set before the first statement runs, so that a lock held by another process is waited for,
    // up to two seconds, rather than reported at once as SQLITE_BUSY.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // journal_mode is set explicitly so that a file left in WAL mode by an older build comes back to the
    // documented one-file layout.
    rc = sqlite3_exec(db_,
                      "PRAGMA journal_mode=DELETE;"
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("prefs: " + path_.string() + " is unreadable: " + DescribeError(db_, rc));
        return IsCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
    }
    // IF NOT EXISTS accepts whatever kv table is already there, so preparing the statements is
    // what shows whether its columns fit.
    const OpenStatus prepared = PrepareStatements();
    return prepared == OpenStatus::Ok ? LoadValues() : prepared;
}

KeyValueStore::OpenStatus KeyValueStore::PrepareStatements() {
    struct StatementSql {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const StatementSql statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value"},
        {&deleteOne_, "DELETE FROM kv WHERE key=?1"},
        {&deleteAll_, "DELETE FROM kv"},
    };
    for (const StatementSql& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) {
            Log::Error("prefs: " + path_.string() + " does not hold a preferences table: " + DescribeError(db_, rc));
            // Statements prepared before the failing one stay in their members until Close
            // finalises them.
            return IsCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
        }
    }
    return OpenStatus::Ok;
}

KeyValueStore::OpenStatus KeyValueStore::LoadValues() {
    // quick_check reads every page, so damage anywhere shows now rather than in the middle of a later flush.
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    // The verdict is copied out before the finalize below, which invalidates the column's text.
    const std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : DescribeError(db_, rc);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW || verdict != "ok") {
        Log::Error("prefs: " + path_.string() + " failed its integrity check: " + verdict);
        // A row that says anything but ok comes from a check that ran and found damage, so it
        // counts as corrupt. Without a row the code decides: a locked file is only unavailable and
        // must not be moved.
        return (rc == SQLITE_ROW || IsCorruption(rc)) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
    }

    sqlite3_stmt* rows = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &rows, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            std::string key = ColumnText(rows, 0);
            switch (sqlite3_column_type(rows, 1)) {
                case SQLITE_INTEGER: values_.emplace(std::move(key), sqlite3_column_int64(rows, 1)); break;
                case SQLITE_FLOAT: values_.emplace(std::move(key), sqlite3_column_double(rows, 1)); break;
                case SQLITE_TEXT: values_.emplace(std::move(key), ColumnText(rows, 1)); break;
                default:
                    Log::Warning("prefs: ignoring '" + key + "' in " + path_.string() + ": not a number or text");
            }
        }
    }
    sqlite3_finalize(rows);
    // The loop leaves the code that ended it in rc, and a failed prepare skips the loop with its
    // own code, so this one test covers both.
    if (rc != SQLITE_DONE) {
        Log::Error("prefs: cannot read " + path_.string() + ": " + DescribeError(db_, rc));
        return IsCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unavailable;
    }
    return OpenStatus::Ok;
}

bool KeyValueStore::MoveCorruptFileAside() {
    // The connection is closed before its file is renamed, so no open handle goes on using the
    // moved file.
    Close();
    std::error_code ec;
    std::filesystem::path aside;
    // Counts up to the first free name: with prefs.db.corrupt-1 present the file becomes
    // prefs.db.corrupt-2. A rename onto an existing file would replace that earlier copy.
    for (int n = 1;; ++n) {
        aside = path_;
        aside += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Log::Error("prefs: cannot move " + path_.string() + " aside: " + ec.message());
        return false;
    }
    // A stale journal left beside a fresh file could be played back into it.
    for (const char* suffix : kSidecarSuffixes) {
        std::filesystem::path sidecar = path_;
        sidecar += suffix;
        if (!std::filesystem::exists(sidecar, ec)) continue;
        // The suffix goes after the whole new name, as in prefs.db.corrupt-1-journal, so the
        // journal still matches its database.
        std::filesystem::path sidecarAside = aside;
        sidecarAside += suffix;
        std::filesystem::rename(sidecar, sidecarAside, ec);
        if (ec) Log::Error("prefs: cannot move " + sidecar.string() + " aside: " + ec.message());
    }
    Log::Error("prefs: moved the unreadable " + path_.string() + " to " + aside.string() +
               "; starting with empty preferences");
    return true;
}

void KeyValueStore::Close() {
    // sqlite3_close refuses a connection that still has statements, so they go first. Finalising
    // or closing null does nothing, which lets Close run on a store that was never opened or is
    // already closed.
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &deleteOne_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool KeyValueStore::Flush() {
    // With nothing waiting this succeeds before the handle is looked at.
    if (pending_.empty() && !clearPending_) return true;
    if (db_ == nullptr) return ReportFlushFailure("the file is not open");
    if (!ExecuteFlush()) return false;
    // Reached only after the commit; a failure returns earlier and leaves both the records and the
    // clear flag for the next try.
    pending_.clear();
    clearPending_ = false;
    lastFlushFailure_.clear();
    return true;
}

bool KeyValueStore::ReportFlushFailure(const std::string& reason) {
    // Every save point flushes; a full disk would otherwise repeat the same line all session long.
    if (reason != lastFlushFailure_) {
        Log::Error("prefs: flush to " + path_.string() + " failed (" + reason + "); " +
                   std::to_string(pending_.size()) + " change(s) kept for the next try");
        lastFlushFailure_ = reason;
    }
    return false;
}

bool KeyValueStore::ExecuteFlush() {
    // BEGIN IMMEDIATE takes the write lock at once, so another writer is met here, before any row
    // has changed.
    int rc = StepOnce(begin_);
    // The table is emptied before the records are replayed, so that a key set after DeleteAll
    // survives the flush.
    if (rc == SQLITE_OK && clearPending_) rc = StepOnce(deleteAll_);
    // The first failing step ends the loop, and its code then skips the commit.
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        const auto& [key, pending] = *it;
        // A record without a value is a deletion and uses only the key parameter.
        sqlite3_stmt* statement = pending ? upsert_ : deleteOne_;
        BindText(statement, 1, key);
        if (pending) {
            std::visit(
                [statement](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::int64_t>) sqlite3_bind_int64(statement, 2, v);
                    else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(statement, 2, v);
                    else BindText(statement, 2, v);
                },
                *pending);
        }
        rc = StepOnce(statement);
    }
    if (rc == SQLITE_OK) rc = StepOnce(commit_);
    if (rc == SQLITE_OK) return true;

    // The message is taken before the rollback, which would overwrite the connection's last error.
    const std::string reason = DescribeError(db_, rc);
    // A failed COMMIT may leave the transaction open; without the rollback the next BEGIN would fail too.
    if (sqlite3_get_autocommit(db_) == 0) StepOnce(rollback_);
    return ReportFlushFailure(reason);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // The first map gets a copy and the second takes the value by move, so this order matters.
    pending_.insert_or_assign(std::string(key), value);
    values_.insert_or_assign(std::string(key), std::move(value));
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    // The pointer refers into the map and holds only until that key is erased or the map is
    // cleared.
    return it != values_.end() ? &it->second : nullptr;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    const auto* stored = value != nullptr ? std::get_if<std::int64_t>(value) : nullptr;
    // The comparison is made in 64 bits before narrowing: a stored 3000000000 exceeds 2147483647
    // and gives the default instead of a wrapped number.
    if (stored == nullptr || *stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*stored);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("prefs: refusing to store NaN under '" + std::string(key) + "'");
        return;
    }
    // Widening a float to double is exact, so GetFloat narrows it back to the same value.
    Set(key, double{value});
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* stored = value != nullptr ? std::get_if<double>(value) : nullptr;
    // Infinities are let through because float can hold them. A finite 1e39 is above float's
    // largest value, about 3.4e38, and gives the default, since converting it would be undefined.
    if (stored == nullptr || (std::isfinite(*stored) && std::fabs(*stored) > std::numeric_limits<float>::max()))
        return defaultValue;
    return static_cast<float>(*stored);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* stored = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return stored != nullptr ? *stored : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // The deletion is recorded even when the key is not in memory, and it replaces a waiting Set:
    // setting and then deleting a key before a flush leaves one DELETE.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Earlier records can go because the flush empties the table anyway; later ones collect afresh
    // and are applied after that.
    pending_.clear();
    clearPending_ = true;
}

}  // namespace platform
