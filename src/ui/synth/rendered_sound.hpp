#pragma once
// What every synthesizer in this folder hands back, and the finishing touches they share.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace aura::synth {

/// Every clip of the sound bank is made at this rate; the mixer resamples to the device's.
constexpr int kSynthRate = 44100;

/// Plain samples of one finished sound: interleaved when stereo.
struct RenderedSound {
    std::vector<float> samples;
    int channels = 1;
};

/// A mono buffer of `seconds`, each sample produced by `fn(t)` in order (so `fn` may keep state).
template <typename Fn>
std::vector<float> RenderMono(double seconds, Fn&& fn) {
    const auto count = static_cast<std::size_t>(std::lround(seconds * kSynthRate));
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = fn(static_cast<double>(i) / kSynthRate);
    return out;
}

/// Scales so the loudest sample sits at `peak`: every clip lands at a known level, below clipping.
inline void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

/// Ramps the first and last few milliseconds of a one-shot so it never starts or ends on a click.
inline void FadeEdges(std::vector<float>& samples, int channels, double seconds = 0.003) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t ramp = std::min(frames / 2, static_cast<std::size_t>(seconds * kSynthRate));
    for (std::size_t f = 0; f < ramp; ++f) {
        const float g = static_cast<float>(f) / static_cast<float>(ramp);
        for (int c = 0; c < channels; ++c) {
            samples[f * channels + c] *= g;
            samples[(frames - 1 - f) * channels + c] *= g;
        }
    }
}

/// Mono to interleaved stereo, placed by `pan` (-1 left .. 1 right).
inline std::vector<float> ToStereo(const std::vector<float>& mono, float pan = 0.0f) {
    const float left = std::sqrt(0.5f * (1.0f - pan));
    const float right = std::sqrt(0.5f * (1.0f + pan));
    std::vector<float> out(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        out[2 * i] = mono[i] * left;
        out[2 * i + 1] = mono[i] * right;
    }
    return out;
}

/// Soft saturation: adds grit to roars and booms without ever exceeding 1.
inline float Drive(float x, float amount) { return std::tanh(x * amount) / std::tanh(amount); }

}  // namespace aura::synth
