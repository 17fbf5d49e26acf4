/*
 * Turns slash-separated resource names into files under one root folder, parses JSON from them,
 * and builds prefabs through registered factories. File loads go through Resolve, which checks the
 * name and then the file; LoadJson builds on LoadText and caches only successful parses. A failed
 * load is therefore tried on disk again at the next call, but logs nothing more, because all
 * failures share one set of reported paths.
 */
#include "platform/resource/resources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine/engine.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

// Resource paths come from data (fighter and stage names); they must stay inside the asset folder.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "Map/" the second
    // turn starts at 4, finds an empty part and rejects the path.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path.find('\0') == std::string_view::npos;
}

}  // namespace

Resources::Resources(Engine& engine, std::filesystem::path assetRoot) : engine_(engine), root_(std::move(assetRoot)) {}

void Resources::ReportOnce(const std::string& path, const std::string& message) {
    // Keyed by path alone, so a later, different failure of the same path stays silent, even after
    // ClearCache.
    if (reported_.insert(path).second) Log::Error(message);
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) {
    if (!IsSafeRelativePath(path)) {
        ReportOnce(std::string(path), "Resource path '" + std::string(path) + "' is not a path inside the assets");
        return std::nullopt;
    }
    std::filesystem::path file = root_ / std::string(path);
    // Appends to the name rather than replacing an extension, so "stage.v2" becomes
    // "stage.v2.json".
    file += std::string(extension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        ReportOnce(std::string(path), "Resource not found: " + std::string(path));
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    const auto file = Resolve(path, extension);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        ReportOnce(std::string(path), "Resource could not be read: " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const nlohmann::ordered_json* Resources::LoadJson(std::string_view path) {
    if (auto it = json_.find(path); it != json_.end()) return it->second.get();
    const auto text = LoadText(path);
    if (!text) return nullptr;
    // With exceptions switched off, a syntax error yields a discarded value, which is tested next.
    auto value = std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(*text, nullptr, false));
    if (value->is_discarded()) {
        ReportOnce(std::string(path), "Resource is not valid JSON: " + std::string(path));
        return nullptr;
    }
    // Taken before the move. The parsed value stays at its heap address while the map grows, so
    // callers may keep the pointer until ClearCache or the end of this object.
    const nlohmann::ordered_json* result = value.get();
    json_.emplace(std::string(path), std::move(value));
    return result;
}

std::vector<std::string> Resources::ListJson(std::string_view folder) const {
    std::vector<std::string> out;
    if (!IsSafeRelativePath(folder)) return out;
    std::error_code ec;
    // With the error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / std::string(folder), ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            out.push_back(std::string(folder) + "/" + entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Registering a path again replaces its factory.
void Resources::RegisterPrefab(std::string path, PrefabFactory factory) { prefabs_[std::move(path)] = std::move(factory); }

bool Resources::HasPrefab(std::string_view path) const { return prefabs_.find(path) != prefabs_.end(); }

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    const auto it = prefabs_.find(path);
    if (it == prefabs_.end()) {
        ReportOnce(std::string(path), "Prefab not found: " + std::string(path));
        return nullptr;
    }
    GameObject* object = it->second(engine_);
    if (object && parent) object->transform().SetParent(parent, false);
    return object;
}

// Invalidates every pointer LoadJson has returned.
void Resources::ClearCache() { json_.clear(); }

}  // namespace platform
