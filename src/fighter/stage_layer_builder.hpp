#pragma once
// Turns one layer of a stage asset into a `StageLayer`'s art. The members of each shape are those of
// the stage format in docs/data.md; `seed` makes generated silhouettes the same on every run.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "fighter/stage_layer.hpp"

namespace aura {

class MapInfo;

class StageLayerBuilder {
public:
    /// The art of layer `json`, with vertical scatter sized to `bounds`. Nullopt, with `problem` naming
    /// the member, when the shape is unknown or a required member is missing or of the wrong type.
    /// Optional members (`parallax` 1, `seed` 1, counts 6/10/40, `ring` none) fall back to defaults.
    static std::optional<StageLayerArt> Build(const nlohmann::ordered_json& json, const MapInfo& bounds,
                                              std::string& problem);
};

}  // namespace aura
