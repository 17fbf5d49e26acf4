#pragma once
// One melee combo step of one power level.
#include "data/sound_index.hpp"

namespace aura {

struct AtkStateData {
    /// Lunge speed at the start of the step (units/s).
    float spdMax = 0.0f;
    /// Played when the step starts.
    SoundIndex atkSound = SoundIndex::None;
    /// Linear slow-down of the lunge (speed loses friction x dt each frame, not below 0).
    float friction = 0.0f;
    /// Time during which the lunge moves the fighter (s).
    float moveTime = 0.0f;
    /// Length of the step (s).
    float endTime = 0.0f;
    /// Time from which the next step (or, on the last step, block, charge or KI blast) can be chosen (s).
    float changeTime = 0.0f;
};

}  // namespace aura
