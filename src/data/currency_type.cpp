/*
 * Converts currency types to and from their text names by scanning one shared table; the
 * data-table loader relies on it when an asset gives a currency as text.
 */
#include "data/currency_type.hpp"

#include <array>
#include <utility>

namespace aura {
namespace {

constexpr std::array<std::pair<CurrencyType, std::string_view>, 6> kNames{{
    {CurrencyType::ZENIE, "ZENIE"},
    {CurrencyType::DIAMOND, "DIAMOND"},
    {CurrencyType::ADS, "ADS"},
    {CurrencyType::DIRECT_ADS, "DIRECT_ADS"},
    {CurrencyType::COMMING_SOON, "COMMING_SOON"},
    {CurrencyType::NOEL_GIFT, "NOEL_GIFT"},
}};

}  // namespace

std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "zenie" finds nothing, and ReadMember then logs the
    // member and keeps its default.
    for (const auto& [type, text] : kNames) {
        if (text == name) return type;
    }
    return std::nullopt;
}

std::string_view CurrencyTypeName(CurrencyType type) {
    for (const auto& [value, text] : kNames) {
        if (value == type) return text;
    }
    return "";
}

}  // namespace aura
