#pragma once
// The fields of a table record by name: what a table's key name resolves to, and what the asset
// reader fills. Each record type lists its fields once (`static std::span<const RecordField<R>> Fields()`).
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "data/currency_type.hpp"

namespace aura {

/// A key value: integers (enumerations included) compare numerically, floats numerically, texts as text.
using KeyValue = std::variant<std::int64_t, double, std::string>;

template <typename R>
struct RecordField {
    std::string_view name;
    std::variant<int R::*, float R::*, std::string R::*, CurrencyType R::*> member;

    KeyValue Read(const R& record) const {
        return std::visit(
            [&record](auto pointer) -> KeyValue {
                using T = std::remove_cvref_t<decltype(record.*pointer)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    return record.*pointer;
                } else if constexpr (std::is_same_v<T, float>) {
                    return static_cast<double>(record.*pointer);
                } else {
                    return static_cast<std::int64_t>(record.*pointer);
                }
            },
            member);
    }
};

/// Natural equality of two key values; values of different kinds are equal only when both are numbers
/// of the same amount.
bool KeysEqual(const KeyValue& a, const KeyValue& b);

}  // namespace aura
