#pragma once
// The engine's 2D query world: boxes registered by colliders, asked for ray casts, box casts and overlaps
// against layer masks. There is no simulation: a box is where its last SetBox put it, and queries see a change at
// once. Queries are exact (no skin around the boxes) and repeat bit for bit for the same calls.
//
// Every query obeys the rules of box_queries.hpp: boxes are closed for rays and casts (grazing hits), overlap
// means reaching into a box (touching is not overlapping), a ray starting inside a box does not hit it, a box
// cast starting inside one reports it at distance 0. Directions of any length are normalized; a zero direction
// on a ray finds nothing. Disabled colliders are never reported; triggers are reported unless
// SetQueriesHitTriggers(false). Results with more than one hit come sorted by distance, equal distances by
// collider id.
//
// Not thread-safe; the engine calls it from the game thread. Queries run no callbacks, so a caller may change
// colliders between any two calls.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics/box_frame.hpp"
#include "platform/physics/physics_types.hpp"

namespace platform {

class PhysicsWorld {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// Registers a collider and returns its id. A layer outside 0..31 is logged and replaced by layer 0; a box
    /// with a non-finite number is logged and the collider is never hit until SetBox gives it a finite one.
    ColliderId Add(const ColliderDesc& desc);
    /// The id goes stale and its slot may be reused by a later Add. False for a stale or unknown id.
    bool Remove(ColliderId id);
    /// The setters change a live collider and return true; for a stale id they change nothing and return false.
    /// SetBox with a non-finite number logs, keeps the collider but makes it unhittable until the next SetBox.
    bool SetBox(ColliderId id, const OrientedBox& box);
    /// A layer outside 0..31 is logged and refused (false), leaving the layer as it was.
    bool SetLayer(ColliderId id, int layer);
    bool SetEnabled(ColliderId id, bool enabled);
    bool SetTrigger(ColliderId id, bool isTrigger);

    bool IsValid(ColliderId id) const;
    /// Live colliders, enabled or not.
    std::size_t Count() const { return live_; }
    /// Whether queries report trigger colliders; true by default.
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }

    /// The closest collider the ray enters within `maxDistance`.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited,
                                      LayerMask mask = kAllLayers) const;
    /// Every collider the ray enters within `maxDistance`, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = kUnlimited,
                                       LayerMask mask = kAllLayers) const;

    /// Sweeps a box of full `size` (signs ignored) turned by `angleDegrees` from `center` along `direction` for
    /// `distance` and returns the first collider it touches. A collider the box already overlaps is hit at
    /// distance 0, at the centroid of the shared area, with the least-penetration normal. A zero `distance` or
    /// zero `direction` makes this an overlap test.
    std::optional<RaycastHit> BoxCast(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                                      LayerMask mask = kAllLayers) const;
    /// Every collider the swept box touches, nearest first; those overlapping at the start come first at 0.
    std::vector<RaycastHit> BoxCastAll(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                                       LayerMask mask = kAllLayers) const;
    /// Every collider the box reaches into, in collider id order (a BoxCastAll that does not move). A zero size
    /// asks which colliders hold the point `center` strictly inside.
    std::vector<RaycastHit> OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                       LayerMask mask = kAllLayers) const;

private:
    struct Slot {
        BoxFrame frame;
        Rect bounds;
        void* owner = nullptr;
        std::uint32_t generation = 1;
        int layer = 0;
        bool isTrigger = false;
        bool enabled = true;
        bool live = false;
        bool finite = true;
    };
    struct Query;

    static Query RayQuery(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask);
    static Query BoxQuery(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction, float distance,
                          LayerMask mask);
    Slot* Find(ColliderId id);
    const Slot* Find(ColliderId id) const;
    static void Place(Slot& slot, const OrientedBox& box);
    bool Reportable(const Slot& slot, LayerMask mask) const;
    std::optional<RaycastHit> HitOf(const Query& query, std::size_t index) const;
    std::optional<RaycastHit> Closest(const Query& query) const;
    std::vector<RaycastHit> All(const Query& query) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
    bool queriesHitTriggers_ = true;
};

}  // namespace platform
