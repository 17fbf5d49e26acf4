/*
 * Keeps colliders in an array of reusable slots and answers ray, box-cast and overlap queries by
 * walking that array. Registration fills a slot and caches its frame and bounds; removal changes
 * the slot's generation, so ids handed out earlier no longer resolve. Each query is first packed
 * into a Query, then run either for the nearest hit or for a sorted list. Both routes share one
 * per-slot step: state and layer filter, then bounds, then the exact test.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/box_queries.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

// The broad phase only drops candidates, so it is widened past any rounding in the rotated bounds; the exact
// test decides.
constexpr float kBoundsMargin = 1e-3f;

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

bool IsFinite(const OrientedBox& box) {
    return std::isfinite(box.center.x) && std::isfinite(box.center.y) && std::isfinite(box.halfExtents.x) &&
           std::isfinite(box.halfExtents.y) && std::isfinite(box.angleDegrees);
}

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Inclusive comparisons matter here: an axis-aligned ray has bounds of zero width or height and
// must still touch the boxes it crosses.
bool Touch(const Rect& a, const Rect& b) {
    return a.x - kBoundsMargin <= b.x + b.w && b.x - kBoundsMargin <= a.x + a.w && a.y - kBoundsMargin <= b.y + b.h &&
           b.y - kBoundsMargin <= a.y + a.h;
}

// A hit at 3 of 12 units gives 0.25. The guard avoids 0/0 for overlap queries and inf/inf for
// unbounded ones.
float FractionOf(float distance, float queryDistance) {
    return queryDistance > 0.0f && std::isfinite(queryDistance) ? distance / queryDistance : 0.0f;
}

}  // namespace

// One request in the form HitOf consumes. The direction stays as the caller gave it, because the
// exact tests normalize it themselves.
struct PhysicsWorld::Query {
    bool isRay = true;
    Vec2 origin;     ///< rays only
    BoxFrame probe;  ///< box casts only
    Vec2 direction;
    float distance = 0.0f;
    LayerMask mask = 0;
    std::optional<Rect> sweptBounds;  ///< what the whole query can reach, when that is finite
};

ColliderId PhysicsWorld::Add(const ColliderDesc& desc) {
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first, so id order is slot order and not the order in
        // which colliders were added.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.owner = desc.owner;
    slot.isTrigger = desc.isTrigger;
    slot.enabled = desc.enabled;
    slot.live = true;
    // A reused slot still holds its previous collider's layer, so it is reset before the new one
    // is checked.
    slot.layer = 0;
    if (ValidLayer(desc.layer)) {
        slot.layer = desc.layer;
    } else {
        Log::Error("PhysicsWorld::Add: layer " + std::to_string(desc.layer) + " is outside 0..31; using layer 0");
    }
    Place(slot, desc.box);
    ++live_;
    return {index, slot.generation};
}

bool PhysicsWorld::Remove(ColliderId id) {
    Slot* slot = Find(id);
    // Refusing a stale id also keeps a second Remove from putting the same index on the free list
    // twice, which would hand one slot to two colliders.
    if (!slot) return false;
    slot->live = false;
    slot->owner = nullptr;
    // Generation 0 is the "no collider" id, so a wrap skips it.
    if (++slot->generation == 0) slot->generation = 1;
    freeSlots_.push_back(id.index);
    --live_;
    return true;
}

bool PhysicsWorld::SetBox(ColliderId id, const OrientedBox& box) {
    Slot* slot = Find(id);
    if (!slot) return false;
    // The result tells only whether the id was valid: a non-finite box still returns true, and
    // Place takes the collider out of queries.
    Place(*slot, box);
    return true;
}

bool PhysicsWorld::SetLayer(ColliderId id, int layer) {
    Slot* slot = Find(id);
    if (!slot) return false;
    if (!ValidLayer(layer)) {
        Log::Error("PhysicsWorld::SetLayer: layer " + std::to_string(layer) + " is outside 0..31; layer kept");
        // False covers a bad layer as well as a stale id, but only the bad layer is logged.
        return false;
    }
    slot->layer = layer;
    return true;
}

bool PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    Slot* slot = Find(id);
    if (!slot) return false;
    slot->enabled = enabled;
    return true;
}

bool PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
    Slot* slot = Find(id);
    if (!slot) return false;
    slot->isTrigger = isTrigger;
    return true;
}

bool PhysicsWorld::IsValid(ColliderId id) const { return Find(id) != nullptr; }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                LayerMask mask) const {
    return Closest(RayQuery(origin, direction, maxDistance, mask));
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                                 LayerMask mask) const {
    return All(RayQuery(origin, direction, maxDistance, mask));
}

PhysicsWorld::Query PhysicsWorld::RayQuery(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask) {
    Query query;
    query.origin = origin;
    query.direction = direction;
    query.distance = maxDistance;
    query.mask = mask;
    const Vec2 dir = direction.Normalized();
    // Without these checks an infinite distance times a zero direction component would put NaN
    // into the rectangle. When they fail the bounds stay empty and RaycastBox alone decides.
    if (dir != Vec2{} && maxDistance >= 0.0f && std::isfinite(maxDistance)) {
        const Vec2 end = origin + dir * maxDistance;
        query.sweptBounds = Union(Rect{origin.x, origin.y, 0.0f, 0.0f}, Rect{end.x, end.y, 0.0f, 0.0f});
    }
    return query;
}

PhysicsWorld::Query PhysicsWorld::BoxQuery(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction,
                                           float distance, LayerMask mask) {
    Query query;
    query.isRay = false;
    query.direction = direction;
    query.distance = distance;
    query.mask = mask;
    query.probe = BoxFrame(OrientedBox{center, size * 0.5f, angleDegrees});
    const Rect start = query.probe.Bounds();
    const Vec2 dir = direction.Normalized();
    // The same condition under which CastBox asks only about overlap, so the starting bounds are
    // all the query can reach. An infinite distance matches neither branch and leaves the bounds
    // empty.
    if (dir == Vec2{} || !(distance > 0.0f)) {
        query.sweptBounds = start;
    } else if (std::isfinite(distance)) {
        const Vec2 travel = dir * distance;
        // The probe slides without turning, so its start and end bounds together enclose the whole
        // sweep. A 2 by 2 box at the origin moved 5 along x gives x = -1, y = -1, w = 7, h = 2.
        query.sweptBounds = Union(start, Rect{start.x + travel.x, start.y + travel.y, start.w, start.h});
    }
    return query;
}

std::optional<RaycastHit> PhysicsWorld::BoxCast(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction,
                                                float distance, LayerMask mask) const {
    return Closest(BoxQuery(center, size, angleDegrees, direction, distance, mask));
}

std::vector<RaycastHit> PhysicsWorld::BoxCastAll(Vec2 center, Vec2 size, float angleDegrees, Vec2 direction,
                                                 float distance, LayerMask mask) const {
    return All(BoxQuery(center, size, angleDegrees, direction, distance, mask));
}

std::vector<RaycastHit> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) const {
    // With no direction and no distance, CastBox reports only real overlaps. Every hit then has
    // distance 0, so the list comes out in id order.
    return All(BoxQuery(center, size, angleDegrees, Vec2{}, 0.0f, mask));
}

PhysicsWorld::Slot* PhysicsWorld::Find(ColliderId id) {
    // Casting const away is sound because this overload runs only on a non-const world.
    return const_cast<Slot*>(static_cast<const PhysicsWorld*>(this)->Find(id));
}

const PhysicsWorld::Slot* PhysicsWorld::Find(ColliderId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    // The generation alone is not enough: a freed slot already carries the number its next
    // collider will be given.
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

void PhysicsWorld::Place(Slot& slot, const OrientedBox& box) {
    // On a bad box the old frame and bounds stay in place but go unused, since Reportable checks
    // this flag. The next finite box sets it again.
    slot.finite = IsFinite(box);
    if (!slot.finite) {
        Log::Error("PhysicsWorld: a collider box has a non-finite value; it is not hit until it gets a finite box");
        return;
    }
    slot.frame = BoxFrame(box);
    slot.bounds = slot.frame.Bounds();
}

bool PhysicsWorld::Reportable(const Slot& slot, LayerMask mask) const {
    // Add and SetLayer keep the layer within 0..31, so the shift is always defined. With mask 4,
    // layer 2 gives 4 >> 2 = 1 and passes, while layer 1 gives 2, whose low bit is 0.
    return slot.live && slot.enabled && slot.finite && (mask >> slot.layer & 1u) != 0 &&
           (queriesHitTriggers_ || !slot.isTrigger);
}

std::optional<RaycastHit> PhysicsWorld::HitOf(const Query& query, std::size_t index) const {
    const Slot& slot = slots_[index];
    if (!Reportable(slot, query.mask)) return std::nullopt;
    // A query without swept bounds skips this rejection and goes to the exact test for each
    // reportable slot.
    if (query.sweptBounds && !Touch(*query.sweptBounds, slot.bounds)) return std::nullopt;
    const std::optional<ShapeHit> hit = query.isRay
                                            ? RaycastBox(query.origin, query.direction, query.distance, slot.frame)
                                            : CastBox(query.probe, query.direction, query.distance, slot.frame);
    if (!hit) return std::nullopt;
    return RaycastHit{.collider = {static_cast<std::uint32_t>(index), slot.generation},
                      .owner = slot.owner,
                      .point = hit->point,
                      .normal = hit->normal,
                      .distance = hit->distance,
                      .fraction = FractionOf(hit->distance, query.distance)};
}

std::optional<RaycastHit> PhysicsWorld::Closest(const Query& query) const {
    std::optional<RaycastHit> best;
    // Slots are visited in id order and only a strictly nearer hit replaces the best, so ties keep the lower id.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        std::optional<RaycastHit> hit = HitOf(query, i);
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::vector<RaycastHit> PhysicsWorld::All(const Query& query) const {
    std::vector<RaycastHit> hits;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (std::optional<RaycastHit> hit = HitOf(query, i)) hits.push_back(*hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // std::sort does not keep the order of equal elements, so ties need the id comparison to
        // come out the same every time.
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
    return hits;
}

}  // namespace platform
