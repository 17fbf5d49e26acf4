// One fighter level's combat data (assets/CharacterInfo): a document that loads must answer its hit
// look-ups.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/character_info.hpp"
#include "fuzz_engine.hpp"

// Feeds raw bytes through a JSON parse that reports failure without throwing and then
// CharacterInfo::FromJson, dropping input that either rejects, and runs the look-ups on what
// loaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    const std::optional<aura::CharacterInfo> info = aura::CharacterInfo::FromJson(json, "CharacterInfo/fuzz");
    if (!info) return 0;
    // The indices come from the loaded list itself, so absent ones are not asked for.
    for (const aura::HitData& hit : info->hitDataList) (void)info->GetHitData(hit.index);
    (void)aura::CharacterInfo::IsBodyName(info->body);
    return 0;
}
