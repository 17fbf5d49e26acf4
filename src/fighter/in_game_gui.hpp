#pragma once
// The fight HUD as the fighters reach it: the player's HUD block, the beam-struggle push button, the
// fight-clock flags and the end-of-fight call. The fight HUD replaces this stand-in with the real
// screen; the names here are the ones the fighters use.
#include <optional>

#include "core/engine_names.hpp"
#include "fighter/hub.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class InGameGUI : public Component {
public:
    /// The HUD of the running fight scene; none outside a fight (the fighters then skip HUD calls).
    static inline platform::EngineStatic<Ref<InGameGUI>> instance{Ref<InGameGUI>()};
    /// The fight's time has run out: the player's fighter drains its HP every frame while set.
    static inline platform::EngineStatic<bool> EndTIme{false};
    /// Stops the fight clock.
    static inline platform::EngineStatic<bool> PauseTime{false};

    /// The two fighters' HUD blocks; set up with the HUD, live as long as it.
    Ref<Hub> p1Hub;
    Ref<Hub> p2Hub;
    /// Shown while a beam struggle runs.
    Ref<GameObject> pushBtn;
    /// The knock-out display should start.
    bool startShowDeadOne = false;

    /// Starts the end-of-fight sequence for the winner given.
    void ActEndFight(bool isPlayerWin);
    /// Survival: shows the beaten enemy, then asks the fight controller for the next one.
    void ActShowNewEnemy();
    /// The argument of the last ActEndFight, none before the first.
    std::optional<bool> endedWithPlayerWin;
    /// How often ActShowNewEnemy was called.
    int newEnemyShown = 0;

protected:
    void Awake() override;
};

}  // namespace aura
