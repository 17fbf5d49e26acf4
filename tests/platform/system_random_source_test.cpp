/*
 * Checks RandomSource through exact values for known seeds, hard bounds on single draws, and the
 * spread of many draws. Each test seeds its own generators, so the tests do not depend on their
 * order. The number of raw values a call consumes is part of the behaviour: changing it shifts all
 * later results for a seed, even if each result stays within its bounds.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/system/random_source.hpp"

namespace platform {
namespace {

// Replays and saved fights depend on this exact sequence; the values come from an independent
// implementation of splitmix64 seeding and xoshiro256**.
TEST(SystemRandomSourceTest, SequenceMatchesTheReferenceGenerator) {
    const struct {
        std::uint64_t seed;
        std::array<std::uint64_t, 4> first;
    } cases[] = {
        {0, {0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull, 0x1a5f849d4933e6e0ull, 0x6aa594f1262d2d2cull}},
        {12345, {0xbe6a36374160d49bull, 0x214aaa0637a688c6ull, 0xf69d16de9954d388ull, 0x0c60048c4e96e033ull}},
    };
    for (const auto& c : cases) {
        RandomSource random(c.seed);
        for (std::uint64_t expected : c.first) EXPECT_EQ(random.NextUInt64(), expected) << "seed " << c.seed;
    }
    // Also fixes how raw values are mapped to an integer range; another mapping would fail here
    // even with an unchanged raw sequence.
    RandomSource random(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(random.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{8, 37, 68, 92, 99, 76, 71, 85}));
}

TEST(SystemRandomSourceTest, SameSeedSameResultsAcrossEveryCall) {
    RandomSource a(7);
    RandomSource b(7);
    // Both generators make the same calls in the same order. Mixing the kinds of call shows that
    // each consumes the same amount from both, since any difference would upset the calls after
    // it.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Range(-50, 50), b.Range(-50, 50));
        ASSERT_EQ(a.Range(-2.0f, 3.0f), b.Range(-2.0f, 3.0f));
        ASSERT_EQ(a.Value(), b.Value());
        ASSERT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
        ASSERT_EQ(a.InsideUnitCircle(), b.InsideUnitCircle());
    }
    // Reseeding restarts the sequence; a neighbouring seed gives another one.
    a.Seed(7);
    RandomSource fresh(7);
    RandomSource neighbour(8);
    // Counts equal values at equal positions. For unrelated 64-bit sequences the chance of even
    // one in 100 draws is about 100 / 2^64.
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t value = a.NextUInt64();
        EXPECT_EQ(value, fresh.NextUInt64());
        same += value == neighbour.NextUInt64() ? 1 : 0;
    }
    EXPECT_EQ(same, 0);
}

TEST(SystemRandomSourceTest, IntegerRangeStaysInBounds) {
    // The upper bound is exclusive, so {0, 1} can give only 0. The full-range row has a width of
    // 2^32 - 1, which does not fit in an int.
    const struct {
        int min;
        int max;
    } ranges[] = {{0, 1}, {-3, 3}, {10, 13}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 1}};
    RandomSource random(1);
    for (const auto& r : ranges) {
        SCOPED_TRACE(std::to_string(r.min) + ".." + std::to_string(r.max));
        int lowest = INT_MAX;
        int highest = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Widened first, because the subtraction would overflow int for the full range. Only
        // narrow ranges must reach both ends: with 6 possible values, the chance that 2000 draws
        // miss a given one is (5/6)^2000, practically zero.
        if (static_cast<long long>(r.max) - r.min <= 6) {
            EXPECT_EQ(lowest, r.min);
            EXPECT_EQ(highest, r.max - 1);
        }
    }
}

TEST(SystemRandomSourceTest, EmptyIntegerRangeAnswersMinWithoutDrawing) {
    RandomSource random(3);
    RandomSource reference(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -100), 5);
    // Equal next values show that neither empty range consumed a draw, so such a call does not
    // shift a replay.
    EXPECT_EQ(random.NextUInt64(), reference.NextUInt64());
}

TEST(SystemRandomSourceTest, FloatRangeIncludesBothEndsInEitherOrder) {
    RandomSource random(5);
    // The third row is reversed, hence the sorting into lo and hi below. The last row spans
    // 6.8e38, above the float maximum of about 3.4e38, so computing b - a in float would give
    // infinity.
    const struct {
        float a;
        float b;
    } ranges[] = {{0.0f, 1.0f}, {-2.5f, 7.25f}, {3.0f, -3.0f}, {0.1f, 0.7f}, {-3.4e38f, 3.4e38f}};
    for (const auto& r : ranges) {
        const float lo = std::min(r.a, r.b);
        const float hi = std::max(r.a, r.b);
        for (int i = 0; i < 2000; ++i) {
            const float v = random.Range(r.a, r.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// With a fixed seed these are exact repeats, not flaky statistics; the bounds would still hold for
// almost any seed.
TEST(SystemRandomSourceTest, IntegerRangeIsRoughlyUniform) {
    RandomSource random(2024);
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(random.Range(0, kBuckets))];
    double chiSquare = 0.0;
    const double expected = static_cast<double>(kDraws) / kBuckets;
    // Each bucket expects 100000 / 10 = 10000 draws. A bucket holding 10100 would add 100 * 100 /
    // 10000 = 1 to the sum.
    for (int c : counts) chiSquare += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chiSquare, 27.9);  // p = 0.001 for 9 degrees of freedom

    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) sum += random.Value();
    // The mean of 100000 uniform draws has a standard error of about 0.289 / 316 = 0.0009, so the
    // tolerance is more than five times that.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.005);
}

TEST(SystemRandomSourceTest, PointsFillTheBallAndTheDiscEvenly) {
    RandomSource random(99);
    constexpr int kDraws = 40000;
    int innerBall = 0;
    std::array<int, 8> octants{};
    int innerDisc = 0;
    std::array<int, 4> quadrants{};
    for (int i = 0; i < kDraws; ++i) {
        const Vec3 p = random.InsideUnitSphere();
        ASSERT_LE(p.SqrLength(), 1.0f);
        innerBall += p.Length() < 0.5f ? 1 : 0;
        // Each negative axis sets one bit, giving an index from 0 to 7: negative x and z with
        // positive y give 1 + 4 = 5.
        ++octants[(p.x < 0 ? 1u : 0u) + (p.y < 0 ? 2u : 0u) + (p.z < 0 ? 4u : 0u)];
        const Vec2 q = random.InsideUnitCircle();
        ASSERT_LE(q.SqrLength(), 1.0f);
        innerDisc += q.Length() < 0.5f ? 1 : 0;
        ++quadrants[(q.x < 0 ? 1u : 0u) + (q.y < 0 ? 2u : 0u)];
    }
    // Uniform in volume: a radius of one half holds an eighth of the ball and a quarter of the disc.
    EXPECT_NEAR(static_cast<double>(innerBall) / kDraws, 0.125, 0.01);
    EXPECT_NEAR(static_cast<double>(innerDisc) / kDraws, 0.25, 0.01);
    // An octant expects 5000 points, give or take 500, and a quadrant 10000, give or take 1000.
    // This catches a bias towards one side, which the radius checks above cannot see.
    for (int n : octants) EXPECT_NEAR(n, kDraws / 8, kDraws / 8 / 10);
    for (int n : quadrants) EXPECT_NEAR(n, kDraws / 4, kDraws / 4 / 10);
}

}  // namespace
}  // namespace platform
