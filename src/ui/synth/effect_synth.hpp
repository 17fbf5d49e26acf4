#pragma once
// The fighters' combat sounds: swings, impacts, charges, blasts and the beam, one recipe per SoundIndex.
#include "data/sound_index.hpp"
#include "ui/synth/rendered_sound.hpp"

namespace aura::synth {

class EffectSynth {
public:
    /// The sound for `index` at kSynthRate; the same samples on every call. `None` (or a value outside
    /// the enumeration) gives an empty sound. KI_CHARGE_LOOP is made to loop without a seam.
    static RenderedSound Make(SoundIndex index);
};

}  // namespace aura::synth
