/*
 * Converts between input enumerators and their spelling through one name table per enum, where an
 * entry's index is the enumerator's value. Two templates do the work for all three enums: a linear
 * search from name to value, and a bounds-checked index from value to name. Compile-time checks
 * reject a table with gaps, and the public functions only choose the table and the first index
 * that may be bound.
 */
#include "platform/input/input_names.hpp"

#include <array>
#include <cstddef>

namespace platform {
namespace {

constexpr std::string_view kUnknownName = "Unknown";

// Indexed by enumerator; the order must follow input_event.hpp exactly.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "Unknown", "Left", "Right", "Up", "Down", "A", "D", "W", "S", "J", "K", "L", "U", "I", "O", "H",
    "Space", "Enter", "Escape", "Backspace", "LeftShift", "Q", "E", "P", "F1"};

constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kPadButtonNames = {
    "South", "East", "West", "North", "LeftShoulder", "RightShoulder", "Back", "Start",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

constexpr std::array<std::string_view, static_cast<std::size_t>(PadAxis::Count)> kPadAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

// std::array value-initialises missing entries, so a table that falls behind its enum would still compile.
template <std::size_t N>
constexpr bool EveryEntryNamed(const std::array<std::string_view, N>& names) {
    for (std::string_view name : names) {
        if (name.empty()) return false;
    }
    return true;
}
// These catch an enumerator added without a name, not two names in the wrong order; a swap would
// compile and bind the wrong input.
static_assert(EveryEntryNamed(kKeyNames), "kKeyNames must name every Key");
static_assert(EveryEntryNamed(kPadButtonNames), "kPadButtonNames must name every PadButton");
static_assert(EveryEntryNamed(kPadAxisNames), "kPadAxisNames must name every PadAxis");

// The match is exact, so "left" is not found. `firstBindable` hides leading entries from the
// search while NameOf can still print them.
template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name,
                             std::size_t firstBindable) {
    for (std::size_t i = firstBindable; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    // The Count sentinel equals N, so it falls outside the table and reads "Unknown" like other
    // out-of-range values.
    return index < N ? names[index] : kUnknownName;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts at index 1, so the text "Unknown" gives nullopt and a bindings file cannot bind
    // Key::Unknown.
    return FromName<Key>(kKeyNames, name, static_cast<std::size_t>(Key::Unknown) + 1);
}
std::string_view KeyName(Key key) { return NameOf(kKeyNames, key); }

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    // Starts at 0 because this enum has no Unknown entry: "South" is index 0 and must be found.
    return FromName<PadButton>(kPadButtonNames, name, 0);
}
std::string_view PadButtonName(PadButton button) { return NameOf(kPadButtonNames, button); }

std::optional<PadAxis> PadAxisFromName(std::string_view name) { return FromName<PadAxis>(kPadAxisNames, name, 0); }
std::string_view PadAxisName(PadAxis axis) { return NameOf(kPadAxisNames, axis); }

}  // namespace platform
