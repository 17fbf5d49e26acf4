/*
 * Checks the polygon geometry helpers in three groups: triangulation, the test for a simple
 * polygon, and the band drawn around an outline. The first two are table-driven suites; the
 * outline tests stand on their own. The local area and containment helpers give the triangulation
 * tests a second way to judge the returned indices, and reversed copies of the shapes run the same
 * checks with the opposite winding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/anim/polygon_geometry.hpp"

namespace platform {
namespace {

using Polygon = std::vector<Vec2>;

// Signed area: positive when a, b, c turn the same way as the x axis towards the y axis, negative
// the other way. For (0,0), (2,0), (0,2) it is 0.5 * (2 * 2) = 2.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) { return 0.5f * Cross(b - a, c - a); }

// Even-odd test: each edge crossed by a ray from p towards larger x flips the answer. Starting j
// at the last vertex brings in the closing edge.
bool Contains(const Polygon& polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // The two strict comparisons count a vertex shared by two edges once and skip horizontal
        // edges, so the division never sees b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Takes its argument by value, so the shared shape constants keep their order.
Polygon Reversed(Polygon polygon) {
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

struct TriangulationCase {
    const char* label;
    Polygon polygon;
    // Equals the vertex count minus two in each case, for example 12 - 2 = 10 for the comb.
    std::size_t expectedTriangles;
};

class AnimPolygonTriangulation : public ::testing::TestWithParam<TriangulationCase> {};

// Equal area, one winding and every centroid inside means the triangles tile the polygon without
// overlap or spill.
TEST_P(AnimPolygonTriangulation, CoversThePolygonExactly) {
    const Polygon& polygon = GetParam().polygon;
    ASSERT_TRUE(IsSimplePolygon(polygon));
    std::vector<int> triangles;
    ASSERT_TRUE(TriangulatePolygon(polygon, triangles));
    // Stops the test on a mismatch, because the loop below reads three indices at a time.
    ASSERT_EQ(triangles.size(), 3 * GetParam().expectedTriangles);

    const float area = SignedArea(polygon);
    float sum = 0.0f;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_GE(triangles[t + k], 0);
            ASSERT_LT(triangles[t + k], static_cast<int>(polygon.size()));
        }
        const Vec2 a = polygon[static_cast<std::size_t>(triangles[t])];
        const Vec2 b = polygon[static_cast<std::size_t>(triangles[t + 1])];
        const Vec2 c = polygon[static_cast<std::size_t>(triangles[t + 2])];
        const float piece = TriangleArea(a, b, c);
        // Multiplying by the whole area makes the sign check work for either winding; a flat
        // triangle gives zero and fails too.
        EXPECT_GT(piece * area, 0.0f) << "triangle " << t / 3 << " is flat or flipped";
        EXPECT_TRUE(Contains(polygon, (a + b + c) / 3.0f)) << "triangle " << t / 3 << " lies outside";
        sum += piece;
    }
    // The tolerance scales with the shape: the L has area 5, so the sum may be off by 0.0005.
    EXPECT_NEAR(sum, area, 1e-4f * std::fabs(area));
}

const Polygon kLShape{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
const Polygon kComb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// The notch at (1,2) leaves one usable diagonal, from there to (4,2); the one from (0,0) to (0,4)
// runs outside the shape.
const Polygon kArrow{{0, 0}, {4, 2}, {0, 4}, {1, 2}};

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimPolygonTriangulation,
    ::testing::Values(TriangulationCase{"Triangle", {{0, 0}, {2, 0}, {0, 2}}, 1},
                      TriangulationCase{"ConvexHexagon", {{2, 0}, {4, 1}, {4, 3}, {2, 4}, {0, 3}, {0, 1}}, 4},
                      TriangulationCase{"ConcaveL", kLShape, 4},
                      TriangulationCase{"ConcaveLClockwise", Reversed(kLShape), 4},
                      TriangulationCase{"ConcaveComb", kComb, 10},
                      TriangulationCase{"ConcaveCombClockwise", Reversed(kComb), 10},
                      TriangulationCase{"ConcaveArrow", kArrow, 2},
                      // A vertex on its neighbours' line still serves as a corner, never as a flat triangle.
                      TriangulationCase{"CollinearVertex", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 3}),
    [](const ::testing::TestParamInfo<TriangulationCase>& info) { return std::string(info.param.label); });

struct SimplicityCase {
    const char* label;
    Polygon polygon;
    bool simple;
};

class AnimPolygonSimplicity : public ::testing::TestWithParam<SimplicityCase> {};

TEST_P(AnimPolygonSimplicity, Classifies) { EXPECT_EQ(IsSimplePolygon(GetParam().polygon), GetParam().simple); }

// Each rejected shape fails in its own way. The bow tie's edges cross at (0.5, 0.5), FoldsBack
// retraces its first edge from x = 2 to x = 1, and CornerTouchesEdge puts (2,0) on the bottom edge
// without crossing it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimPolygonSimplicity,
    ::testing::Values(SimplicityCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
                      SimplicityCase{"ConcaveL", kLShape, true},
                      SimplicityCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
                      SimplicityCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
                      SimplicityCase{"RepeatedVertex", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false},
                      SimplicityCase{"NoArea", {{0, 0}, {1, 0}, {2, 0}}, false},
                      SimplicityCase{"FoldsBack", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, false},
                      SimplicityCase{"CornerTouchesEdge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, false}),
    [](const ::testing::TestParamInfo<SimplicityCase>& info) { return std::string(info.param.label); });

TEST(AnimPolygonOutline, SquareBandIsMitredAndWindingFree) {
    const Polygon square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Polygon& polygon : {square, Reversed(square)}) {
        std::vector<Vec2> outer;
        std::vector<int> band;
        BuildOutlineBand(polygon, 0.5f, outer, band);
        ASSERT_EQ(outer.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(outer[i].x, polygon[i].x * 1.5f, 1e-5f);
            EXPECT_NEAR(outer[i].y, polygon[i].y * 1.5f, 1e-5f);
        }
        // Four edges, each a quad of two triangles, give 4 * 2 * 3 indices.
        ASSERT_EQ(band.size(), 24u);
        std::vector<Vec2> points = polygon;
        // Band indices count through the polygon first and the outer ring after it, so here index
        // 4 means outer[0].
        points.insert(points.end(), outer.begin(), outer.end());
        float area = 0.0f;
        for (std::size_t t = 0; t < band.size(); t += 3) {
            area += std::fabs(TriangleArea(points[static_cast<std::size_t>(band[t])],
                                           points[static_cast<std::size_t>(band[t + 1])],
                                           points[static_cast<std::size_t>(band[t + 2])]));
        }
        EXPECT_NEAR(area, 3.0f * 3.0f - 2.0f * 2.0f, 1e-4f) << "the band covers the ring and nothing inside";
    }
}

TEST(AnimPolygonOutline, SharpTipMitreIsCapped) {
    const Polygon needle{{0, 0}, {10, 0.2f}, {0, 0.4f}};
    std::vector<Vec2> outer;
    std::vector<int> band;
    BuildOutlineBand(needle, 0.1f, outer, band);
    // Without a cap the mitre would reach about 0.1 / sin(0.02), or 5 units, past this tip. The
    // limit is three times the width, 0.3, plus a little for rounding.
    EXPECT_LE(Distance(outer[1], needle[1]), 3.0f * 0.1f + 1e-5f);
    EXPECT_GT(outer[1].x, needle[1].x) << "the tip is still pushed outward";
}

}  // namespace
}  // namespace platform
