#pragma once
// Resources by path, as the game names them ("DataTable/ConfigAI", "Characters/AI"): JSON data read
// from the asset folder and prefabs built by registered factories. A missing or malformed resource
// answers none and logs one error naming the path (once per path, so a lookup repeated every frame
// does not flood the log).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class GameObject;
class Transform;

/// Builds one new instance of a prefab, active, as a root of the current scene.
using PrefabFactory = std::function<GameObject*(Engine&)>;

class Resources {
public:
    Resources(Engine& engine, std::filesystem::path assetRoot);

    const std::filesystem::path& AssetRoot() const { return root_; }

    /// `<assets>/<path>.json`, parsed on first use and kept. Null when missing or malformed.
    const nlohmann::ordered_json* LoadJson(std::string_view path);
    /// Raw text of `<assets>/<path><extension>`; nullopt when missing.
    std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json");
    /// Every JSON resource path directly in `<assets>/<folder>`, sorted ("Map/Ruins", ...).
    std::vector<std::string> ListJson(std::string_view folder) const;

    void RegisterPrefab(std::string path, PrefabFactory factory);
    bool HasPrefab(std::string_view path) const;
    /// A new instance of the prefab under `path`, placed under `parent` when given; null when none.
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

    /// Drops cached JSON (for tools that edit assets while running).
    void ClearCache();

private:
    std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension);
    void ReportOnce(const std::string& path, const std::string& message);

    Engine& engine_;
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<nlohmann::ordered_json>, std::less<>> json_;
    std::map<std::string, PrefabFactory, std::less<>> prefabs_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
