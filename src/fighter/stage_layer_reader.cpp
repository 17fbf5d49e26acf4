#include "fighter/stage_layer_reader.hpp"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace aura {

std::optional<Color> StageLayerReader::ParseHex(const nlohmann::ordered_json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    // Six digits fill at most 24 bits, so the sum cannot overflow. Each step shifts the earlier
    // digits up by one hex place: "1A" gives 1, then 1 * 16 + 10 = 26.
    std::uint32_t rgb = 0;
    for (char ch : std::string_view(text).substr(1)) {
        int digit = -1;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        if (ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return Color::Hex(rgb);
}

float StageLayerReader::Number(const char* name, std::optional<float> fallback) {
    const auto it = json_.find(name);
    if (it != json_.end() && it->is_number()) return it->get<float>();
    // A present member that gets here has the wrong type, so it is reported even when a fallback
    // exists; an absent one is reported only when it was required.
    if (!fallback || it != json_.end()) Fail(name, "a number");
    return fallback.value_or(0.0f);
}

float StageLayerReader::Fraction(const char* name, float fallback, float low, float high) {
    const auto it = json_.find(name);
    if (it == json_.end()) return fallback;
    if (!it->is_number() || it->get<float>() < low || it->get<float>() > high) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "a number from %g to %g", low, high);
        Fail(name, expected);
        return fallback;
    }
    return it->get<float>();
}

int StageLayerReader::Count(const char* name, int fallback, int low) {
    const auto it = json_.find(name);
    if (it == json_.end()) return fallback;
    // A value written as 5.0 is stored as a float and is refused. The range is tested as long long
    // before the narrowing to int below, so a huge number cannot wrap into range.
    if (!it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > kMaxCount) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "a whole number from %d to %d", low, kMaxCount);
        Fail(name, expected);
        return fallback;
    }
    return it->get<int>();
}

std::uint64_t StageLayerReader::Seed() {
    const auto it = json_.find("seed");
    if (it == json_.end()) return 1;
    if (it->is_number_unsigned()) return it->get<std::uint64_t>();
    if (it->is_number_integer() && it->get<long long>() >= 0) return static_cast<std::uint64_t>(it->get<long long>());
    Fail("seed", "a whole number from 0 up");
    return 1;
}

Color StageLayerReader::Hex(const char* name) {
    // Absence has to be caught here, because OptionalHex treats it as valid and reports nothing.
    if (json_.find(name) == json_.end()) {
        Fail(name, "a colour \"#RRGGBB\"");
        return Color::Black();
    }
    return OptionalHex(name).value_or(Color::Black());
}

std::optional<Color> StageLayerReader::OptionalHex(const char* name) {
    const auto it = json_.find(name);
    if (it == json_.end()) return std::nullopt;
    if (std::optional<Color> c = ParseHex(*it)) return c;
    Fail(name, "a colour \"#RRGGBB\"");
    return std::nullopt;
}

bool StageLayerReader::Flag(const char* name, bool fallback) {
    const auto it = json_.find(name);
    if (it == json_.end()) return fallback;
    if (!it->is_boolean()) {
        Fail(name, "true or false");
        return fallback;
    }
    return it->get<bool>();
}

void StageLayerReader::Fail(const char* name, const char* expected) {
    // Keeps the first problem only; later calls leave it unchanged.
    if (problem_.empty()) problem_ = std::string(name) + " is missing or not " + expected;
}

}  // namespace aura
