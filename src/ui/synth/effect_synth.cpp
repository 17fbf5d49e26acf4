/*
 * Synthesizes the fighters' combat sounds from oscillators, filtered noise and envelopes. Make
 * picks a recipe by index, brings the result to a common peak and fades its edges, except for the
 * charge loop. Most recipes hand RenderMono a lambda that keeps phases, filter state or a frame
 * counter between calls, so they depend on being called once per frame in time order. Larger
 * sounds reuse smaller ones: Transform and GroundSmash mix in an Impact, Counter a Whoosh. Noise
 * seeds are fixed per recipe, which keeps the samples repeatable.
 */
#include "ui/synth/effect_synth.hpp"

#include <cmath>

#include "ui/synth/envelope.hpp"
#include "ui/synth/noise.hpp"
#include "ui/synth/oscillator.hpp"
#include "ui/synth/svf_filter.hpp"

namespace aura::synth {
namespace {

// Phases are counted in cycles, so hz * kDt is how far an oscillator moves in one sample.
constexpr double kDt = 1.0 / kSynthRate;
constexpr float kPeak = 0.85f;

/// Air cut through a band that sweeps from `fromHz` to `toHz`: the body of every swing and dash.
std::vector<float> Whoosh(double seconds, double fromHz, double toHz, double resonance, std::uint32_t seed) {
    Noise noise(seed);
    SvfFilter band(kSynthRate);
    return RenderMono(seconds, [&](double t) {
        const double x = t / seconds;
        // The sweep is exponential, so it covers equal musical intervals in equal times: from 500
        // to 1800 Hz the halfway point is about 949 Hz, not 1150.
        band.Set(fromHz * std::pow(toHz / fromHz, x), resonance);
        // The 0.6 power moves the peak forward to about 31% of the length, where x^0.6 reaches
        // 0.5. The sine is 0 at both ends, and squaring it softens the start and the finish.
        const double swell = std::sin(std::numbers::pi * std::pow(x, 0.6));
        return band.Band(noise.Next()) * static_cast<float>(swell * swell);
    });
}

/// A body blow: a falling sine thump under a short dark crack of noise. `weight` 0..1 deepens and
/// lengthens it.
std::vector<float> Impact(double weight, double crackHz, std::uint32_t seed) {
    // Runs from 0.18 s at weight 0 to 0.53 s at weight 1. Transform and GroundSmash play the
    // full-weight version inside longer clips.
    const double seconds = 0.18 + 0.35 * weight;
    Noise noise(seed);
    SvfFilter crack(kSynthRate);
    crack.Set(crackHz, 0.2);
    double phase = 0.0;
    return RenderMono(seconds, [&](double t) {
        // At weight 0 the pitch drops from 225 towards 55 Hz, at weight 1 from 170 towards 40 Hz.
        // Since it changes every sample, the phase is accumulated step by step instead of computed
        // as hz * t, which would bend the pitch wrongly.
        const double hz = (55.0 - 15.0 * weight) + (170.0 - 40.0 * weight) * std::exp(-t / 0.03);
        phase = WrapPhase(phase + hz * kDt);
        const float thump = Sine(phase) * Percussive(t, 0.001, 0.06 + 0.12 * weight, seconds);
        const float snap = crack.Low(noise.Next()) * Percussive(t, 0.0005, 0.018 + 0.03 * weight, seconds);
        return Drive(thump * 0.9f + snap * 1.6f, 1.5f + static_cast<float>(weight));
    });
}

/// A rising, brightening hum of detuned saws: energy gathering. `fromHz`..`toHz` is the pitch glide.
std::vector<float> Gather(double seconds, double fromHz, double toHz, double brightness, std::uint32_t seed) {
    Noise noise(seed);
    SvfFilter tone(kSynthRate);
    SvfFilter crackle(kSynthRate);
    crackle.Set(3500.0, 0.3);
    double a = 0.0, b = 0.0, c = 0.0;
    return RenderMono(seconds, [&](double t) {
        const double x = t / seconds;
        // Squaring x holds the pitch low at first and saves most of the climb for the end: a glide
        // from 70 to 150 Hz is only at about 85 Hz halfway through.
        const double hz = fromHz * std::pow(toHz / fromHz, x * x);
        a = WrapPhase(a + hz * kDt);
        // Running 0.7% sharp makes this saw beat slowly against the first one; the third sits an
        // octave above.
        b = WrapPhase(b + hz * 1.007 * kDt);
        c = WrapPhase(c + hz * 2.0 * kDt);
        tone.Set(300.0 + brightness * 3000.0 * x, 0.5);
        const float body = tone.Low(Saw(a, hz * kDt) + Saw(b, hz * kDt) + 0.5f * Saw(c, 2 * hz * kDt));
        // The phase is t * (6 + 10x), whose rate of change is 6 + 20x, so the tremolo speeds up
        // from 6 to 26 cycles per second.
        const float tremolo = 0.8f + 0.2f * Sine(WrapPhase(t * (6.0 + 10.0 * x)));
        const float sparks = crackle.Band(noise.Next()) * static_cast<float>(x);
        // The second SmoothStep has its bounds reversed, which turns it into a fall: 1 until 0.06
        // s before the end, then down to 0.
        const float shape = SmoothStep(0.0, 0.08, t) * SmoothStep(seconds, seconds - 0.06, t);
        return (body * 0.5f * tremolo + sparks * 0.6f) * shape;
    });
}

/// A hum whose every partial and wobble completes a whole number of cycles in `seconds`, and whose
/// noise is filtered around the loop, so the clip repeats without a seam.
std::vector<float> ChargeLoop(double seconds) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kSynthRate));
    // Rounds to the nearest frequency with a whole number of cycles in the loop. For 2 s the grid
    // is 0.5 Hz, so 98.588 Hz becomes 98.5.
    auto whole = [seconds](double hz) { return std::round(hz * seconds) / seconds; };
    // The sub-octave must close its cycles too, so the base is twice a whole frequency.
    const double base = 2.0 * whole(49.0);
    // Against the 98 Hz base, 98.5 Hz gives a beat of 0.5 Hz, exactly one per 2 s loop, so the
    // beating closes at the seam as well.
    const double detune = whole(98.0 * 1.006);
    const double wobble = whole(7.0);
    Noise noise(77);
    std::vector<float> hiss(frames);
    // The noise is stored because both passes below must filter the same samples; fresh noise
    // would break the join.
    for (float& s : hiss) s = noise.Next();
    SvfFilter band(kSynthRate);
    band.Set(2600.0, 0.55);
    std::vector<float> out(frames);
    // The first pass only runs the filter up to the state it has at the loop's end. The second
    // starts from that state, so its first sample follows on from its last.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            const float crackle = band.Band(hiss[i]);
            // This must stay after the Band call: skipping earlier would leave the filter cold and
            // the first pass useless.
            if (pass == 0) continue;
            // Time comes from the frame index, not from a running sum, so each partial is back at
            // its starting phase when the loop wraps.
            const double t = static_cast<double>(i) / kSynthRate;
            const double inc = base * kDt;
            const float hum = Saw(WrapPhase(base * t), inc) + Saw(WrapPhase(detune * t), inc) +
                              0.6f * Sine(WrapPhase(2.0 * base * t)) + 0.4f * Sine(WrapPhase(0.5 * base * t));
            const float sway = 0.75f + 0.25f * Sine(WrapPhase(wobble * t));
            out[i] = (0.35f * hum * sway + 0.5f * crackle * (1.0f - 0.5f * sway));
        }
    }
    // A gentle lowpass around the loop takes the edge off the saws without breaking the seam.
    SvfFilter soft(kSynthRate);
    soft.Set(1800.0, 0.1);
    std::vector<float> smoothed(frames);
    // The same warm-up again: the second pass overwrites what the first wrote while the filter was
    // still settling.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) smoothed[i] = soft.Low(out[i]);
    }
    return smoothed;
}

std::vector<float> Teleport() {
    Noise noise(11);
    SvfFilter band(kSynthRate);
    double phase = 0.0;
    const double seconds = 0.28;
    return RenderMono(seconds, [&](double t) {
        const double x = t / seconds;
        // The pitch arcs from 400 Hz up to 3000 at the midpoint and back, and the noise band
        // follows at 1.5 times that pitch.
        const double hz = 400.0 + 2600.0 * std::sin(std::numbers::pi * x);
        phase = WrapPhase(phase + hz * kDt);
        band.Set(hz * 1.5, 0.7);
        const float shape = std::sin(static_cast<float>(std::numbers::pi * x));
        return (0.5f * Sine(phase) + 0.8f * band.Band(noise.Next())) * shape * shape;
    });
}

std::vector<float> Jump() { return Whoosh(0.22, 500.0, 1800.0, 0.5, 21); }

std::vector<float> Swing(int step) {
    // Steps 0, 1 and 2 last 0.14, 0.19 and 0.24 s and sweep 2600 to 500, 2200 to 420 and 1800 to
    // 340 Hz, so each blow of the combo is longer and darker than the one before.
    const double seconds = 0.14 + 0.05 * step;
    return Whoosh(seconds, 2600.0 - 400.0 * step, 500.0 - 80.0 * step, 0.55 + 0.08 * step, 30 + step);
}

/// The block spark: a hard clank of inharmonic partials over a bright tick.
std::vector<float> BlockSpark() {
    Noise noise(43);
    SvfFilter high(kSynthRate);
    high.Set(5000.0, 0.2);
    constexpr double kPartials[] = {1.0, 2.76, 5.40, 8.93};
    constexpr double kBase = 620.0;
    const double seconds = 0.35;
    return RenderMono(seconds, [&](double t) {
        float ring = 0.0f;
        for (int p = 0; p < 4; ++p) {
            // Higher partials are quieter and die sooner, as in struck metal: the 620 Hz base
            // decays over 0.09 s at full level, the fourth partial over 0.0225 s at a quarter of
            // it.
            ring += Sine(WrapPhase(kBase * kPartials[p] * t)) * Percussive(t, 0.0005, 0.09 / (1 + p), seconds) /
                    static_cast<float>(1 + p);
        }
        const float tick = high.High(noise.Next()) * Percussive(t, 0.0002, 0.012, seconds);
        return ring * 0.8f + tick;
    });
}

/// A ki blast leaving the hands: a falling zap over a burst of air.
std::vector<float> NormalSkill() {
    Noise noise(51);
    SvfFilter air(kSynthRate);
    double phase = 0.0;
    const double seconds = 0.45;
    return RenderMono(seconds, [&](double t) {
        // The zap falls from 1480 towards 180 Hz, while the air band closes more slowly from 3900
        // towards 900 Hz.
        const double hz = 180.0 + 1300.0 * std::exp(-t / 0.07);
        phase = WrapPhase(phase + hz * kDt);
        air.Set(900.0 + 3000.0 * std::exp(-t / 0.1), 0.4);
        const float zap = Pulse(phase, hz * kDt, 0.3) * Percussive(t, 0.002, 0.12, seconds);
        const float burst = air.Band(noise.Next()) * Percussive(t, 0.004, 0.15, seconds);
        return zap * 0.45f + burst * 1.2f;
    });
}

/// The beam: a low, distorted roar that swells, holds and fades.
std::vector<float> BeamRoar() {
    Noise noise(61);
    SvfFilter rumble(kSynthRate);
    SvfFilter hiss(kSynthRate);
    hiss.Set(2200.0, 0.3);
    double a = 0.0, b = 0.0, c = 0.0;
    const double seconds = 2.4;
    return RenderMono(seconds, [&](double t) {
        // The pitch drifts between 56 and 68 Hz. The other two voices derive from it, a slightly
        // sharp fifth above and an octave below, so the whole chord sways together.
        const double hz = 62.0 + 6.0 * std::sin(kTau * 0.7 * t);
        a = WrapPhase(a + hz * kDt);
        b = WrapPhase(b + hz * 1.5 * 1.004 * kDt);
        c = WrapPhase(c + hz * 0.5 * kDt);
        rumble.Set(500.0 + 900.0 * std::exp(-t / 0.4), 0.6);
        // Drawn once and shared by the rumble and the hiss; a second Next() would advance the
        // generator and change every later sample.
        const float n = noise.Next();
        const float roar = rumble.Low(Saw(a, hz * kDt) + 0.7f * Saw(b, 1.5 * hz * kDt) + 0.8f * Sine(c) + 0.6f * n);
        const float sizzle = hiss.Band(n) * (0.3f + 0.2f * Sine(WrapPhase(t * 13.0)));
        const float shape = SmoothStep(0.0, 0.06, t) * SmoothStep(seconds, seconds - 0.9, t);
        // The shape is applied after Drive, so the distortion keeps its character while the level
        // fades, and the end still reaches 0.
        return Drive(roar * 1.3f + sizzle, 2.5f) * shape;
    });
}

/// Power rising through a major chord, with shimmer, ending in a burst.
std::vector<float> Transform() {
    const double seconds = 1.8;
    Noise noise(71);
    SvfFilter shimmer(kSynthRate);
    SvfFilter tone(kSynthRate);
    constexpr double kChord[] = {0.0, 4.0, 7.0, 12.0};
    double phases[4] = {};
    std::vector<float> boom = Impact(1.0, 900.0, 72);
    // The boom lasts 0.53 s and starts at 1.15 s, so it ends at 1.68 s, inside the 1.8 s clip.
    // This is also the moment when x reaches 1 and the chord stops climbing.
    const auto boomAt = static_cast<std::size_t>(1.15 * kSynthRate);
    std::size_t i = 0;
    return RenderMono(seconds, [&](double t) {
        const double x = std::min(1.0, t / 1.15);
        float chord = 0.0f;
        for (int v = 0; v < 4; ++v) {
            // Adding 12x in semitones lifts the whole chord by one octave, its root from note 45
            // to 57.
            const double hz = NoteHz(45.0 + kChord[v] + 12.0 * x);
            phases[v] = WrapPhase(phases[v] + hz * kDt);
            chord += Saw(phases[v], hz * kDt);
        }
        tone.Set(200.0 + 4000.0 * x * x, 0.6);
        shimmer.Set(6000.0 + 2000.0 * x, 0.6);
        const float swell = SmoothStep(0.0, 1.1, t) * SmoothStep(1.8, 1.2, t);
        const float sparkle = shimmer.Band(noise.Next()) * static_cast<float>(x);
        // The hit is added outside the swell, so it keeps its full level while the chord fades
        // beneath it.
        const float hit = i >= boomAt && i - boomAt < boom.size() ? boom[i - boomAt] : 0.0f;
        ++i;
        return (tone.Low(chord) * 0.3f + sparkle * 0.5f) * swell + hit * 0.9f;
    });
}

/// A counter: a bright ringing "ting" and a quick sweep of air.
std::vector<float> Counter() {
    const double seconds = 0.6;
    std::vector<float> air = Whoosh(0.2, 3000.0, 900.0, 0.6, 81);
    std::size_t i = 0;
    return RenderMono(seconds, [&](double t) {
        // The upper partials lie slightly off 2 and 3 times the base, which gives the tone its
        // metallic shimmer.
        const float bell = (Sine(WrapPhase(1760.0 * t)) + 0.5f * Sine(WrapPhase(1760.0 * 2.01 * t)) +
                            0.3f * Sine(WrapPhase(1760.0 * 3.02 * t))) *
                           Percussive(t, 0.001, 0.16, seconds, 0.05);
        // The swish covers only the first 0.2 s of the 0.6 s clip; after that the bell rings
        // alone.
        const float swish = i < air.size() ? air[i] : 0.0f;
        ++i;
        return bell * 0.5f + swish;
    });
}

/// The ground giving way: a deep boom, a crumbling rumble after it.
std::vector<float> GroundSmash() {
    const double seconds = 1.1;
    Noise noise(91);
    SvfFilter rumble(kSynthRate);
    rumble.Set(180.0, 0.3);
    std::vector<float> boom = Impact(1.0, 600.0, 92);
    std::size_t i = 0;
    return RenderMono(seconds, [&](double t) {
        // A lowpass at 180 Hz lets through little of the noise, so the debris is tripled to be
        // heard beside the boom.
        const float debris = rumble.Low(noise.Next()) * Percussive(t, 0.02, 0.3, seconds, 0.1) * 3.0f;
        const float hit = i < boom.size() ? boom[i] : 0.0f;
        ++i;
        return Drive(hit + debris, 1.4f);
    });
}

std::vector<float> Recipe(SoundIndex index) {
    switch (index) {
        case SoundIndex::TELEPORT: return Teleport();
        case SoundIndex::KI_CHARGE_START: return Gather(0.7, 70.0, 150.0, 0.5, 2);
        case SoundIndex::KI_CHARGE_LOOP: return ChargeLoop(2.0);
        case SoundIndex::JUMP: return Jump();
        case SoundIndex::ATK_1: return Swing(0);
        case SoundIndex::ATK_2: return Swing(1);
        case SoundIndex::ATK_3: return Swing(2);
        case SoundIndex::HIT_1: return Impact(0.0, 2400.0, 8);
        case SoundIndex::HIT_2: return Impact(0.25, 1900.0, 9);
        // HIT_3 is the block spark, so the Impact weights climb across the other four hits: 0,
        // 0.25, 0.65 and 1, with an ever darker crack.
        case SoundIndex::HIT_3: return BlockSpark();
        case SoundIndex::HIT_4: return Impact(0.65, 1300.0, 11);
        case SoundIndex::HIT_5: return Impact(1.0, 1000.0, 12);
        case SoundIndex::NORMAL_SKILL: return NormalSkill();
        case SoundIndex::FINAL_SKILL_CHARGE: return Gather(1.3, 90.0, 420.0, 1.0, 14);
        case SoundIndex::FINAL_SKILL_LAUNCH: return BeamRoar();
        case SoundIndex::TRANSFORM: return Transform();
        case SoundIndex::COUNTER: return Counter();
        case SoundIndex::GROUND_SMASH: return GroundSmash();
        case SoundIndex::None: break;
    }
    return {};
}

}  // namespace

RenderedSound EffectSynth::Make(SoundIndex index) {
    RenderedSound sound{Recipe(index), 1};
    // Gains inside the recipes therefore set only the balance between layers and how hard Drive is
    // pushed, not the final loudness.
    Normalize(sound.samples, kPeak);
    // A loop's ends meet each other; fading them would put a dip in every cycle.
    if (index != SoundIndex::KI_CHARGE_LOOP) FadeEdges(sound.samples, 1);
    return sound;
}

}  // namespace aura::synth
