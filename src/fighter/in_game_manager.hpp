#pragma once
// The fight controller as the fighters reach it: the call that ends the fight. The fight controller
// replaces this stand-in; the name and the call are the ones the fighters use.
#include <optional>

#include "core/engine_names.hpp"
#include "platform/core/engine_statics.hpp"

namespace aura {

class InGameManager : public Component {
public:
    /// The controller of the running fight scene; none outside a fight (the fighters then skip the call).
    static inline platform::EngineStatic<Ref<InGameManager>> instance{Ref<InGameManager>()};
    /// Survival: the next enemy is on its way.
    static inline platform::EngineStatic<bool> SerNewEnemy{false};

    /// A fighter fell: `isWin` tells whether the player won.
    void BattleEnd(bool isWin);
    /// The argument of the last BattleEnd, none before the first.
    std::optional<bool> endedWithWin;

protected:
    void Awake() override;
};

}  // namespace aura
