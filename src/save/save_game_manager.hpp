#pragma once
// Named data blocks kept in two small files of the save directory, scrambled with the device identifier so
// that a save copied from another device reads as empty blocks.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.hpp"
#include "save/i_save_data.hpp"

namespace aura {

/// `SaveGameManager::I()`: one per engine, made on first use. Main thread; every call is synchronous and goes
/// to `Engine::Current().Files()` and `Engine::Current().DeviceIdentifier()`.
///
/// Each registry (mandatory, optional) is written as one file holding every registered block's JSON; the file
/// it replaces is kept as "_" + its name. Every file is replaced atomically, so a crash at any moment leaves
/// the newest file whole: the old content or the new. Loading falls back from a file that is missing,
/// unreadable or does not decode (damaged, or scrambled on another device) to its backup, and from there to
/// handing every block the empty text. Nothing here throws; failures are logged, naming the file.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr std::string_view kMandatoryFileName = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr std::string_view kOptionalFileName = "nalgowuthvnapqyewngoapwvz";

    /// Where the previous content of the file `name` is kept: "_" + name.
    static std::string BackupName(std::string_view name);

    /// Puts `data` under `name` (replacing an earlier block of that name in place, so the written order stays
    /// the order of first registration). The manager does not own `data`; null is refused.
    void RegisterMandatoryData(const std::string& name, ISaveData* data);
    void RegisterOptionalData(const std::string& name, ISaveData* data);
    /// Forgets every registration of `data`, in both registries; a block calls it before it goes away.
    void Unregister(const ISaveData* data);

    /// Writes each chosen registry that holds at least one block to its file, with backup; blocks the file
    /// (or its backup) holds under names not registered now are kept after them. A failure of one
    /// registry (a block whose data cannot be written as JSON, a file that cannot be written) is logged and
    /// does not stop the other.
    void Save(bool mandatory, bool optional);
    /// Hands every block of each chosen registry its text from the file (or its backup); the empty text when
    /// neither holds a readable entry for it.
    void Load(bool mandatory, bool optional);

    /// Deletes the file `name` and its backup where they exist. False (and logged) when the name is not a
    /// plain file name or a file exists but cannot be removed.
    bool DeleteSave(std::string_view name);
    /// Deletes both files with their backups, then empties both registries.
    void DeleteAll();

    /// Writes `bytes` as the mandatory file, scrambled, keeping the previous file as the backup.
    bool SaveToMandatoryFile(const std::vector<std::uint8_t>& bytes);
    /// Reads the mandatory file, or its backup when the file is missing or unreadable, into `bytes`. False,
    /// with `bytes` untouched, when neither can be read.
    bool LoadMandatoryFile(std::vector<std::uint8_t>& bytes) const;

    /// The text's bytes scrambled with the device identifier, in Base64.
    std::string StringToEncryptBase64(std::string_view text) const;
    /// The reverse; text that is not Base64 is logged and gives the empty text.
    std::string EncryptBase64ToString(std::string_view text) const;

private:
    struct Entry {
        std::string name;
        ISaveData* data = nullptr;
    };
    using Registry = std::vector<Entry>;
    /// Whether the file being replaced is worth keeping as the backup.
    using KeepPrevious = std::function<bool(const std::string& scrambled)>;

    static void Register(Registry& registry, const std::string& name, ISaveData* data);
    static void SaveRegistry(const Registry& registry, std::string_view fileName);
    static void LoadRegistry(const Registry& registry, std::string_view fileName);
    static bool SaveToFile(std::string_view name, std::string bytes, const KeepPrevious& keepPrevious);

    Registry mandatory_;
    Registry optional_;
};

}  // namespace aura
