#pragma once
// Reads the members of one layer of a stage asset, remembering the first that is missing or malformed
// so the layer can be reported by that member and left out. Borrows the layer's JSON, which must
// outlive it.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/engine_names.hpp"

namespace aura {

class StageLayerReader {
public:
    explicit StageLayerReader(const nlohmann::ordered_json& json) : json_(json) {}

    /// A "#RRGGBB" text as an opaque colour; nullopt for anything else.
    static std::optional<Color> ParseHex(const nlohmann::ordered_json& value);

    /// A required number, or an optional one when `fallback` is given (a present member of the wrong
    /// type is still a problem).
    float Number(const char* name, std::optional<float> fallback = std::nullopt);
    /// An optional number within [low, high]; `fallback` when absent.
    float Fraction(const char* name, float fallback, float low = 0.0f, float high = 1.0f);
    static constexpr int kMaxCount = 4096;

    /// An optional whole number from `low` to kMaxCount; `fallback` when absent.
    int Count(const char* name, int fallback, int low = 1);
    /// The optional `seed`: a whole number from 0 up; 1 when absent.
    std::uint64_t Seed();
    /// A required colour.
    Color Hex(const char* name);
    /// An optional colour; nullopt when absent.
    std::optional<Color> OptionalHex(const char* name);
    /// An optional true/false; `fallback` when absent.
    bool Flag(const char* name, bool fallback);

    /// The first problem met, naming its member ("radius is missing or not a number"); empty when none.
    const std::string& Problem() const { return problem_; }

private:
    void Fail(const char* name, const char* expected);

    const nlohmann::ordered_json& json_;
    std::string problem_;
};

}  // namespace aura
