#include "platform/system/random_source.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

/// Spreads a seed over the whole state, so that nearby seeds (0, 1, 2...) give unrelated sequences and
/// no seed gives the all-zero state xoshiro cannot leave.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

/// 24 bits is float's mantissa: every value below is exact, and the top one is exactly 1.
constexpr std::uint64_t kUnitSteps = (1ull << 24) - 1;

/// Summed step by step, unlike Vec3::SqrLength, so that no platform fuses it into a multiply-add and
/// decides a point on the boundary differently.
float SquaredLength(float x, float y, float z) {
    float sum = x * x;
    const float yy = y * y;
    sum += yy;
    const float zz = z * z;
    sum += zz;
    return sum;
}

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t RandomSource::NextUInt64() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // Lemire's multiply-and-reject: the high half of a 32x32 product is uniform once the few low
    // values that would bias it are thrown away.
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
    std::uint64_t product = (NextUInt64() >> 32) * span;
    const std::uint64_t threshold = ((1ull << 32) - span) % span;
    while ((product & 0xFFFFFFFFull) < threshold) product = (NextUInt64() >> 32) * span;
    return static_cast<int>(std::int64_t{minInclusive} + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::Value() {
    return static_cast<float>(NextUInt64() >> 40) / static_cast<float>(kUnitSteps);
}

float RandomSource::Range(float min, float max) {
    const float t = Value();
    // Weighted sum rather than min + (max - min) * t: the ends come out exactly and max - min cannot
    // overflow; the clamp catches the last rounding step. Separate statements keep a compiler from
    // fusing the multiply-add on one platform and not another.
    const float fromMin = min * (1.0f - t);
    const float fromMax = max * t;
    const float v = fromMin + fromMax;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

float RandomSource::SignedValue() { return Value() * 2.0f - 1.0f; }

Vec3 RandomSource::InsideUnitSphere() {
    // Rejection from the cube keeps the density uniform; about half the tries land inside.
    // Named draws, not three calls in one argument list, whose order C++ leaves to the compiler.
    for (;;) {
        const float x = SignedValue();
        const float y = SignedValue();
        const float z = SignedValue();
        if (SquaredLength(x, y, z) <= 1.0f) return {x, y, z};
    }
}

Vec2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const float x = SignedValue();
        const float y = SignedValue();
        if (SquaredLength(x, y, 0.0f) <= 1.0f) return {x, y};
    }
}

}  // namespace platform
