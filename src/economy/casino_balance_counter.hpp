#pragma once
// The lucky spin's zeni balance in its title bar, animated one zeni per kStepSeconds: up to the balance
// after a prize, down to it after a zeni spin. A new count stops the one running; off screen the balance
// is shown at once.
//
// Lives on the zeni chip's amount of the "CasinoView" object (BuildCasinoView); the screen calls it.
// Main thread only.
#include "core/engine_names.hpp"
#include "platform/ui/text.hpp"

namespace aura {

class CasinoBalanceCounter : public Component {
public:
    static constexpr float kStepSeconds = 0.02f;

    /// The balance text; set by the prefab.
    Ref<platform::Text> label;

    /// Counts from `from` + 1 up to the balance (nothing to count when the balance is not above it).
    void CountUpFrom(int from);
    /// Counts from `from` - 1 down to the balance.
    void CountDownFrom(int from);
    /// Stops any count and shows the balance.
    void ShowBalance();

private:
    Routine CountUp(int from);
    Routine CountDown(int from);
    void Run(Routine count);

    RoutineHandle running_;
};

}  // namespace aura
