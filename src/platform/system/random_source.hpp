#pragma once
// The game's one source of randomness: seeded, so a run with the same seed and inputs repeats.
#include <cstdint>

#include "platform/math/vec.hpp"

namespace platform {

/// Owned by the Engine, which seeds it at boot (from the command line or a replay). xoshiro256** seeded
/// through splitmix64, with our own mappings to ranges: the sequence is the same on every compiler and
/// standard library, which std:: distributions do not promise.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

    /// Restarts the sequence; the same seed always gives the same sequence.
    void Seed(std::uint64_t seed);

    /// The next raw 64 bits.
    std::uint64_t NextUInt64();

    /// Uniform in [minInclusive, maxExclusive), without modulo bias. When maxExclusive <= minInclusive,
    /// returns minInclusive without drawing.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform in [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);
    /// Uniform in [0, 1], both ends included.
    float Value();

    /// Uniform in the unit ball: length <= 1.
    Vec3 InsideUnitSphere();
    /// Uniform in the unit disc: length <= 1.
    Vec2 InsideUnitCircle();

private:
    /// Uniform in [-1, 1].
    float SignedValue();

    std::uint64_t state_[4] = {};
};

}  // namespace platform
