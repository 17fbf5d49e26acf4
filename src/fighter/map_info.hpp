#pragma once
// The stage descriptor every stage carries: its bounds in world units and where the two fighters
// start. It sits on the stage's root object, which is tagged "MAP"; the camera, the fighters' mover
// and the fight controller find it through `MapInfo::Find`.
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

class MapInfo : public Component {
public:
    /// The tag of the stage root object that carries this component.
    static constexpr std::string_view kTag = "MAP";

    /// The `MapInfo` of the first active object tagged "MAP", or null when no stage is loaded (callers
    /// skip their stage-bound work then). Cheap enough to call once when a fight starts; cache the
    /// answer as `Ref<MapInfo>` rather than calling it every frame.
    static MapInfo* Find(Engine& engine);

    float left = -420.0f;   ///< world x of the stage's left edge
    float right = 420.0f;   ///< world x of the stage's right edge
    float sky = 260.0f;     ///< world y of the stage's top edge
    float ground = -90.0f;  ///< world y of the stage's ground line

    /// Children of the stage root that mark where the computer (p2) and the player (p1) fighter are
    /// placed when the fight starts. Set by the stage prefab; they live as long as the stage. Test
    /// them before use: a hand-built stage may leave them none.
    Ref<GameObject> p2SpawmPoint;
    Ref<GameObject> p1SpawmPoint;

    /// World position of a spawn point, or `fallback` when that point is none.
    static Vec3 SpawnPosition(const Ref<GameObject>& point, Vec3 fallback);
};

}  // namespace aura
