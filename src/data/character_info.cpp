/*
 * Turns a fighter level's name into its combat data: Load builds the asset path and gets the
 * parsed JSON, and FromJson passes it to a fresh CharacterInfoReader.
 */
#include "data/character_info.hpp"

#include <algorithm>
#include <cctype>

#include "core/game_config.hpp"
#include "data/character_info_reader.hpp"
#include "platform/resource/resources.hpp"

namespace aura {

const HitData* CharacterInfo::GetHitData(HitDataIndexName index) const {
    for (const HitData& hit : hitDataList) {
        // With duplicate indices the earliest entry in the asset wins.
        if (hit.index == index) return &hit;
    }
    return nullptr;
}

bool CharacterInfo::IsBodyName(std::string_view name) {
    // The parameter is unsigned char because std::isalnum is undefined for negative char values.
    // "fighter_2" passes; "a/b" and "a.b" do not.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

std::optional<CharacterInfo> CharacterInfo::Load(platform::Resources& resources, std::string_view name) {
    const std::string path = FormatPath(GameConfig::FIGHETR_CONFIG_PATH, name);
    // The resource loader has already logged a missing or unparsable file under this path.
    const nlohmann::ordered_json* json = resources.LoadJson(path);
    if (!json) return std::nullopt;
    return FromJson(*json, path);
}

std::optional<CharacterInfo> CharacterInfo::FromJson(const nlohmann::ordered_json& json, std::string_view assetPath) {
    return CharacterInfoReader(assetPath).Read(json);
}

}  // namespace aura
