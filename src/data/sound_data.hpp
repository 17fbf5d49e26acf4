#pragma once
// One fighter sound of a power level, played through the fighter's sound handle.
#include <string>

#include "data/sound_index.hpp"

namespace aura {

/// Plain data owned by its `CharacterInfo`. Every level of one fighter lists the same sounds in the
/// same order: a level change swaps the clips of the sources made for the first level.
struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    /// Name of a clip of the synthesized sound bank; empty means silent.
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool isLoop = false;
};

}  // namespace aura
