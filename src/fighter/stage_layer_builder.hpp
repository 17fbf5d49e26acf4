#pragma once
// Turns one layer of a stage asset into a `StageLayer`'s art. The members of each shape are those of
// the stage format in docs/data.md; `seed` makes generated silhouettes the same on every run.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fighter/stage_layer.hpp"

namespace aura {

class MapInfo;

class StageLayerBuilder {
public:
    /// Every shape a layer may name.
    static constexpr std::string_view kShapes = "gradient, disc, ridge, skyline, dots, band, clouds, fog, beam, rock";

    /// The art of layer `json`, with vertical scatter sized to `bounds`. Nullopt, with `problem` naming
    /// the member, when the shape is unknown or a member is missing, of the wrong type or out of range.
    /// Absent optional members (`parallax` 1, `seed` 1, counts, colours and fractions of each shape)
    /// take their defaults.
    static std::optional<StageLayerArt> Build(const nlohmann::ordered_json& json, const MapInfo& bounds,
                                              std::string& problem);
};

}  // namespace aura
