#pragma once
// Band-limited waveforms over a phase in cycles (0..1). The shapes are stateless so that any number of
// voices share them; the caller advances its own phase, which keeps every sound a pure function of its
// parameters and therefore repeatable.
#include <cmath>
#include <numbers>

namespace aura::synth {

constexpr double kTau = 2.0 * std::numbers::pi;

/// Wraps a phase into 0..1.
inline double WrapPhase(double phase) { return phase - std::floor(phase); }

inline float Sine(double phase) { return static_cast<float>(std::sin(kTau * phase)); }

/// Smooths the step of a discontinuous wave over one sample, so bright shapes do not alias into hiss.
/// `increment` is the phase advance per sample.
inline float PolyBlep(double phase, double increment) {
    if (increment <= 0.0) return 0.0f;
    if (phase < increment) {
        const double t = phase / increment;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

inline float Saw(double phase, double increment) {
    return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, increment);
}

/// A pulse of `width` (0..1 of the cycle high).
inline float Pulse(double phase, double increment, double width = 0.5) {
    const float high = phase < width ? 1.0f : -1.0f;
    return high + PolyBlep(phase, increment) - PolyBlep(WrapPhase(phase + 1.0 - width), increment);
}

inline float Triangle(double phase) {
    return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
}

/// Frequency in Hz of a MIDI note number (69 = 440 Hz).
inline double NoteHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

}  // namespace aura::synth
