/*
 * Reads, writes and checks the files of a save folder. A save document is a JSON object with
 * parallel key and value arrays, run through SimpleEncrypt with the folder's device_id as key; the
 * preferences are reached over a raw SQLite handle. SaveFolderDamage combines the two and turns
 * each failed check into a line of text. Reading and writing take the key from the same device_id
 * file, so it must not change in between.
 */
#include "support/save_folder.hpp"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "save/save_game_manager.hpp"
#include "save/simple_encrypt.hpp"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Key of the kv row that SaveFolderDamage parses as the save record.
constexpr const char* kRecordKey = "SAVE_GAME_DATA";

}  // namespace

// A file that is missing reads as an empty string, just like an empty one. Binary mode keeps
// scrambled bytes from being altered on the way in.
std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the old content. The parent folder must exist, because ofstream creates only the file.
void WriteWholeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

PrefsDatabase::PrefsDatabase(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed. The null then makes Ok() false and the other methods return early.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

// Closing a null handle does nothing, so a failed open needs no test here.
PrefsDatabase::~PrefsDatabase() { sqlite3_close(db_); }

bool PrefsDatabase::Exec(const std::string& sql) {
    return db_ && sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::vector<std::string>> PrefsDatabase::Column(const std::string& sql) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    std::vector<std::string> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // A NULL column becomes an empty string, so there is still one entry per row.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    // Any end other than DONE means the stepping broke off, so partial rows are dropped rather
    // than passed off as the full result.
    if (rc != SQLITE_DONE) return std::nullopt;
    return rows;
}

std::optional<std::string> PrefsDatabase::Value(const std::string& key) {
    if (!db_) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    // Binding the key means quotes in it need no escaping; SQLITE_TRANSIENT makes SQLite take its
    // own copy.
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    // Only the first row is read. No row and a failed step both leave the result nullopt.
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        value = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    return value;
}

std::string DeviceKey(const fs::path& dir) {
    std::string id = ReadWholeFile(dir / "device_id");
    // Drops one line end, so a file holding "abc\n" gives the key "abc".
    if (!id.empty() && id.back() == '\n') id.pop_back();
    return id;
}

std::optional<std::map<std::string, std::string>> ReadSaveDocument(const fs::path& dir, std::string_view name) {
    std::string text = ReadWholeFile(dir / std::string(name));
    // Works in place, and is the same call WriteSaveDocument makes to scramble: applying it twice
    // with one key restores the text.
    aura::SimpleEncrypt::Apply(text, DeviceKey(dir));
    // The false turns off exceptions: text that is not JSON, the usual result of a wrong key,
    // comes back as a discarded value.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto keys = document.find("_keys");
    const auto values = document.find("_values");
    // Entry i of one array belongs to entry i of the other, so arrays of different lengths cannot
    // be paired.
    if (keys == document.end() || values == document.end() || !keys->is_array() || !values->is_array() ||
        keys->size() != values->size()) {
        return std::nullopt;
    }
    std::map<std::string, std::string> blocks;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        // Pairs with a non-string half are left out, and a repeated key keeps its last value.
        if ((*keys)[i].is_string() && (*values)[i].is_string()) blocks[(*keys)[i]] = (*values)[i];
    }
    return blocks;
}

void WriteSaveDocument(const fs::path& dir, std::string_view name, const std::map<std::string, std::string>& blocks) {
    Json document = Json::object();
    document["_keys"] = Json::array();
    document["_values"] = Json::array();
    // One pass fills both arrays, which keeps them aligned: {a: 1, b: 2} becomes _keys [a, b] and
    // _values [1, 2].
    for (const auto& [key, value] : blocks) {
        document["_keys"].push_back(key);
        document["_values"].push_back(value);
    }
    std::string text = document.dump();
    aura::SimpleEncrypt::Apply(text, DeviceKey(dir));
    WriteWholeFile(dir / std::string(name), text);
}

std::vector<std::string> SaveFolderDamage(const fs::path& dir) {
    std::vector<std::string> damage;
    // Looks at the folder's direct entries only, and throws when the folder does not exist.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find("corrupt") != std::string::npos) {
            damage.push_back("a store was moved aside: " + entry.path().filename().string());
        }
    }
    {
        // A folder without prefs.db gets an empty database here and passes: its integrity is ok
        // and it has no kv table to hold a record.
        PrefsDatabase db(dir / "prefs.db");
        if (!db.Ok()) {
            damage.push_back("prefs.db does not open");
        } else {
            const auto integrity = db.Column("PRAGMA integrity_check");
            // A sound database answers with the single row "ok". Problem rows and a failed
            // statement (nullopt) both compare unequal.
            if (integrity != std::vector<std::string>{"ok"}) damage.push_back("prefs.db fails its integrity check");
            if (const auto record = db.Value(kRecordKey)) {
                const Json parsed = Json::parse(*record, nullptr, false);
                // find needs an object; for anything else end() is a filler, as the next condition
                // stops at is_object().
                const auto fighters = parsed.is_object() ? parsed.find("unlockCharacter") : parsed.end();
                if (!parsed.is_object() || fighters == parsed.end() || !fighters->is_array()) {
                    damage.push_back("the save record is not whole: " + *record);
                }
            }
        }
    }
    for (const std::string_view name : {aura::SaveGameManager::kMandatoryFileName, aura::SaveGameManager::kOptionalFileName}) {
        for (const std::string& file : {std::string(name), aura::SaveGameManager::BackupName(name)}) {
            // A file that is absent is no damage; one that exists has to decode.
            if (fs::exists(dir / file) && !ReadSaveDocument(dir, file)) damage.push_back(file + " does not decode");
        }
    }
    return damage;
}

}  // namespace testing_support
