#pragma once
// The stage prefabs: one factory per stage asset, registered as "Map/<stage_asset>" so the fight
// controller instantiates a stage by the path its table names. Each instance is a root tagged "MAP"
// carrying the stage's `MapInfo`, its two spawn-point children and a "Layers" child whose children
// are the painted parallax layers, back to front.
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

class StagePrefab {
public:
    /// Sorting order of the backmost layer; the layers of a stage count up from here, all behind the
    /// fighters and effects (which draw at 0 and above).
    static constexpr int kBackSortingOrder = -1000;

    /// Registers a factory for every stage asset directly in `assets/Map`. Call once per engine, before
    /// the first fight (the boot step that registers the other prefabs does).
    static void RegisterAll(Engine& engine);

    /// A new stage from the asset at `path` ("Map/Outerspace"). A missing or malformed asset logs one
    /// error naming it and still gives a playable stage: default bounds and spawn points over a plain
    /// dark backdrop. A malformed layer is logged with its index and member and left out.
    static GameObject* Build(Engine& engine, std::string_view path);
};

}  // namespace aura
