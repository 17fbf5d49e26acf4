#pragma once
// The records PhysicsWorld takes and gives back: collider handles, registration and query results.
#include <compare>
#include <cstdint>
#include <limits>

#include "platform/math/vec.hpp"
#include "platform/physics/oriented_box.hpp"

namespace platform {

/// Bit i selects layer i.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = std::numeric_limits<LayerMask>::max();
inline constexpr int kLayerCount = 32;

/// Names one collider of one PhysicsWorld. The generation changes when the slot is reused, so a handle kept
/// after Remove is stale: the world ignores it rather than touching the collider now in its slot. Ids order by
/// slot, which is the order in which equally distant hits are reported.
struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 is never issued, so a default id names nothing

    constexpr explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const ColliderId&) const = default;
    constexpr auto operator<=>(const ColliderId&) const = default;
};

struct ColliderDesc {
    OrientedBox box;
    int layer = 0;  ///< 0..kLayerCount-1
    bool isTrigger = false;
    bool enabled = true;
    /// Not owned and never dereferenced; handed back in hits so the engine can find the component.
    void* owner = nullptr;
};

struct RaycastHit {
    ColliderId collider;
    void* owner = nullptr;
    Vec2 point;             ///< on the collider's surface (for a box that starts overlapping: see BoxCast)
    Vec2 normal;            ///< unit, out of the collider toward the caster
    float distance = 0.0f;  ///< world units travelled along the normalized direction
    float fraction = 0.0f;  ///< distance / the query's distance; 0 when that is 0 or infinite
};

}  // namespace platform
