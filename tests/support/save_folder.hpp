#pragma once
// A save folder as the next launch would find it, looked at from outside the game: the preferences
// database through raw SQLite, the scrambled save files decoded with the folder's device key.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace testing_support {

std::string ReadWholeFile(const std::filesystem::path& path);
void WriteWholeFile(const std::filesystem::path& path, const std::string& text);

/// A raw SQLite handle on a prefs.db, for what the game's own store would not show (integrity, other
/// tables). Opening read-write rolls back a hot journal exactly as the next launch would.
class PrefsDatabase {
public:
    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool Ok() const { return db_ != nullptr; }
    bool Exec(const std::string& sql);
    /// The first column of every row, as text; nullopt when the statement fails.
    std::optional<std::vector<std::string>> Column(const std::string& sql);
    /// The stored value of `key`, as text; nullopt when there is none.
    std::optional<std::string> Value(const std::string& key);

private:
    sqlite3* db_ = nullptr;
};

/// The key the folder's save files are scrambled with.
std::string DeviceKey(const std::filesystem::path& dir);
/// The block texts of save file `name`, by block name; nullopt when the file does not decode as one.
std::optional<std::map<std::string, std::string>> ReadSaveDocument(const std::filesystem::path& dir,
                                                                   std::string_view name);
void WriteSaveDocument(const std::filesystem::path& dir, std::string_view name,
                       const std::map<std::string, std::string>& blocks);

/// What is wrong with the folder, one line each; empty when the next launch finds it whole: no store
/// moved aside as corrupt, the database passes SQLite's integrity check, the save record (when there is
/// one) is a JSON object with its fighter list, and every save file and backup there decodes.
std::vector<std::string> SaveFolderDamage(const std::filesystem::path& dir);

}  // namespace testing_support
