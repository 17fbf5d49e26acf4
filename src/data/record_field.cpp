/*
 * Compares two key values that may hold different kinds, going through double only when the kinds
 * differ.
 */
#include "data/record_field.hpp"

#include <optional>

namespace aura {

bool KeysEqual(const KeyValue& a, const KeyValue& b) {
    const auto number = [](const KeyValue& v) -> std::optional<double> {
        if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
        if (const auto* d = std::get_if<double>(&v)) return *d;
        return std::nullopt;
    };
    // Same kind compares directly, so two large integers are not rounded to double first.
    if (a.index() == b.index()) return a == b;
    const auto x = number(a);
    const auto y = number(b);
    return x && y && *x == *y;
}

}  // namespace aura
