/*
 * Builds a stage's object tree from its JSON: a root carrying MapInfo, two spawn points, and a
 * "Layers" object holding one StageLayer child per layer that could be built. Bounds are read
 * first, because the spawn points fall back to the ground height and the layer builder is given
 * the same bounds. Bad data does not stop the build: the fault is logged and a default takes its
 * place, or the layer is dropped. A null stage stands for a file that gave no usable object, and
 * the helpers then use their defaults without logging each missing member.
 */
#include "fighter/stage_prefab.hpp"

#include <string>

#include "fighter/map_info.hpp"
#include "fighter/parallax.hpp"
#include "fighter/rotate.hpp"
#include "fighter/scroll_texture.hpp"
#include "fighter/stage_layer.hpp"
#include "fighter/stage_layer_builder.hpp"
#include "platform/resource/resources.hpp"
#include "platform/system/log.hpp"

namespace aura {

namespace {

using Json = nlohmann::ordered_json;

constexpr Color kFallbackSkyTop = Color::Hex(0x101018);
constexpr Color kFallbackSkyBottom = Color::Hex(0x303040);

// Keeps what follows the last slash, extension included: "Map/a.json" becomes "a.json". A path
// with no slash is used whole.
std::string StageName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// Reads one bound; a missing or non-numeric one keeps the default and is reported.
void ReadBound(const Json& bounds, const char* name, float& value, std::string_view path) {
    // The caller passes a MapInfo field that still holds its default, so leaving it untouched is
    // the fallback, and the message prints that same value.
    const auto it = bounds.find(name);
    if (it != bounds.end() && it->is_number()) {
        value = it->get<float>();
        return;
    }
    platform::Log::Error(std::string(path) + ": mapInfo." + name + " is missing or not a number; using " +
                         std::to_string(value) + ".");
}

void ReadBounds(const Json& stage, MapInfo& info, std::string_view path) {
    const auto it = stage.find("mapInfo");
    if (it == stage.end() || !it->is_object()) {
        platform::Log::Error(std::string(path) + ": mapInfo is missing; using the default stage bounds.");
        return;
    }
    ReadBound(*it, "left", info.left, path);
    ReadBound(*it, "right", info.right, path);
    ReadBound(*it, "sky", info.sky, path);
    ReadBound(*it, "ground", info.ground, path);
    // Checked after all four reads, since a default kept for one missing bound can clash with a
    // value the file did give. Equal bounds count as reversed too, as the stage would have no
    // width or height. All four are then reset together, so the result never mixes file values
    // with defaults.
    if (info.left >= info.right || info.ground >= info.sky) {
        platform::Log::Error(std::string(path) + ": mapInfo bounds are reversed; using the default stage bounds.");
        const MapInfo defaults;
        info.left = defaults.left;
        info.right = defaults.right;
        info.sky = defaults.sky;
        info.ground = defaults.ground;
    }
}

// The name serves both as the JSON key and as the new object's name. The point is created whatever
// the data holds, so the caller always has one to store in MapInfo.
GameObject* MakeSpawnPoint(Engine& engine, GameObject& root, const Json& stage, const char* name, Vec2 fallback,
                           std::string_view path) {
    GameObject* point = engine.CreateGameObject(name, &root);
    Vec2 at = fallback;
    const auto it = stage.find(name);
    // The order of these tests matters: indexing a const JSON object by a key it lacks is
    // undefined, so both contains checks must come before the lookups.
    const bool valid = it != stage.end() && it->is_object() && it->contains("x") && it->contains("y") &&
                       (*it)["x"].is_number() && (*it)["y"].is_number();
    if (valid) {
        at = {(*it)["x"].get<float>(), (*it)["y"].get<float>()};
    } else if (!stage.is_null()) {
        platform::Log::Error(std::string(path) + ": " + name + " is missing or malformed; using (" +
                             std::to_string(fallback.x) + ", " + std::to_string(fallback.y) + ").");
    }
    point->transform().localPosition = at;
    return point;
}

/// The decorations a layer may ask for: "drift" (a Parallax speed), "scroll" (a ScrollTexture speed),
/// "rotate" (true: a Rotate). A malformed one is reported and left off; the layer still shows, at rest.
void AddDecorations(GameObject& layer, const Json& json, const std::string& where) {
    // Shared by the three checks below, which are independent: a malformed drift does not keep a
    // valid scroll or rotate from being added.
    const auto misfit = [&](const char* name, const char* expected) {
        platform::Log::Error(where + " " + name + " is not " + expected + "; the layer is left still.");
    };
    if (const auto it = json.find("drift"); it != json.end()) {
        if (it->is_number()) {
            layer.AddComponent<Parallax>()->speed = it->get<float>();
        } else {
            misfit("drift", "a number");
        }
    }
    if (const auto it = json.find("scroll"); it != json.end()) {
        if (it->is_number()) {
            layer.AddComponent<ScrollTexture>()->scrollSpeed = it->get<float>();
        } else {
            misfit("scroll", "a number");
        }
    }
    if (const auto it = json.find("rotate"); it != json.end()) {
        // False is a valid value and simply adds nothing, so only a non-boolean is reported.
        if (!it->is_boolean()) {
            misfit("rotate", "true or false");
        } else if (it->get<bool>()) {
            layer.AddComponent<Rotate>();
        }
    }
}

// Takes the art by value so that callers can move their triangles in rather than copy them. The
// order is an offset from the back sorting order: the third layer built, with order 2, gets
// kBackSortingOrder + 2.
GameObject* AddLayer(Engine& engine, GameObject& parent, const std::string& name, StageLayerArt art, int order) {
    GameObject* object = engine.CreateGameObject(name, &parent);
    auto* layer = object->AddComponent<StageLayer>();
    layer->art = std::move(art);
    layer->sortingOrder = StagePrefab::kBackSortingOrder + order;
    return object;
}

void BuildLayers(Engine& engine, GameObject& layers, const Json& stage, const MapInfo& bounds, std::string_view path) {
    const auto list = stage.find("layers");
    // Looking up a key in a null JSON value finds nothing, so a null stage also takes this branch
    // and gets the plain gradient backdrop, but without the error line.
    if (list == stage.end() || !list->is_array() || list->empty()) {
        if (!stage.is_null()) platform::Log::Error(std::string(path) + ": layers is missing or empty.");
        StageLayerArt backdrop;
        backdrop.fill = StageLayerFill::View;
        backdrop.skyTop = kFallbackSkyTop;
        backdrop.skyBottom = kFallbackSkyBottom;
        AddLayer(engine, layers, "backdrop", std::move(backdrop), 0);
        return;
    }
    // Counts only the layers that were built, while i counts list entries. If layers[1] fails,
    // layers[2] takes order 1 but is still named and reported by index 2, which matches its place
    // in the file.
    int order = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& json = (*list)[i];
        std::string problem;
        std::optional<StageLayerArt> art = StageLayerBuilder::Build(json, bounds, problem);
        if (!art) {
            platform::Log::Error(std::string(path) + ": layers[" + std::to_string(i) + "] " + problem +
                                 "; the layer is left out.");
            continue;
        }
        // Looked up only after a successful build, which has already established that the entry is
        // an object.
        const auto nameIt = json.find("name");
        const std::string name =
            nameIt != json.end() && nameIt->is_string() ? nameIt->get<std::string>() : "layer" + std::to_string(i);
        AddDecorations(*AddLayer(engine, layers, name, std::move(*art), order++), json,
                       std::string(path) + ": layers[" + std::to_string(i) + "]");
    }
}

}  // namespace

void StagePrefab::RegisterAll(Engine& engine) {
    for (const std::string& path : engine.Assets().ListJson("Map")) {
        // The lambda captures its own copy of the path, because the loop's reference ends with the
        // loop while the registered builder runs later. The stage JSON is loaded when the builder
        // runs, not here.
        engine.Assets().RegisterPrefab(path, [path](Engine& e) { return Build(e, path); });
    }
}

GameObject* StagePrefab::Build(Engine& engine, std::string_view path) {
    const Json* loaded = engine.Assets().LoadJson(path);
    const Json none;
    // Both choices are const lvalues, so this binds a reference without copying the stage; the
    // empty value must be a named local that lives as long as the reference.
    const Json& stage = loaded && loaded->is_object() ? *loaded : none;
    if (loaded && !loaded->is_object()) platform::Log::Error(std::string(path) + " is not a stage object.");

    GameObject* root = engine.CreateGameObject(StageName(path));
    root->SetTag(std::string(MapInfo::kTag));
    auto* info = root->AddComponent<MapInfo>();
    // Must run before the spawn points are made, as their fallbacks read info->ground. With a null
    // stage MapInfo keeps its own defaults.
    if (!stage.is_null()) ReadBounds(stage, *info, path);
    info->p1SpawmPoint = MakeSpawnPoint(engine, *root, stage, "p1SpawmPoint", {-90.0f, info->ground}, path);
    info->p2SpawmPoint = MakeSpawnPoint(engine, *root, stage, "p2SpawmPoint", {90.0f, info->ground}, path);
    GameObject* layers = engine.CreateGameObject("Layers", root);
    BuildLayers(engine, *layers, stage, *info, path);
    return root;
}

}  // namespace aura
