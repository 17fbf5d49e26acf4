/*
 * Finds the stage descriptor by tag and reads spawn markers, giving null or the caller's fallback
 * when there is none.
 */
#include "fighter/map_info.hpp"

namespace aura {

MapInfo* MapInfo::Find(Engine& engine) {
    GameObject* stage = engine.FindWithTag(kTag);
    return stage ? stage->GetComponent<MapInfo>() : nullptr;
}

Vec3 MapInfo::SpawnPosition(const Ref<GameObject>& point, Vec3 fallback) {
    const GameObject* marker = point.Get();
    return marker ? marker->transform().Position() : fallback;
}

}  // namespace aura
