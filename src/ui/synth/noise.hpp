#pragma once
// White noise from a fixed-seed generator: each sound seeds its own, so a clip comes out the same on
// every run and every machine.
#include <cstdint>

namespace aura::synth {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

    /// Uniform in -1..1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
    }

private:
    std::uint32_t state_;
};

}  // namespace aura::synth
