/*
 * Synthesizes the interface sounds: plucked notes and chords, a click, and announcer calls spoken
 * by a small formant voice. Make renders a mono recipe, evens out its level, turns it into stereo,
 * gives the calls a reverb, then normalizes and fades the result. Voice, Stab and Plucks are the
 * building blocks, and Mix layers their buffers with a gain each. Layers are lined up by putting
 * silence in front of a buffer or by giving notes a start time.
 */
#include "ui/synth/menu_synth.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

#include "ui/synth/envelope.hpp"
#include "ui/synth/noise.hpp"
#include "ui/synth/oscillator.hpp"
#include "ui/synth/reverb.hpp"
#include "ui/synth/svf_filter.hpp"

namespace aura::synth {
namespace {

constexpr double kDt = 1.0 / kSynthRate;
constexpr float kPeak = 0.8f;

/// The first three resonances of the vocal tract for one vowel, in Hz.
struct Vowel {
    double f1 = 500.0;
    double f2 = 1500.0;
    double f3 = 2500.0;
};

constexpr Vowel kA{750.0, 1150.0, 2500.0};
constexpr Vowel kE{550.0, 1800.0, 2500.0};
constexpr Vowel kI{300.0, 2250.0, 3000.0};
constexpr Vowel kO{520.0, 850.0, 2400.0};
constexpr Vowel kU{330.0, 800.0, 2250.0};
constexpr Vowel kR{420.0, 1250.0, 1650.0};

/// One stretch of the announcer's voice: a vowel glide with a pitch glide, or (with `voiced` 0) a
/// consonant made of noise around `hissHz`.
struct Syllable {
    // The recipes fill these fields by position, so reordering them or inserting one in the middle
    // would silently change every spoken word. With `voiced` and `hiss` both 0 the syllable is a
    // silent gap.
    double seconds = 0.1;
    Vowel from;
    Vowel to;
    double pitchFrom = 150.0;
    double pitchTo = 150.0;
    float voiced = 1.0f;
    float hiss = 0.0f;
    double hissHz = 3000.0;
};

Vowel Blend(const Vowel& a, const Vowel& b, double x) {
    return Vowel{a.f1 + (b.f1 - a.f1) * x, a.f2 + (b.f2 - a.f2) * x, a.f3 + (b.f3 - a.f3) * x};
}

/// Speaks the syllables back to back. Each one swells in and out a little, so joins stay smooth.
std::vector<float> Voice(std::initializer_list<Syllable> syllables, std::uint32_t seed) {
    // Generator, filters, phase and clock live outside the syllable loop, so the voice runs on
    // through the joins instead of restarting at each one.
    Noise noise(seed);
    std::array<SvfFilter, 3> formants{SvfFilter(kSynthRate), SvfFilter(kSynthRate), SvfFilter(kSynthRate)};
    SvfFilter hissBand(kSynthRate);
    double phase = 0.0;
    double clock = 0.0;
    std::vector<float> out;
    for (const Syllable& s : syllables) {
        const auto count = static_cast<std::size_t>(std::lround(s.seconds * kSynthRate));
        hissBand.Set(s.hissHz, 0.3);
        for (std::size_t i = 0; i < count; ++i, clock += kDt) {
            const double x = static_cast<double>(i) / static_cast<double>(count);
            const double t = x * s.seconds;
            const Vowel v = Blend(s.from, s.to, SmoothStep(0.0, 1.0, x));
            // A 1.2% wobble at 5.5 Hz, driven by the clock of the whole phrase; using the
            // syllable's own t would restart it at every join.
            const double vibrato = 1.0 + 0.012 * std::sin(kTau * 5.5 * clock);
            const double hz = (s.pitchFrom + (s.pitchTo - s.pitchFrom) * x) * vibrato;
            phase = WrapPhase(phase + hz * kDt);
            const float n = noise.Next();
            // A little noise mixed into the saw adds breath and gives the formant filters
            // something to shape between the harmonics.
            const float source = Saw(phase, hz * kDt) + 0.15f * n;
            // Set for every sample because the vowel is gliding. The higher formants are mixed in
            // more quietly below.
            formants[0].Set(v.f1, 0.9);
            formants[1].Set(v.f2, 0.92);
            formants[2].Set(v.f3, 0.93);
            const float vowel = formants[0].Band(source) + 0.6f * formants[1].Band(source) +
                                0.3f * formants[2].Band(source);
            // Opens over 15 ms and closes over 20 ms; the reversed bounds make the second step
            // fall. A 0.04 s syllable, the shortest used here, still gets 5 ms at full level.
            const float edge = SmoothStep(0.0, 0.015, t) * SmoothStep(s.seconds, s.seconds - 0.02, t);
            out.push_back((vowel * s.voiced + hissBand.Band(n) * s.hiss) * edge);
        }
    }
    return out;
}

/// A bright major stab (root, fifth, octave, tenth) of detuned saws through a closing filter.
std::vector<float> Stab(double rootNote, double seconds, std::uint32_t seed) {
    Noise noise(seed);
    SvfFilter tone(kSynthRate);
    constexpr double kIntervals[] = {0.0, 7.0, 12.0, 16.0, 19.0};
    double phases[10] = {};
    return RenderMono(seconds, [&](double t) {
        float sum = 0.0f;
        for (int v = 0; v < 10; ++v) {
            // v / 2 picks the interval and v % 2 the detuning, so each note gets one flat and one
            // sharp saw. For v = 4 and 5 that is the octave at 0.995 and 1.006 times its pitch.
            const double hz = NoteHz(rootNote + kIntervals[v / 2]) * (v % 2 ? 1.006 : 0.995);
            phases[v] = WrapPhase(phases[v] + hz * kDt);
            sum += Saw(phases[v], hz * kDt);
        }
        // The cutoff falls from 5800 towards 800 Hz and is near 2640 Hz after 0.12 s, so the
        // attack is bright and the tail is dull.
        tone.Set(800.0 + 5000.0 * std::exp(-t / 0.12), 0.3);
        return tone.Low(sum) * 0.2f * Percussive(t, 0.004, 0.25, seconds, 0.08);
    });
}

/// Plucked notes: `notes` as (MIDI note, start second) pairs, each a decaying square with a soft top.
std::vector<float> Plucks(std::initializer_list<std::pair<double, double>> notes, double seconds, double decay,
                          double width = 0.25) {
    // Sized once for the whole phrase. Notes are added into it, so they may overlap, and one
    // starting at or past the end adds nothing.
    std::vector<float> out(static_cast<std::size_t>(std::lround(seconds * kSynthRate)));
    for (const auto& [note, start] : notes) {
        const double hz = NoteHz(note);
        // Each note has its own filter and phase, so it starts fresh whatever was still ringing.
        // The cutoff follows the pitch at six times: 2640 Hz for note 69.
        SvfFilter tone(kSynthRate);
        tone.Set(hz * 6.0, 0.2);
        const auto from = static_cast<std::size_t>(std::lround(start * kSynthRate));
        double phase = 0.0;
        for (std::size_t i = from; i < out.size(); ++i) {
            const double t = static_cast<double>(i - from) / kSynthRate;
            phase = WrapPhase(phase + hz * kDt);
            // The envelope's length is what remains after the start, so every note is pulled to 0
            // at the end of the buffer: one starting at 0.42 s in a 1 s phrase has 0.58 s to ring.
            out[i] += tone.Low(Pulse(phase, hz * kDt, width)) * Percussive(t, 0.002, decay, seconds - start, 0.02);
        }
    }
    return out;
}

std::vector<float> Mix(std::initializer_list<std::pair<const std::vector<float>*, float>> layers) {
    // The result is as long as the longest layer, and shorter ones simply stop contributing. Sums
    // may pass 1, since Make normalizes them. The layers are pointers, so callers keep them in
    // named vectors until this returns.
    std::size_t longest = 0;
    for (const auto& layer : layers) longest = std::max(longest, layer.first->size());
    std::vector<float> out(longest);
    for (const auto& [samples, gain] : layers) {
        for (std::size_t i = 0; i < samples->size(); ++i) out[i] += (*samples)[i] * gain;
    }
    return out;
}

/// Silence appended, so a reverb tail has room to ring out.
std::vector<float> Padded(std::vector<float> samples, double seconds) {
    samples.resize(samples.size() + static_cast<std::size_t>(seconds * kSynthRate), 0.0f);
    return samples;
}

std::vector<float> Click() {
    Noise noise(4);
    SvfFilter band(kSynthRate);
    band.Set(3200.0, 0.6);
    return RenderMono(0.05, [&](double t) {
        return (band.Band(noise.Next()) * 0.7f + 0.5f * Sine(WrapPhase(1800.0 * t))) * Percussive(t, 0.0005, 0.008, 0.05);
    });
}

// Back steps down from note 76 to 69, while Choose steps up from 72 to 79. SelectMode strikes its
// four notes together as a chord.
std::vector<float> Back() { return Plucks({{76.0, 0.0}, {69.0, 0.06}}, 0.2, 0.05); }
std::vector<float> Choose() { return Plucks({{72.0, 0.0}, {79.0, 0.055}}, 0.22, 0.06); }
std::vector<float> SelectMode() { return Plucks({{72.0, 0.0}, {76.0, 0.0}, {79.0, 0.0}, {84.0, 0.0}}, 0.4, 0.12, 0.4); }

std::vector<float> SelectCharacter() {
    Noise noise(6);
    SvfFilter band(kSynthRate);
    const std::vector<float> chord = Plucks({{67.0, 0.12}, {71.0, 0.12}, {74.0, 0.12}, {79.0, 0.12}}, 0.55, 0.15, 0.4);
    const std::vector<float> air = RenderMono(0.2, [&](double t) {
        // The air rises from 600 to 2400 Hz in 0.2 s, and the chord enters at 0.12 s, under its
        // end.
        band.Set(600.0 + 9000.0 * t, 0.5);
        return band.Band(noise.Next()) * std::sin(static_cast<float>(std::numbers::pi * t / 0.2));
    });
    return Mix({{&chord, 1.0f}, {&air, 1.4f}});
}

std::vector<float> Victory() {
    // A rising major fanfare that lands on a held chord.
    const std::vector<float> line = Plucks({{67.0, 0.0}, {72.0, 0.14}, {76.0, 0.28}, {79.0, 0.42}}, 1.0, 0.12, 0.3);
    std::vector<float> chord = Stab(60.0, 1.6, 9);
    // The line's notes come 0.14 s apart, so 0.56 s is the next beat. The silence in front makes
    // the stab land there together with the two top notes.
    chord.insert(chord.begin(), static_cast<std::size_t>(0.56 * kSynthRate), 0.0f);
    const std::vector<float> top = Plucks({{84.0, 0.56}, {88.0, 0.56}}, 2.0, 0.5, 0.5);
    return Mix({{&line, 1.0f}, {&chord, 1.0f}, {&top, 0.5f}});
}

// The last three notes start together at 0.9 s and ring as a low chord for the remaining 1.3 s.
std::vector<float> Lose() {
    // A slow fall through a minor line, ending low and dark.
    return Plucks({{67.0, 0.0}, {63.0, 0.3}, {60.0, 0.6}, {55.0, 0.9}, {51.0, 0.9}, {43.0, 0.9}}, 2.2, 0.45, 0.5);
}

std::vector<float> Ready() {
    // Four syllables, 0.63 s in all. The third has no voice, only noise around 1800 Hz, and
    // separates the two halves of the word.
    return Voice({{0.09, kR, kR, 150.0, 155.0, 0.6f, 0.05f},
                  {0.16, kR, kE, 160.0, 175.0, 1.0f, 0.0f},
                  {0.04, kE, kE, 175.0, 170.0, 0.0f, 0.6f, 1800.0},
                  {0.34, kE, kI, 190.0, 150.0, 1.0f, 0.0f}},
                 2);
}

std::vector<float> Fight() {
    // The third syllable is 50 ms of silence, so the closing burst of noise stands apart from the
    // vowel.
    const std::vector<float> voice = Voice({{0.11, kA, kA, 150.0, 150.0, 0.0f, 1.0f, 5500.0},
                                            {0.36, kA, kI, 180.0, 135.0, 1.0f, 0.0f},
                                            {0.05, kI, kI, 130.0, 130.0, 0.0f, 0.0f},
                                            {0.05, kI, kI, 130.0, 130.0, 0.0f, 1.2f, 4500.0}},
                                           1);
    std::vector<float> stab = Stab(57.0, 0.7, 10);
    // Holds the stab back 0.1 s, so it enters as the opening noise ends at 0.11 s and the vowel
    // begins.
    stab.insert(stab.begin(), static_cast<std::size_t>(0.1 * kSynthRate), 0.0f);
    return Mix({{&voice, 1.0f}, {&stab, 0.35f}});
}

std::vector<float> Go() {
    const std::vector<float> voice = Voice({{0.05, kU, kU, 140.0, 140.0, 0.3f, 0.8f, 1200.0},
                                            {0.45, kO, kU, 185.0, 140.0, 1.0f, 0.0f}},
                                           8);
    const std::vector<float> stab = Stab(60.0, 0.8, 11);
    return Mix({{&voice, 1.0f}, {&stab, 0.4f}});
}

std::vector<float> Ko() {
    // The silent 0.08 s syllable parts the two letters. The second is held longest and drops from
    // 165 to 105 Hz.
    const std::vector<float> voice = Voice({{0.05, kE, kE, 150.0, 150.0, 0.0f, 1.2f, 2500.0},
                                            {0.28, kE, kI, 170.0, 160.0, 1.0f, 0.0f},
                                            {0.08, kI, kO, 150.0, 150.0, 0.0f, 0.0f},
                                            {0.6, kO, kU, 165.0, 105.0, 1.0f, 0.0f}},
                                           3);
    // A low hit under the call: the fight is over.
    Noise noise(33);
    SvfFilter dark(kSynthRate);
    dark.Set(300.0, 0.2);
    double phase = 0.0;
    const std::vector<float> boom = RenderMono(0.9, [&](double t) {
        // The boom starts with the voice, and its pitch falls from 165 towards 45 Hz.
        const double hz = 45.0 + 120.0 * std::exp(-t / 0.04);
        phase = WrapPhase(phase + hz * kDt);
        return (Sine(phase) + dark.Low(noise.Next()) * 1.5f) * Percussive(t, 0.001, 0.25, 0.9);
    });
    return Mix({{&voice, 1.0f}, {&boom, 0.6f}});
}

/// Which sounds speak in the arena and so get its echo.
bool IsCall(MenuSoundIndex index) {
    return index == MenuSoundIndex::READY || index == MenuSoundIndex::FIGHT || index == MenuSoundIndex::GO ||
           index == MenuSoundIndex::KO || index == MenuSoundIndex::VICTORY || index == MenuSoundIndex::LOSE;
}

std::vector<float> Recipe(MenuSoundIndex index) {
    switch (index) {
        case MenuSoundIndex::BACK: return Back();
        case MenuSoundIndex::FIGHT: return Fight();
        case MenuSoundIndex::READY: return Ready();
        case MenuSoundIndex::KO: return Ko();
        case MenuSoundIndex::CLICK: return Click();
        case MenuSoundIndex::CHOOSE: return Choose();
        case MenuSoundIndex::SELECT_CHARACTER: return SelectCharacter();
        case MenuSoundIndex::SELECT_MODE: return SelectMode();
        case MenuSoundIndex::GO: return Go();
        case MenuSoundIndex::VICTORY: return Victory();
        case MenuSoundIndex::LOSE: return Lose();
        case MenuSoundIndex::None: break;
    }
    return {};
}

}  // namespace

RenderedSound MenuSynth::Make(MenuSoundIndex index) {
    std::vector<float> mono = Recipe(index);
    // None, or a value outside the enumeration, leaves here as an empty two-channel sound, before
    // any of the level and reverb steps.
    if (mono.empty()) return RenderedSound{{}, 2};
    // Levels the dry sound first, so the reverb gets the same input peak for every call.
    Normalize(mono, kPeak);
    // The padding is counted in mono samples, so it must come before ToStereo to be a full 0.5 s
    // long.
    RenderedSound sound{ToStereo(IsCall(index) ? Padded(std::move(mono), 0.5) : mono), 2};
    // Uses the same test as the padding above; a sound given reverb without it would have its tail
    // cut off.
    if (IsCall(index)) Reverb(kSynthRate, 0.55f, 0.4f, 0.5f).ProcessOnce(sound.samples);
    // Stereo conversion and reverb can shift the peak, so the level is set again. The fade comes
    // last, to leave the ends of the finished samples at rest.
    Normalize(sound.samples, kPeak);
    FadeEdges(sound.samples, 2);
    return sound;
}

}  // namespace aura::synth
