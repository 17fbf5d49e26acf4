#pragma once
// The score of one looping track: harmony, patterns and a lead line, read by MusicSynth.
#include <string>
#include <vector>

namespace aura::synth {

/// One bar's harmony: a triad on `root` semitones above the key's tonic.
struct Chord {
    int root = 0;
    bool minor = false;
};

/// Plain data. Patterns hold one character per sixteenth note and repeat every bar:
///  - drums ('kick', 'snare', 'hat'): 'X' accented hit, 'x' soft hit, 'o' open hat, anything else silence;
///  - `bass`: 'R' chord root, 'F' fifth, 'O' octave, '-' holds the note before, '.' rest;
///  - `arp`: '0'..'3' the chord's tones bottom to top ('3' the octave), '.' rest.
/// `melody` holds one token per eighth note, separated by spaces ('|' marks bars for the eye): a
/// scale degree 1..7, then ' for each octave up or , down and # to raise it; '-' holds; '.' rests.
struct Song {
    double bpm = 120.0;
    /// MIDI note of the key's tonic in the lead's octave.
    int tonic = 69;
    bool minor = true;
    /// One chord per bar; the track lasts chords.size() * repeats bars.
    std::vector<Chord> chords;
    int repeats = 1;
    std::string melody;
    /// First bar (0-based) in which the lead plays; the bars before it are the groove alone.
    int leadFromBar = 0;
    std::string kick;
    std::string snare;
    std::string hat;
    /// The last bar's drums, leading back into the first.
    std::string fillKick;
    std::string fillSnare;
    std::string bass;
    std::string arp;
    double padAttack = 0.3;
    double padCutoff = 1500.0;
    double leadCutoff = 3000.0;
    /// 0 = all saw, 1 = all square.
    float leadSquare = 0.3f;
    float drumLevel = 1.0f;
    float bassLevel = 1.0f;
    float padLevel = 1.0f;
    float arpLevel = 1.0f;
    float leadLevel = 1.0f;
    float reverbWet = 0.5f;
    float echoFeedback = 0.3f;
};

}  // namespace aura::synth
