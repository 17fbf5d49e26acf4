/*
 * Derives the filter's coefficients from cutoff and resonance and changes nothing else, so a sweep
 * can call it in mid-note.
 */
#include "ui/synth/svf_filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aura::synth {

void SvfFilter::Set(double cutoffHz, double resonance) {
    // Stays below half the rate, where the tangent blows up: 19845 Hz at 44100.
    const double nyquistSafe = 0.45 * sampleRate_;
    const double fc = std::clamp(cutoffHz, 10.0, nyquistSafe);
    g_ = static_cast<float>(std::tan(std::numbers::pi * fc / sampleRate_));
    k_ = static_cast<float>(2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98));
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

}  // namespace aura::synth
