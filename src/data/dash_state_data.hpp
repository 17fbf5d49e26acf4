#pragma once
// The teleport dash of one power level.

namespace aura {

struct DashStateData {
    /// Delay before the fighter reappears next to the opponent (s).
    float waitTime = 0.0f;
    /// Time from which another teleport can be chained (s).
    float changeTime = 0.0f;
    /// Length of the dash (s).
    float endTime = 0.0f;
    /// KI paid per teleport; a teleport is refused while KI is below it.
    float kiCost = 0.0f;
};

}  // namespace aura
