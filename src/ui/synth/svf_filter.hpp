#pragma once
// A state-variable filter (trapezoidal form): stays stable while its cutoff sweeps every sample, which
// the whooshes and the filter sweeps of the music rely on.
namespace aura::synth {

class SvfFilter {
public:
    struct Output {
        float low = 0.0f;
        float band = 0.0f;
        float high = 0.0f;
    };

    explicit SvfFilter(int sampleRate) : sampleRate_(sampleRate) {}

    /// `cutoffHz` is clamped below Nyquist; `resonance` 0..~0.98 (higher rings longer).
    void Set(double cutoffHz, double resonance);
    /// Inline: the music runs it for every sample of every voice.
    Output Process(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return Output{v2, v1, input - k_ * v1 - v2};
    }
    float Low(float input) { return Process(input).low; }
    float Band(float input) { return Process(input).band; }
    float High(float input) { return Process(input).high; }
    void Reset() { ic1_ = ic2_ = 0.0f; }

private:
    int sampleRate_;
    float g_ = 0.1f;
    float k_ = 1.4f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
};

}  // namespace aura::synth
