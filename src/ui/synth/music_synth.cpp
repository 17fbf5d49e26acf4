/*
 * Turns a Song into one period of a stereo loop. Render fixes the length of a sixteenth in whole
 * frames, then walks the bars and steps, where pattern characters and melody notes make the
 * instrument functions add voices to a LoopBuffer. The buffers share one frame count, so they can
 * be summed sample by sample. The lead gets its echo first, joins the pad and arpeggio, and passes
 * with them through the reverb; drums and bass stay dry. A soft clip and the normalizing come
 * last.
 */
#include "ui/synth/music_synth.hpp"

#include <array>
#include <cmath>
#include <sstream>

#include "ui/synth/envelope.hpp"
#include "ui/synth/noise.hpp"
#include "ui/synth/oscillator.hpp"
#include "ui/synth/reverb.hpp"
#include "ui/synth/song_book.hpp"
#include "ui/synth/svf_filter.hpp"

namespace aura::synth {
namespace {

constexpr double kDt = 1.0 / kSynthRate;
/// Filter sweeps move this often (in samples): smooth to the ear, and far cheaper than every sample.
constexpr int kControlPeriod = 32;
constexpr int kStepsPerBar = 16;
constexpr float kPeak = 0.8f;
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

/// One period of the loop, written to circularly: whatever runs past the end lands at the start.
class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames) : samples_(frames * 2) {}

    std::size_t Frames() const { return samples_.size() / 2; }
    std::vector<float>& Samples() { return samples_; }

    /// Writes `fn(t)` from `startFrame` for `seconds`, placed by `pan`.
    template <typename Fn>
    void Add(std::size_t startFrame, double seconds, float pan, Fn&& fn) {
        // Equal-power panning: the squared gains add up to 1, so the centre gives about 0.71 on
        // each side. A pan outside -1..1 would take the root of a negative number.
        const float left = std::sqrt(0.5f * (1.0f - pan));
        const float right = std::sqrt(0.5f * (1.0f + pan));
        const auto count = static_cast<std::size_t>(seconds * kSynthRate);
        const std::size_t frames = Frames();
        std::size_t at = startFrame % frames;
        // `fn` runs once per sample in time order, which lets the voices keep phase and filter
        // state between calls. Only the write position wraps; `t` keeps counting, so a tail
        // carries on unbroken at the start.
        for (std::size_t i = 0; i < count; ++i, ++at) {
            if (at == frames) at = 0;
            const float s = fn(static_cast<double>(i) * kDt);
            samples_[2 * at] += s * left;
            samples_[2 * at + 1] += s * right;
        }
    }

    void MixInto(std::vector<float>& out, float gain) const {
        for (std::size_t i = 0; i < samples_.size(); ++i) out[i] += samples_[i] * gain;
    }

private:
    std::vector<float> samples_;
};

float Accent(char c) { return c == 'X' ? 1.0f : 0.6f; }

void Kick(LoopBuffer& bus, std::size_t at, float level) {
    // The pitch falls from 158 Hz to near 48 Hz. Since the frequency changes, the phase is summed
    // step by step; computing it as hz * t would bend the sweep.
    double phase = 0.0;
    bus.Add(at, 0.4, 0.0f, [&](double t) {
        const double hz = 48.0 + 110.0 * std::exp(-t / 0.035);
        phase = WrapPhase(phase + hz * kDt);
        return Drive(Sine(phase) * Percussive(t, 0.001, 0.16, 0.4, 0.05) * 1.3f, 1.5f) * level;
    });
}

void Snare(LoopBuffer& bus, std::size_t at, float level, std::uint32_t seed) {
    Noise noise(seed);
    SvfFilter high(kSynthRate);
    high.Set(1800.0, 0.2);
    bus.Add(at, 0.3, 0.05f, [&](double t) {
        const float body = Sine(WrapPhase(185.0 * t)) * Percussive(t, 0.001, 0.05, 0.3);
        const float rattle = high.High(noise.Next()) * Percussive(t, 0.001, 0.09, 0.3, 0.05);
        return (body * 0.6f + rattle * 0.8f) * level;
    });
}

void Hat(LoopBuffer& bus, std::size_t at, float level, bool open, std::uint32_t seed) {
    Noise noise(seed);
    SvfFilter high(kSynthRate);
    high.Set(7500.0, 0.3);
    const double seconds = open ? 0.25 : 0.07;
    bus.Add(at, seconds, 0.25f, [&](double t) {
        return high.High(noise.Next()) * Percussive(t, 0.0005, open ? 0.08 : 0.018, seconds) * level * 0.45f;
    });
}

void Bass(LoopBuffer& bus, std::size_t at, double note, double gate, float level) {
    const double hz = NoteHz(note);
    SvfFilter tone(kSynthRate);
    double phase = 0.0;
    int tick = 0;
    bus.Add(at, gate + 0.04, 0.0f, [&](double t) {
        phase = WrapPhase(phase + hz * kDt);
        // `tick` is 0 on the first sample, so the cutoff is set before the filter is first used;
        // it falls from 1560 Hz towards 160 Hz.
        if (tick++ % kControlPeriod == 0) tone.Set(160.0 + 1400.0 * std::exp(-t / 0.07), 0.45);
        const float body = tone.Low(Saw(phase, hz * kDt)) + 0.6f * Sine(phase);
        return body * Adsr(t, 0.003, 0.1, 0.7, gate, 0.04) * level * 0.55f;
    });
}

/// A held chord of detuned saws, each tone placed a little apart for width.
void Pad(LoopBuffer& bus, std::size_t at, const std::array<double, 3>& notes, double seconds, const Song& song) {
    for (int v = 0; v < 3; ++v) {
        for (int side = 0; side < 2; ++side) {
            const double hz = NoteHz(notes[v]) * (side ? 1.004 : 0.996);
            SvfFilter tone(kSynthRate);
            tone.Set(song.padCutoff, 0.2);
            double phase = 0.25 * v + 0.5 * side;
            bus.Add(at, seconds + 0.4, side ? 0.5f : -0.5f, [&](double t) {
                phase = WrapPhase(phase + hz * kDt);
                return tone.Low(Saw(phase, hz * kDt)) * Adsr(t, song.padAttack, 0.3, 0.8, seconds, 0.4) *
                       song.padLevel * 0.09f;
            });
        }
    }
}

void Pluck(LoopBuffer& bus, std::size_t at, double note, float pan, float level) {
    const double hz = NoteHz(note);
    SvfFilter tone(kSynthRate);
    double phase = 0.0;
    int tick = 0;
    float envelope = 0.0f;
    bus.Add(at, 0.35, pan, [&](double t) {
        phase = WrapPhase(phase + hz * kDt);
        if (tick++ % kControlPeriod == 0) {
            tone.Set(600.0 + 3500.0 * std::exp(-t / 0.05), 0.3);
            envelope = Percussive(t, 0.002, 0.1, 0.35, 0.05);
        }
        return tone.Low(Pulse(phase, hz * kDt, 0.3)) * envelope * level * 0.2f;
    });
}

void Lead(LoopBuffer& bus, std::size_t at, double note, double gate, const Song& song) {
    const double hz = NoteHz(note);
    SvfFilter tone(kSynthRate);
    tone.Set(song.leadCutoff, 0.35);
    double a = 0.0, b = 0.0;
    bus.Add(at, gate + 0.1, 0.1f, [&](double t) {
        // Vibrato arrives only on held notes, as a player would add it.
        const double vibrato = 1.0 + 0.006 * SmoothStep(0.15, 0.4, t) * std::sin(kTau * 5.2 * t);
        a = WrapPhase(a + hz * vibrato * kDt);
        b = WrapPhase(b + hz * vibrato * 1.003 * kDt);
        // leadSquare crossfades the two waves: 0.3 gives 0.7 saw plus 0.3 square.
        const float wave = (1.0f - song.leadSquare) * Saw(a, hz * kDt) + song.leadSquare * Pulse(b, hz * kDt, 0.5);
        return tone.Low(wave) * Adsr(t, 0.01, 0.15, 0.75, gate, 0.1) * song.leadLevel * 0.22f;
    });
}

/// Feedback echo around the loop: the left repeats after three sixteenths, the right after four.
void EchoLoop(std::vector<float>& samples, std::size_t stepFrames, float feedback) {
    const std::size_t frames = samples.size() / 2;
    for (int side = 0; side < 2; ++side) {
        const std::size_t delay = stepFrames * (side ? 4 : 3) % frames;
        std::vector<float> echo(frames);
        // Two rounds settle the repeats that cross the seam.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < frames; ++i) {
                const std::size_t from = (i + frames - delay) % frames;
                // Each repeat is fed back through the same gain: at 0.3 a note returns at 0.3,
                // 0.09, 0.027. In the first pass the opening frames read a tail that is still
                // zero; the second reads it filled.
                echo[i] = (samples[2 * from + side] + echo[from]) * feedback;
            }
        }
        // Added only after both passes, because the passes must read the dry signal.
        for (std::size_t i = 0; i < frames; ++i) samples[2 * i + side] += echo[i];
    }
}

struct MelodyNote {
    int eighth = 0;
    int length = 1;
    double note = 0.0;
};

/// Reads the melody tokens (see Song) into notes with their lengths in eighths.
std::vector<MelodyNote> ParseMelody(const Song& song, int& eighths) {
    const auto& scale = song.minor ? kMinor : kMajor;
    std::vector<MelodyNote> notes;
    std::istringstream in(song.melody);
    std::string token;
    eighths = 0;
    bool holding = false;
    while (in >> token) {
        if (token == "|") continue;
        if (token == "-") {
            // A '-' lengthens the last note only while one is held; after a rest, or before the
            // first note, it just passes time. The flag also keeps back() from being called on an
            // empty list. "1' - . -" gives one note of length 2 and 4 eighths.
            if (holding) ++notes.back().length;
        } else if (token == ".") {
            holding = false;
        } else if (token[0] >= '1' && token[0] <= '7') {
            double note = song.tonic + scale[static_cast<std::size_t>(token[0] - '1')];
            // With tonic 62 in minor, "7#" is 62 + 10 + 1 = 73; in major, "2'" is 62 + 2 + 12 =
            // 76. Marks add up, and unknown ones add nothing.
            for (char mark : token.substr(1)) note += mark == '\'' ? 12 : mark == ',' ? -12 : mark == '#' ? 1 : 0;
            notes.push_back(MelodyNote{eighths, 1, note});
            holding = true;
        } else {
            continue;
        }
        ++eighths;
    }
    return notes;
}

}  // namespace

RenderedSound MusicSynth::Make(MusicIndex index) { return Render(SongBook::For(index)); }

RenderedSound MusicSynth::Render(const Song& song) {
    // Without chords the loop would have no frames to wrap around, and a tempo of zero would
    // divide by zero.
    if (song.chords.empty() || song.bpm <= 0.0) return RenderedSound{{}, 2};
    // Whole frames per step, so every bar and the loop itself fall on exact sample positions.
    const auto stepFrames = static_cast<std::size_t>(std::lround(kSynthRate * 60.0 / song.bpm / 4.0));
    // Taken from the rounded frame count, not from bpm, so note lengths match the grid: 92 bpm
    // gives 7190.2, rounded to 7190 frames, or 0.163 s.
    const double stepSeconds = static_cast<double>(stepFrames) / kSynthRate;
    const int progression = static_cast<int>(song.chords.size());
    const int bars = progression * std::max(1, song.repeats);
    const std::size_t frames = stepFrames * kStepsPerBar * static_cast<std::size_t>(bars);
    LoopBuffer drums(frames);
    LoopBuffer low(frames);
    LoopBuffer melodic(frames);
    LoopBuffer lead(frames);

    int melodyEighths = 0;
    const std::vector<MelodyNote> melody = ParseMelody(song, melodyEighths);
    // Only full bars count: 20 eighths make 2 bars, and the last 4 are not reached. The minimum of
    // 1 keeps the remainder taken by melodyBars defined.
    const int melodyBars = std::max(1, melodyEighths / 8);

    // Raised before every snare and hat, so hits differ in their noise while the whole track
    // repeats exactly.
    std::uint32_t seed = 1;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = song.chords[static_cast<std::size_t>(bar % progression)];
        // The chords sit an octave under the lead's tonic. Tonic 69 with a major chord on 8 gives
        // tones 65, 69, 72, 77; the bass then plays 53 for 'R', and the arpeggio adds 12 to its
        // tone.
        const double root = song.tonic - 12 + chord.root;
        const std::array<double, 4> tones{root, root + (chord.minor ? 3 : 4), root + 7, root + 12};
        const std::size_t barStart = static_cast<std::size_t>(bar) * kStepsPerBar * stepFrames;
        // Fills play only in the loop's final bar, not at the end of each repeat; an empty fill
        // keeps the normal pattern.
        const bool last = bar == bars - 1;
        const std::string& kick = last && !song.fillKick.empty() ? song.fillKick : song.kick;
        const std::string& snare = last && !song.fillSnare.empty() ? song.fillSnare : song.snare;

        Pad(melodic, barStart, {tones[0], tones[1], tones[2]}, stepSeconds * kStepsPerBar, song);
        for (int step = 0; step < kStepsPerBar; ++step) {
            const std::size_t at = barStart + static_cast<std::size_t>(step) * stepFrames;
            const auto s = static_cast<std::size_t>(step);
            if (s < kick.size() && (kick[s] == 'X' || kick[s] == 'x')) Kick(drums, at, Accent(kick[s]));
            if (s < snare.size() && (snare[s] == 'X' || snare[s] == 'x')) Snare(drums, at, Accent(snare[s]), ++seed);
            if (s < song.hat.size() && song.hat[s] != '.') {
                Hat(drums, at, Accent(song.hat[s]), song.hat[s] == 'o', ++seed);
            }
            if (s < song.bass.size() && (song.bass[s] == 'R' || song.bass[s] == 'F' || song.bass[s] == 'O')) {
                // Counts the run of '-' after the note, stopping at the pattern's end: "R--R"
                // gives the first note 3 steps. The gate is 0.9 of that span, so the release
                // begins before the next note.
                int length = 1;
                while (s + length < song.bass.size() && song.bass[s + length] == '-') ++length;
                const double offset = song.bass[s] == 'F' ? 7 : song.bass[s] == 'O' ? 12 : 0;
                Bass(low, at, root - 12 + offset, stepSeconds * length * 0.9, song.bassLevel);
            }
            if (s < song.arp.size() && song.arp[s] >= '0' && song.arp[s] <= '3') {
                const double note = tones[static_cast<std::size_t>(song.arp[s] - '0')] + 12;
                Pluck(melodic, at, note, step % 2 ? 0.35f : -0.35f, song.arpLevel);
            }
        }
        if (bar >= song.leadFromBar) {
            // The melody follows the bar number, not the lead's entry: with leadFromBar 4 and an
            // 8-bar melody, the lead enters at eighth 32 and reaches eighth 0 in bar 8.
            const int firstEighth = (bar % melodyBars) * 8;
            for (const MelodyNote& n : melody) {
                if (n.eighth < firstEighth || n.eighth >= firstEighth + 8) continue;
                const std::size_t at = barStart + static_cast<std::size_t>(n.eighth - firstEighth) * 2 * stepFrames;
                Lead(lead, at, n.note, stepSeconds * 2 * n.length * 0.92, song);
            }
        }
    }

    // The echo must run before the mix, so that it repeats the lead alone, and the reverb after
    // it, so that the repeats get the room too.
    EchoLoop(lead.Samples(), stepFrames, song.echoFeedback);
    lead.MixInto(melodic.Samples(), 1.0f);
    Reverb(kSynthRate, 0.6f, 0.45f, song.reverbWet).ProcessLoop(melodic.Samples());

    RenderedSound track{std::vector<float>(frames * 2), 2};
    drums.MixInto(track.samples, 0.8f * song.drumLevel);
    low.MixInto(track.samples, 1.0f);
    melodic.MixInto(track.samples, 1.0f);
    // A cheap rational soft clip: it only tames the rare peaks where every part lands together.
    for (float& s : track.samples) s = s / (1.0f + 0.25f * std::abs(s));
    // Must follow the clip, which changes the peak: a sample of 2 comes out of it at 1.33.
    Normalize(track.samples, kPeak);
    return track;
}

}  // namespace aura::synth
