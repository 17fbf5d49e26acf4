/*
 * Builds the scores as plain data: one function per track fills a fresh Song, and For picks one by
 * index and returns it. Fields a function leaves alone keep the defaults from Song, so the battle
 * tracks stay in minor, and the menu theme, which sets no repeats, plays its chords once.
 */
#include "ui/synth/song_book.hpp"

namespace aura::synth {
namespace {

// Menu theme: calm but hopeful, a slow major walk with plucked arpeggios; the last bar's V leads home.
Song Main() {
    Song s;
    s.bpm = 92.0;
    s.tonic = 62;
    s.minor = false;
    // Twelve chords with repeats left at 1 make a 12-bar loop. A bare {n} is a major chord, so {7}
    // is the V on 62 + 7.
    s.chords = {{0}, {7}, {9, true}, {5}, {0}, {7}, {5}, {7}, {9, true}, {5}, {0}, {7}};
    s.melody =
        "1' - - 5 3 - 5 - | 7 - - 5 2' - 7 - | 1' - 7 6 3 - - - | 4 - 6 - 1' - 7 6 |"
        "5 - - 3 5 - 1' - | 2' - - 7 5 - 2' 3' | 4' - 3' - 1' - 6 - | 5 - - - 2' - - - |"
        "6 - 1' - 3' - 2' 1' | 6 - - 4 6 - 1' - | 5 - 3 - 5 - 1' - | 7 - - 5 2' - 7 -";
    s.leadFromBar = 4;
    s.kick = "X.........x.....";
    s.snare = "........x.......";
    s.hat = "..x...x...x...x.";
    s.fillKick = "X.........x...x.";
    s.fillSnare = "........x...x.xx";
    // Holds of 8, 4 and 4 steps: root, fifth, root.
    s.bass = "R-------F---R---";
    s.arp = "0.1.2.3.2.1.2.1.";
    s.padAttack = 0.6;
    s.padCutoff = 1200.0;
    s.leadCutoff = 2400.0;
    s.leadSquare = 0.6f;
    s.drumLevel = 0.55f;
    s.bassLevel = 0.8f;
    s.padLevel = 1.0f;
    s.arpLevel = 0.6f;
    s.leadLevel = 0.8f;
    s.reverbWet = 0.8f;
    s.echoFeedback = 0.35f;
    return s;
}

// First battle: four-on-the-floor drive in A minor, resolving VII to i at the loop.
Song Battle0() {
    Song s;
    s.bpm = 140.0;
    s.tonic = 69;
    s.chords = {{0, true}, {8}, {10}, {0, true}, {0, true}, {8}, {5, true}, {10}};
    // Eight chords twice make 16 bars, so the fill is heard once, in bar 15 counting from 0.
    s.repeats = 2;
    s.melody =
        "1' - 7 1' 5 - 3 - | 6 - 5 6 1' - 3' - | 2' - 1' 7 5 - 7 - | 1' - - - 5 - 1' 2' |"
        "3' - 2' 1' 5 - 1' - | 6 - 1' 3' 4' - 3' - | 4' - 3' 1' 6 - 1' - | 7 - 2' - 4' - 2' -";
    s.leadFromBar = 4;
    s.kick = "X...X...X...X...";
    s.snare = "....X.......X...";
    // The closing 'o' opens the hat on the last sixteenth, at the soft level.
    s.hat = "x.X.x.X.x.X.x.Xo";
    s.fillKick = "X...X...X...X.X.";
    s.fillSnare = "....X...x.X.XXXX";
    s.bass = "R.RO.RR.R.RO.RFO";
    s.arp = "0.1.2.1.0.1.2.3.";
    s.padAttack = 0.05;
    s.padCutoff = 1800.0;
    s.leadCutoff = 3500.0;
    s.leadSquare = 0.2f;
    s.padLevel = 0.6f;
    s.arpLevel = 0.45f;
    s.reverbWet = 0.45f;
    s.echoFeedback = 0.3f;
    return s;
}

// Second battle: faster and harder in E minor, the harmonic-minor V pulling back to i.
Song Battle1() {
    Song s;
    s.bpm = 152.0;
    s.tonic = 64;
    // {7} is major although the key is minor: its third lies 7 + 4 = 11 semitones above the tonic,
    // which the melody writes as 7# (10 + 1).
    s.chords = {{0, true}, {0, true}, {8}, {10}, {0, true}, {0, true}, {5, true}, {7}};
    s.repeats = 2;
    s.melody =
        "1' . 1' 2' 3' - 2' 1' | 7 - 5 - 7 1' 2' - | 3' - 1' - 6 - 1' - | 2' - 7 - 5 - 2' - |"
        "1' . 1' 2' 3' - 5' - | 4' - 3' 2' 3' - 1' - | 6 - 1' - 4' - 3' 2' | 2' - 7# - 5 - 7# -";
    s.leadFromBar = 4;
    s.kick = "X..X..X...X..X..";
    s.snare = "....X.......X..x";
    s.hat = "XxXxXxXxXxXxXxXx";
    s.fillKick = "X..X..X...X.X.X.";
    s.fillSnare = "....X...XXXXXXXX";
    s.bass = "RRORRRORRRORRROF";
    // A tone on each sixteenth climbs the chord four times a bar, and its pan alternates from step
    // to step.
    s.arp = "0123012301230123";
    s.padAttack = 0.02;
    s.padCutoff = 2200.0;
    s.leadCutoff = 4200.0;
    s.leadSquare = 0.1f;
    s.padLevel = 0.5f;
    s.arpLevel = 0.35f;
    s.leadLevel = 0.9f;
    s.reverbWet = 0.35f;
    s.echoFeedback = 0.25f;
    return s;
}

// Third battle: a heavy half-time march in D minor over a descending i-VII-VI-V line.
Song Battle2() {
    Song s;
    s.bpm = 128.0;
    s.tonic = 62;
    // Roots are counted up from the tonic, so the bass 'R' plays notes 38, 48, 46 and 45 over the
    // first four bars.
    s.chords = {{0, true}, {10}, {8}, {7}, {0, true}, {10}, {8}, {7}};
    s.repeats = 2;
    s.melody =
        "1' - - 5 1' - 3' - | 2' - - 7 2' - 4' - | 3' - 1' - 6 - 1' - | 7# - - - 5 - - - |"
        "1' - 3' - 5' - 4' 3' | 2' - 4' - 2' - 7 - | 1' - 6 - 3' - 1' - | 7# - 2' - 5 - - -";
    s.leadFromBar = 4;
    s.kick = "X.....X...X.....";
    s.snare = "........X.......";
    s.hat = "x.x.X.x.x.x.X.x.";
    s.fillKick = "X.....X...X.X...";
    s.fillSnare = "........X...X.XX";
    // Held notes of 3, 3, 2, 3, 3 and 2 steps fill the 16, cutting across the even beat.
    s.bass = "R--R--R-R--O--F-";
    s.arp = "0..1..2.3..2..1.";
    s.padAttack = 0.2;
    s.padCutoff = 1600.0;
    s.leadCutoff = 2800.0;
    s.leadSquare = 0.4f;
    s.padLevel = 0.9f;
    s.arpLevel = 0.5f;
    s.reverbWet = 0.6f;
    s.echoFeedback = 0.35f;
    return s;
}

}  // namespace

Song SongBook::For(MusicIndex index) {
    switch (index) {
        case MusicIndex::MAIN: return Main();
        case MusicIndex::BATTLE_0: return Battle0();
        case MusicIndex::BATTLE_1: return Battle1();
        case MusicIndex::BATTLE_2: return Battle2();
        case MusicIndex::None: break;
    }
    // A Song with no chords, which Render turns into an empty clip.
    return Song{};
}

}  // namespace aura::synth
