#pragma once
// The interface sounds: clicks and blips for the menus, stingers for results, and the announcer's
// calls, voiced by a formant filter over a buzzing source (no recorded speech anywhere).
#include "ui/menu_sound_index.hpp"
#include "ui/synth/rendered_sound.hpp"

namespace aura::synth {

class MenuSynth {
public:
    /// The sound for `index` at kSynthRate, stereo; the same samples on every call. `None` (or a value
    /// outside the enumeration) gives an empty sound.
    static RenderedSound Make(MenuSoundIndex index);
};

}  // namespace aura::synth
