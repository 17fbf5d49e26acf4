#pragma once
// The game's four tracks as scores.
#include "ui/music_index.hpp"
#include "ui/synth/song.hpp"

namespace aura::synth {

class SongBook {
public:
    /// The score of `index`; an empty score (no chords) for None or a value outside the enumeration.
    static Song For(MusicIndex index);
};

}  // namespace aura::synth
