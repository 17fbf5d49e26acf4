/*
 * Checks, triangulates and outlines polygons using one orientation test as the common building
 * block. Either winding is accepted: the sign of the area is taken first and multiplied into later
 * tests. Triangulation and the outline band expect a polygon that IsSimplePolygon accepts, so
 * callers check first. Results are index lists into the caller's vertices, which are not
 * reordered.
 */
#include "platform/anim/polygon_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace platform {
namespace {

// Doubles keep the orientation tests exact enough for rig-sized coordinates.
double Orient(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of triangle abc, positive when c lies left of the line from a to b:
    // (0,0), (1,0), (0,1) gives 1.
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Only a bounding-box test, so it answers correctly just for a point already known to lie on the
// line through a and b.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Touching counts: a rig polygon whose edges meet anywhere but a shared corner is an authoring error.
bool SegmentsTouch(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    const double o1 = Orient(p1, p2, q1);
    const double o2 = Orient(p1, p2, q2);
    const double o3 = Orient(q1, q2, p1);
    const double o4 = Orient(q1, q2, p2);
    // A proper crossing has each segment's ends strictly on opposite sides of the other. A zero
    // means an end lies on the other's line, which the next statement settles.
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) return true;
    return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, p2, q2)) ||
           (o3 == 0 && OnSegment(q1, q2, p1)) || (o4 == 0 && OnSegment(q1, q2, p2));
}

bool InsideOrOnTriangle(double sign, Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    return sign * Orient(a, b, p) >= 0 && sign * Orient(b, c, p) >= 0 && sign * Orient(c, a, p) >= 0;
}

Vec2 OutwardNormal(double sign, Vec2 from, Vec2 to) {
    const Vec2 e = to - from;
    // Turning an edge a quarter to the right points out of a counter-clockwise polygon: edge (1,0)
    // gives (0,-1). Clockwise ones need the opposite.
    const Vec2 right{e.y, -e.x};
    return (sign > 0 ? right : -right).Normalized();
}

constexpr double kMinArea = 1e-8;
constexpr float kMitreCap = 3.0f;

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
    double twice = 0.0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(twice * 0.5);
}

bool IsSimplePolygon(std::span<const Vec2> polygon) {
    const std::size_t n = polygon.size();
    // The area test also rejects collinear points, and a figure whose two lobes cancel out.
    if (n < 3 || std::fabs(SignedArea(polygon)) <= kMinArea) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (polygon[i] == polygon[(i + 1) % n]) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            const Vec2 c = polygon[j];
            const Vec2 d = polygon[(j + 1) % n];
            const bool nextTo = j == i + 1;
            const bool wrapsTo = i == 0 && j == n - 1;
            if (nextTo || wrapsTo) {
                // Neighbours share a corner; they only fail by folding back over each other.
                const Vec2 shared = nextTo ? b : a;
                const Vec2 u = (nextTo ? a : b) - shared;
                const Vec2 v = (nextTo ? d : c) - shared;
                // A zero cross product with a positive dot product means both edges leave the
                // corner in the same direction. A straight corner has a negative dot product and
                // passes.
                if (Orient({}, u, v) == 0 && Dot(u, v) > 0) return false;
                continue;
            }
            if (SegmentsTouch(a, b, c, d)) return false;
        }
    }
    return true;
}

bool TriangulatePolygon(std::span<const Vec2> polygon, std::vector<int>& triangles) {
    triangles.clear();
    if (polygon.size() < 3) return false;
    const double sign = SignedArea(polygon) >= 0 ? 1.0 : -1.0;
    std::vector<int> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    triangles.reserve(3 * (polygon.size() - 2));

    // Each turn either removes one vertex or gives up, so the loop ends. Clipping an ear takes off
    // a triangle whose tip is convex and which holds no other remaining vertex.
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        bool clipped = false;
        for (std::size_t k = 0; k < m && !clipped; ++k) {
            const int prev = ring[(k + m - 1) % m];
            const int cur = ring[k];
            const int next = ring[(k + 1) % m];
            const Vec2 a = polygon[prev];
            const Vec2 b = polygon[cur];
            const Vec2 c = polygon[next];
            // Reflex and flat corners cannot be ears.
            if (sign * Orient(a, b, c) <= 0) continue;
            bool empty = true;
            for (const int other : ring) {
                if (other == prev || other == cur || other == next) continue;
                // A vertex on the triangle's edge blocks it too, so a clip can't leave the
                // remaining ring touching itself.
                if (InsideOrOnTriangle(sign, a, b, c, polygon[other])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {prev, cur, next});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (clipped) continue;
        // A vertex lying on the line of its neighbours adds no area but can block every ear.
        std::size_t flatAt = m;
        for (std::size_t k = 0; k < m; ++k) {
            if (Orient(polygon[ring[(k + m - 1) % m]], polygon[ring[k]], polygon[ring[(k + 1) % m]]) == 0) {
                flatAt = k;
                break;
            }
        }
        if (flatAt == m) {
            triangles.clear();
            return false;
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(flatAt));
    }
    // Three remaining vertices may lie on one line; the flat triangle is left out and the result
    // still counts as success.
    if (sign * Orient(polygon[ring[0]], polygon[ring[1]], polygon[ring[2]]) > 0) {
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    }
    return true;
}

void BuildOutlineBand(std::span<const Vec2> polygon, float width, std::vector<Vec2>& outer,
                      std::vector<int>& triangles) {
    const std::size_t n = polygon.size();
    const double sign = SignedArea(polygon) >= 0 ? 1.0 : -1.0;
    outer.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = polygon[(i + n - 1) % n];
        const Vec2 cur = polygon[i];
        const Vec2 next = polygon[(i + 1) % n];
        const Vec2 nIn = OutwardNormal(sign, prev, cur);
        const Vec2 nOut = OutwardNormal(sign, cur, next);
        Vec2 mitre = (nIn + nOut).Normalized();
        // Where the two normals cancel and leave no direction, the outgoing edge's normal is used.
        if (mitre.SqrLength() == 0.0f) mitre = nOut;
        // Moving width / cosHalf along the mitre puts the corner `width` away from both edges: at
        // a square corner cosHalf is 0.707, so width 2 moves it 2.83. The lower limit of 1/3 caps
        // the move at three widths.
        const float cosHalf = std::max(Dot(mitre, nOut), 1.0f / kMitreCap);
        outer[i] = cur + mitre * (width / cosHalf);
    }
    triangles.clear();
    triangles.reserve(6 * n);
    const int count = static_cast<int>(n);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        // Two triangles fill the strip along edge i to j. For n = 4 the last edge gives 3, 0, 4
        // and 3, 4, 7. They wind opposite to the polygon itself.
        triangles.insert(triangles.end(), {i, j, count + j, i, count + j, count + i});
    }
}

}  // namespace platform
