/*
 * Gathers what a shop screen shows of one fighter from two sources: the fighter table for name,
 * skin and body, and the first level's combat data for HP and KI. Read fills the result in stages,
 * so a failure leaves the later fields at their defaults.
 */
#include "economy/shop_fighter_stats.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "menus/fighter_avatar.hpp"
#include "battle/fight_figure.hpp"
#include "platform/system/log.hpp"

namespace aura {

ShopFighterStats ShopFighterStats::Read(Engine& engine, int fighterIndex) {
    ShopFighterStats stats;
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    // Checked before indexing, since the index comes from the caller.
    if (!table || fighterIndex < 0 || fighterIndex >= static_cast<int>(table->records.size())) {
        platform::Log::Error("[Shop] No fighter " + std::to_string(fighterIndex) + " in the fighter table");
        return stats;
    }
    const ConfigFighterRecord& record = table->records[static_cast<std::size_t>(fighterIndex)];
    // Set before the combat data is tried: a fighter whose statistics stay "?" can still be
    // dressed.
    stats.found = true;
    stats.name = record.name;
    stats.skin = record.skin_name;
    stats.body = FighterAvatar::BodyOf(engine, record);
    const std::vector<std::string> levels = record.GetLevelData();
    if (levels.empty()) return stats;
    if (const std::optional<CharacterInfo> base = CharacterInfo::Load(engine.Assets(), levels.front())) {
        stats.maxHP = std::to_string(base->maxHP);
        stats.maxKI = FormatDecimal(base->maxKI);
    }
    return stats;
}

void ShopFighterStats::Dress(FightFigure* figure) const {
    if (figure && found) figure->Wear(body, skin);
}

std::string FormatDecimal(float value) {
    // Infinity and NaN have no digits to trim and show as "?".
    if (!std::isfinite(value)) return ShopFighterStats::kUnknown;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the zero trimming: "120.00" shrinks to "120." and then "120", keeping the
    // zero of the whole number.
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

}  // namespace aura
