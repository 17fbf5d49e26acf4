#include "save/save_game_manager.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/storage/save_file.hpp"
#include "platform/system/log.hpp"
#include "save/base64.hpp"
#include "save/simple_encrypt.hpp"

namespace aura {
namespace {

using Json = nlohmann::ordered_json;
/// Block name -> the block's JSON text, as read from one file.
using Dictionary = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kKeysMember = "_keys";
constexpr std::string_view kValuesMember = "_values";

const std::string& DeviceKey() { return platform::Engine::Current().DeviceIdentifier(); }

/// The file's bytes unscrambled; nullopt when it is missing (quietly) or unreadable (logged by SaveFile).
std::optional<std::string> ReadUnscrambled(std::string_view name) {
    std::optional<std::string> bytes = platform::Engine::Current().Files().ReadText(name);
    if (bytes) SimpleEncrypt::Apply(*bytes, DeviceKey());
    return bytes;
}

/// Nullopt unless `text` is a document this manager writes: an object whose "_keys" and "_values" are
/// arrays of the same length. Entries whose name is not a text are skipped; a value that is not a text
/// (null included) leaves its block without an entry.
std::optional<Dictionary> ParseDocument(const std::string& text) {
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto keys = document.find(kKeysMember);
    const auto values = document.find(kValuesMember);
    if (keys == document.end() || values == document.end() || !keys->is_array() || !values->is_array() ||
        keys->size() != values->size()) {
        return std::nullopt;
    }
    Dictionary dictionary;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Json& key = (*keys)[i];
        const Json& value = (*values)[i];
        if (key.is_string() && value.is_string()) {
            dictionary.insert_or_assign(key.get<std::string>(), value.get<std::string>());
        }
    }
    return dictionary;
}

bool IsDocument(std::string scrambled) {
    SimpleEncrypt::Apply(scrambled, DeviceKey());
    return ParseDocument(scrambled).has_value();
}

/// The first of the file and its backup that decodes; nullopt (logged when a file was there but did not
/// decode) when neither does.
std::optional<Dictionary> ReadDocument(std::string_view fileName) {
    for (const std::string& name : {std::string(fileName), SaveGameManager::BackupName(fileName)}) {
        const std::optional<std::string> text = ReadUnscrambled(name);
        if (!text) continue;
        if (std::optional<Dictionary> dictionary = ParseDocument(*text)) return dictionary;
        platform::Log::Error("save: " + name +
                             " is not readable save data (damaged, or written on another device); ignoring it");
    }
    return std::nullopt;
}

std::vector<std::uint8_t> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

std::string SaveGameManager::BackupName(std::string_view name) { return "_" + std::string(name); }

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) {
    Register(mandatory_, name, data);
}

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) {
    Register(optional_, name, data);
}

void SaveGameManager::Unregister(const ISaveData* data) {
    for (Registry* registry : {&mandatory_, &optional_}) {
        std::erase_if(*registry, [data](const Entry& entry) { return entry.data == data; });
    }
}

void SaveGameManager::Save(bool mandatory, bool optional) {
    if (mandatory) SaveRegistry(mandatory_, kMandatoryFileName);
    if (optional) SaveRegistry(optional_, kOptionalFileName);
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadRegistry(mandatory_, kMandatoryFileName);
    if (optional) LoadRegistry(optional_, kOptionalFileName);
}

bool SaveGameManager::DeleteSave(std::string_view name) {
    const platform::SaveFile& files = platform::Engine::Current().Files();
    bool deleted = true;
    for (const std::string& candidate : {std::string(name), BackupName(name)}) {
        const std::optional<std::filesystem::path> path = files.PathOf(candidate);
        if (!path) {
            deleted = false;
            continue;
        }
        std::error_code error;
        std::filesystem::remove(*path, error);
        if (error) {
            platform::Log::Error("save: cannot delete " + path->string() + ": " + error.message());
            deleted = false;
        }
    }
    return deleted;
}

void SaveGameManager::DeleteAll() {
    DeleteSave(kMandatoryFileName);
    DeleteSave(kOptionalFileName);
    mandatory_.clear();
    optional_.clear();
}

bool SaveGameManager::SaveToMandatoryFile(const std::vector<std::uint8_t>& bytes) {
    // Raw bytes have no form to check, so whatever was there becomes the backup.
    return SaveToFile(kMandatoryFileName, std::string(bytes.begin(), bytes.end()),
                      [](const std::string&) { return true; });
}

bool SaveGameManager::LoadMandatoryFile(std::vector<std::uint8_t>& bytes) const {
    for (const std::string& name : {std::string(kMandatoryFileName), BackupName(kMandatoryFileName)}) {
        if (const std::optional<std::string> text = ReadUnscrambled(name)) {
            bytes = ToBytes(*text);
            return true;
        }
    }
    return false;
}

std::string SaveGameManager::StringToEncryptBase64(std::string_view text) const {
    std::string bytes(text);
    SimpleEncrypt::Apply(bytes, DeviceKey());
    return Base64::Encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view text) const {
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) {
        platform::Log::Error("save: cannot decode a scrambled text: it is not Base64; using the empty text");
        return {};
    }
    SimpleEncrypt::Apply(*bytes, DeviceKey());
    return std::move(*bytes);
}

void SaveGameManager::Register(Registry& registry, const std::string& name, ISaveData* data) {
    if (data == nullptr) {
        platform::Log::Error("save: refusing to register the block '" + name + "' without data");
        return;
    }
    const auto existing =
        std::find_if(registry.begin(), registry.end(), [&name](const Entry& entry) { return entry.name == name; });
    if (existing != registry.end()) {
        existing->data = data;
    } else {
        registry.push_back(Entry{name, data});
    }
}

void SaveGameManager::SaveRegistry(const Registry& registry, std::string_view fileName) {
    if (registry.empty()) return;
    try {
        Json keys = Json::array();
        Json values = Json::array();
        for (const Entry& entry : registry) {
            keys.push_back(entry.name);
            values.push_back(entry.data->GetData().dump());
        }
        // Blocks a later build wrote, or ones not registered yet this run, stay in the file.
        if (const std::optional<Dictionary> stored = ReadDocument(fileName)) {
            for (const auto& block : *stored) {
                // Named, not bound: clang before 16 cannot capture a structured binding.
                const std::string& name = block.first;
                const std::string& text = block.second;
                const bool registered = std::any_of(registry.begin(), registry.end(),
                                                    [&name](const Entry& entry) { return entry.name == name; });
                if (registered) continue;
                keys.push_back(name);
                values.push_back(text);
            }
        }
        Json document = Json::object();
        document[std::string(kKeysMember)] = std::move(keys);
        document[std::string(kValuesMember)] = std::move(values);
        SaveToFile(fileName, document.dump(), IsDocument);
    } catch (const std::exception& error) {
        // Typically a block text that is not valid UTF-8; the file on disk stays as it was.
        platform::Log::Error("save: cannot write " + std::string(fileName) + ": " + error.what());
    }
}

void SaveGameManager::LoadRegistry(const Registry& registry, std::string_view fileName) {
    if (registry.empty()) return;
    const std::optional<Dictionary> dictionary = ReadDocument(fileName);
    for (const Entry& entry : registry) {
        if (dictionary) {
            if (const auto found = dictionary->find(entry.name); found != dictionary->end()) {
                entry.data->SetData(found->second);
                continue;
            }
        }
        entry.data->SetData({});
    }
}

bool SaveGameManager::SaveToFile(std::string_view name, std::string bytes, const KeepPrevious& keepPrevious) {
    platform::Engine& engine = platform::Engine::Current();
    const platform::SaveFile& files = engine.Files();
    // The previous file is copied to the backup rather than renamed there, so the newest file never goes
    // missing; both writes are atomic, so a crash leaves each file either old or new. A previous file that
    // no longer decodes would only push a good backup out, so the backup is left alone then.
    if (const std::optional<std::string> previous = files.ReadText(name); previous && keepPrevious(*previous)) {
        files.WriteTextAtomic(BackupName(name), *previous);
    }
    SimpleEncrypt::Apply(bytes, engine.DeviceIdentifier());
    return files.WriteTextAtomic(name, bytes);
}

}  // namespace aura
