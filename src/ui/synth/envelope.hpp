#pragma once
// Amplitude shapes over time in seconds. Every shape starts and ends at exactly 0, so a clip built
// from them never begins or ends on a click.
#include <algorithm>
#include <cmath>

namespace aura::synth {

/// Rises linearly over `attack`, then decays exponentially (to 1/e every `decay` seconds), and is pulled
/// to 0 over the last `release` seconds before `length`.
inline float Percussive(double t, double attack, double decay, double length, double release = 0.005) {
    if (t < 0.0 || t >= length) return 0.0f;
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
    const double tail = release > 0.0 ? std::clamp((length - t) / release, 0.0, 1.0) : 1.0;
    return static_cast<float>(rise * fall * tail);
}

/// Attack, decay to `sustain`, hold until `gate`, then release over `release`.
inline float Adsr(double t, double attack, double decay, double sustain, double gate, double release) {
    if (t < 0.0) return 0.0f;
    auto held = [&](double at) {
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1.0 - (1.0 - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t < gate) return static_cast<float>(held(t));
    if (release <= 0.0 || t >= gate + release) return 0.0f;
    return static_cast<float>(held(gate) * (1.0 - (t - gate) / release));
}

/// A smooth 0..1 rise between `from` and `to` (values outside clamp).
inline float SmoothStep(double from, double to, double t) {
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return static_cast<float>(x * x * (3.0 - 2.0 * x));
}

}  // namespace aura::synth
