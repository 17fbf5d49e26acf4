#pragma once
// The strong dash attack of one power level.
#include "data/sound_index.hpp"

namespace aura {

struct SuperMoveData {
    /// Played when the dash starts.
    SoundIndex pushSound = SoundIndex::None;
    /// Played when the dash connects and turns into the strong hit.
    SoundIndex atkSound = SoundIndex::None;
    /// Time during which the dash moves the fighter (s).
    float moveTime = 0.0f;
    /// State length when the dash did not connect (s).
    float endMoveTime = 0.0f;
    /// State length counted from the moment the dash connected (s).
    float endAtkTime = 0.0f;
    /// Dash speed at the start (units/s).
    float spdMax = 0.0f;
    /// Proportional slow-down rate (speed loses speed x friction x dt each frame).
    float friction = 0.0f;
};

}  // namespace aura
