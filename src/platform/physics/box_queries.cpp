#include "platform/physics/box_queries.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform {
namespace {

// Faces closer to parallel than this (about 0.0006°) are treated as flat against each other, so a contact
// between them is a segment rather than a corner picked by rounding.
constexpr float kParallelEpsilon = 1e-5f;

// The set of centres at which the caster touches the target is an intersection of slabs, one per separating
// axis: |axis·(centre - target centre)| <= reach. A ray is a caster of size zero with the target's two axes; a
// box caster adds its own two (the faces of the Minkowski sum of two rectangles lie on those four axes).
struct Slab {
    Vec2 axis;
    float offset = 0.0f;  ///< axis·(caster centre - target centre) at the start
    float reach = 0.0f;
};

struct SlabSet {
    std::array<Slab, 4> slabs{};
    std::size_t count = 0;

    void Add(Vec2 axis, Vec2 startOffset, float reach) { slabs[count++] = {axis, Dot(axis, startOffset), reach}; }
    const Slab* begin() const { return slabs.data(); }
    const Slab* end() const { return slabs.data() + count; }
};

struct Entry {
    float time = 0.0f;  ///< negative when the line entered before the caster's start
    Vec2 normal;
};

// Where the caster's line first touches the closed slab intersection, or nothing when it never does.
std::optional<Entry> EnterSlabs(const SlabSet& set, Vec2 dir) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vec2 normal;
    for (const Slab& slab : set) {
        const float speed = Dot(slab.axis, dir);
        if (speed == 0.0f) {
            if (std::fabs(slab.offset) > slab.reach) return std::nullopt;
            continue;
        }
        const bool forward = speed > 0.0f;
        const float nearTime = ((forward ? -slab.reach : slab.reach) - slab.offset) / speed;
        const float farTime = ((forward ? slab.reach : -slab.reach) - slab.offset) / speed;
        const Vec2 faceNormal = forward ? -slab.axis : slab.axis;
        if (nearTime > enter) {
            enter = nearTime;
            normal = faceNormal;
        } else if (nearTime == enter) {
            // Two faces met at once: a corner, or the same face seen from both boxes.
            normal += faceNormal;
        }
        exit = std::min(exit, farTime);
    }
    if (enter > exit) return std::nullopt;
    return Entry{enter, normal.Normalized()};
}

SlabSet PairSlabs(const BoxFrame& caster, const BoxFrame& target) {
    const Vec2 offset = caster.center - target.center;
    SlabSet set;
    set.Add(target.axisX, offset, target.halfExtents.x + caster.Reach(target.axisX));
    set.Add(target.axisY, offset, target.halfExtents.y + caster.Reach(target.axisY));
    set.Add(caster.axisX, offset, caster.halfExtents.x + target.Reach(caster.axisX));
    set.Add(caster.axisY, offset, caster.halfExtents.y + target.Reach(caster.axisY));
    return set;
}

bool StrictlyInside(const SlabSet& set) {
    return std::all_of(set.begin(), set.end(), [](const Slab& s) { return std::fabs(s.offset) < s.reach; });
}

// The part of a box that lies furthest along `normal`: a corner, or a whole face when the face is flat to it.
// Described by its height along `normal` and its span along `tangent`.
struct Feature {
    float height = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
};

Feature SupportFeature(const BoxFrame& box, Vec2 normal, Vec2 tangent) {
    Vec2 base = box.center;
    float spread = 0.0f;
    const std::array<Vec2, 2> axes{box.axisX, box.axisY};
    const std::array<float, 2> halves{box.halfExtents.x, box.halfExtents.y};
    for (std::size_t i = 0; i < 2; ++i) {
        const float facing = Dot(normal, axes[i]);
        if (std::fabs(facing) > kParallelEpsilon) {
            base += axes[i] * (facing > 0.0f ? halves[i] : -halves[i]);
        } else {
            spread += halves[i] * std::fabs(Dot(tangent, axes[i]));
        }
    }
    const float along = Dot(tangent, base);
    return {Dot(normal, base), along - spread, along + spread};
}

Vec2 ContactPoint(const BoxFrame& target, const BoxFrame& casterAtContact, Vec2 normal) {
    const Vec2 tangent{-normal.y, normal.x};
    const Feature onTarget = SupportFeature(target, normal, tangent);
    const Feature onCaster = SupportFeature(casterAtContact, -normal, tangent);
    const float low = std::max(onTarget.low, onCaster.low);
    const float high = std::min(onTarget.high, onCaster.high);
    // Rounding can leave a sliver between two corners that touch; stay on the target nearest the caster.
    const float along = low <= high ? 0.5f * (low + high)
                                    : Clamp(0.5f * (onCaster.low + onCaster.high), onTarget.low, onTarget.high);
    return normal * onTarget.height + tangent * along;
}

// A quad clipped by four half-planes has at most eight corners; the spare room absorbs rounding on
// near-degenerate clips.
struct Polygon {
    std::array<Vec2, 16> points{};
    std::size_t count = 0;

    void Push(Vec2 p) {
        if (count < points.size()) points[count++] = p;
    }
};

// Keeps the part of `poly` where Dot(normal, p) <= limit.
Polygon ClipBelow(const Polygon& poly, Vec2 normal, float limit) {
    Polygon out;
    for (std::size_t i = 0; i < poly.count; ++i) {
        const Vec2 a = poly.points[i];
        const Vec2 b = poly.points[(i + 1) % poly.count];
        const float da = Dot(normal, a) - limit;
        const float db = Dot(normal, b) - limit;
        if (da <= 0.0f) out.Push(a);
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.Push(a + (b - a) * (da / (da - db)));
    }
    return out;
}

Vec2 OverlapCentroid(const BoxFrame& caster, const BoxFrame& target) {
    Polygon poly;
    for (Vec2 corner : caster.Corners()) poly.Push(corner);
    const std::array<Vec2, 2> axes{target.axisX, target.axisY};
    const std::array<float, 2> halves{target.halfExtents.x, target.halfExtents.y};
    for (std::size_t i = 0; i < 2; ++i) {
        const float middle = Dot(axes[i], target.center);
        poly = ClipBelow(poly, axes[i], middle + halves[i]);
        poly = ClipBelow(poly, -axes[i], -(middle - halves[i]));
    }
    if (poly.count == 0) return caster.center;
    // Measured from the first corner so that far-from-origin boxes keep their precision.
    const Vec2 origin = poly.points[0];
    float twiceArea = 0.0f;
    Vec2 weighted;
    Vec2 sum;
    for (std::size_t i = 0; i < poly.count; ++i) {
        const Vec2 a = poly.points[i] - origin;
        const Vec2 b = poly.points[(i + 1) % poly.count] - origin;
        const float cross = Cross(a, b);
        twiceArea += cross;
        weighted += (a + b) * cross;
        sum += a;
    }
    if (std::fabs(twiceArea) <= std::numeric_limits<float>::epsilon()) {
        return origin + sum / static_cast<float>(poly.count);
    }
    return origin + weighted / (3.0f * twiceArea);
}

Vec2 LeastPenetrationNormal(const SlabSet& set, Vec2 dir) {
    const Slab* best = set.begin();
    for (const Slab& slab : set) {
        if (slab.reach - std::fabs(slab.offset) < best->reach - std::fabs(best->offset)) best = &slab;
    }
    if (best->offset > 0.0f) return best->axis;
    if (best->offset < 0.0f) return -best->axis;
    return Dot(best->axis, dir) > 0.0f ? -best->axis : best->axis;
}

}  // namespace

std::optional<ShapeHit> RaycastBox(Vec2 origin, Vec2 direction, float maxDistance, const BoxFrame& target) {
    const Vec2 dir = direction.Normalized();
    if (dir == Vec2{}) return std::nullopt;
    const Vec2 offset = origin - target.center;
    SlabSet set;
    set.Add(target.axisX, offset, target.halfExtents.x);
    set.Add(target.axisY, offset, target.halfExtents.y);
    const std::optional<Entry> entry = EnterSlabs(set, dir);
    // Written so that a NaN distance misses rather than hits.
    if (!entry || entry->time < 0.0f || !(entry->time <= maxDistance)) return std::nullopt;
    return ShapeHit{origin + dir * entry->time, entry->normal, entry->time};
}

bool BoxesOverlap(const BoxFrame& a, const BoxFrame& b) { return StrictlyInside(PairSlabs(a, b)); }

std::optional<ShapeHit> CastBox(const BoxFrame& probe, Vec2 direction, float distance, const BoxFrame& target) {
    const Vec2 dir = direction.Normalized();
    const SlabSet set = PairSlabs(probe, target);
    if (StrictlyInside(set)) return ShapeHit{OverlapCentroid(probe, target), LeastPenetrationNormal(set, dir), 0.0f};
    if (dir == Vec2{} || !(distance > 0.0f)) return std::nullopt;
    const std::optional<Entry> entry = EnterSlabs(set, dir);
    if (!entry || entry->time < 0.0f || !(entry->time <= distance)) return std::nullopt;
    BoxFrame atContact = probe;
    atContact.center = probe.center + dir * entry->time;
    return ShapeHit{ContactPoint(target, atContact, entry->normal), entry->normal, entry->time};
}

}  // namespace platform
