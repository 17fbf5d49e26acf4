/*
 * Builds convex outlines for rounded rectangles and cuts them down by half-planes.
 * RoundedRectOutline makes the points, with CornerSegments offering a segment count to suit the
 * radius. ClipToWedge is two ClipToHalfPlane passes in a row, each returning a new polygon, so an
 * empty result simply passes through.
 */
#include "platform/ui/shape_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

bool SamePoint(Vec2 a, Vec2 b) { return (a - b).SqrLength() < 1e-8f; }

// Compares only with the last point added; ClipToHalfPlane checks the closing pair itself.
void PushDistinct(std::vector<Vec2>& out, Vec2 p) {
    if (out.empty() || !SamePoint(out.back(), p)) out.push_back(p);
}

}  // namespace

int CornerSegments(float radius) {
    if (radius <= 0.0f) return 0;
    // One segment per 3 pixels of radius: 24 gives 8, 5 gives 2 raised to 3, and 100 is held at
    // 16.
    return std::clamp(static_cast<int>(std::ceil(radius / 3.0f)), 3, 16);
}

std::vector<Vec2> RoundedRectOutline(const Rect& rect, float radius, int segments) {
    if (segments <= 0) {
        return {{rect.x, rect.y}, {rect.x + rect.w, rect.y}, {rect.x + rect.w, rect.y + rect.h}, {rect.x, rect.y + rect.h}};
    }
    // The rectangle must not have a negative size, because std::clamp needs its upper bound to be
    // at least the lower.
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    // Corner centres and the angle each arc starts at, counter-clockwise from the bottom-left.
    const Vec2 centres[4] = {{rect.x + r, rect.y + r},
                             {rect.x + rect.w - r, rect.y + r},
                             {rect.x + rect.w - r, rect.y + rect.h - r},
                             {rect.x + r, rect.y + rect.h - r}};
    const float startDegrees[4] = {180.0f, 270.0f, 0.0f, 90.0f};
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(segments + 1) * 4);
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of the arc are included, so 3 segments give 180, 210, 240 and 270 degrees for
        // the first corner. The straight sides arise between one arc's end and the next one's
        // start.
        for (int i = 0; i <= segments; ++i) {
            const float a = (startDegrees[corner] + 90.0f * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
    return out;
}

std::vector<Vec2> ClipToHalfPlane(std::span<const Vec2> polygon, Vec2 origin, Vec2 normal) {
    std::vector<Vec2> out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        const float da = Dot(a - origin, normal);
        const float db = Dot(b - origin, normal);
        if (da >= 0.0f) PushDistinct(out, a);
        // The signs differ here, so da - db is never zero. With da 3 and db -1 the cut lies 0.75
        // of the way from a to b; the normal's length cancels out.
        if ((da >= 0.0f) != (db >= 0.0f)) PushDistinct(out, a + (b - a) * (da / (da - db)));
    }
    if (out.size() > 1 && SamePoint(out.front(), out.back())) out.pop_back();
    // Fewer than three points enclose no area, so callers get an empty polygon rather than a
    // sliver.
    if (out.size() < 3) out.clear();
    return out;
}

std::vector<Vec2> ClipToWedge(std::span<const Vec2> polygon, Vec2 centre, float fromDegrees, float toDegrees) {
    const Vec2 from = Rotate({1.0f, 0.0f}, fromDegrees);
    const Vec2 to = Rotate({1.0f, 0.0f}, toDegrees);
    // Left of the start ray, right of the end ray.
    const std::vector<Vec2> half = ClipToHalfPlane(polygon, centre, {-from.y, from.x});
    // For 0 to 90 degrees the normals are (0, 1) and (1, 0), which keep the upper right quarter.
    return ClipToHalfPlane(half, centre, {to.y, -to.x});
}

Rect Inflate(const Rect& rect, float amount) {
    const float w = std::max(0.0f, rect.w + amount * 2.0f);
    const float h = std::max(0.0f, rect.h + amount * 2.0f);
    // Placed from the clamped size, so the centre stays put: shrinking a width of 10 by 8 leaves
    // width 0 at x + 5.
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

}  // namespace platform
