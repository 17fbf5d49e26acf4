#pragma once
// The engine's clocks for one frame. Game time moves by a fixed step times the time scale, so a run
// with the same inputs repeats exactly; nothing here reads the wall clock.
#include <cstdint>

namespace platform {

struct FrameTime {
    double time = 0.0;            ///< scaled game time since the engine started, seconds
    double unscaledTime = 0.0;    ///< unscaled time since the engine started, seconds
    float deltaTime = 0.0f;       ///< scaled length of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;       ///< 0 freezes game time, timed routines and scaled tweens
    std::int64_t frameCount = 0;  ///< frames stepped so far; the frame being stepped has this index
    int targetFrameRate = 30;     ///< the fixed step is 1 / this
};

}  // namespace platform
