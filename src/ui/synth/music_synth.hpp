#pragma once
// Renders a Song into a seamless stereo loop: drums, bass, pad, arpeggio and lead, with an echo and a
// room around the melodic parts. Every note and effect tail past the end wraps into the start, so the
// last sample runs into the first exactly as any two neighbouring samples do.
#include "ui/music_index.hpp"
#include "ui/synth/rendered_sound.hpp"
#include "ui/synth/song.hpp"

namespace aura::synth {

class MusicSynth {
public:
    /// The track for `index` at kSynthRate, stereo, a whole number of bars long; empty for None.
    static RenderedSound Make(MusicIndex index);
    /// `song` rendered the same way; empty when it has no chords or no tempo.
    static RenderedSound Render(const Song& song);
};

}  // namespace aura::synth
