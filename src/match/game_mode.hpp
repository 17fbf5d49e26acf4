#pragma once
// The four modes of play, numbered as the mode table keys them (mode + 4 x difficulty).

namespace aura {

enum class GameMode : int {
    ARCADE = 0,  ///< presented and played as story mode
    VERSUS = 1,
    SURVIVAL = 2,
    TRANING = 3,
};

}  // namespace aura
