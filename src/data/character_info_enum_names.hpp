#pragma once
// Name tables of the combat-data enumerations. Assets store enumerators by their names ("Hard",
// "ATK_COMBO_1"), so each enumeration keeps one table and looks both ways through it.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace aura {

template <typename E, std::size_t N>
using EnumNameTable = std::array<std::pair<E, std::string_view>, N>;

/// The enumerator whose name is exactly `name` (case matters), or none.
template <typename E, std::size_t N>
constexpr std::optional<E> EnumFromName(const EnumNameTable<E, N>& table, std::string_view name) {
    for (const auto& [value, text] : table) {
        if (text == name) return value;
    }
    return std::nullopt;
}

/// The name of `value`; empty for a value outside the table (a number cast into the enumeration).
template <typename E, std::size_t N>
constexpr std::string_view EnumName(const EnumNameTable<E, N>& table, E value) {
    for (const auto& [entry, text] : table) {
        if (entry == value) return text;
    }
    return {};
}

}  // namespace aura
