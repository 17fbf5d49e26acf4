#pragma once
// KI charging and transformation that both fighters share: a wait, then KI rising to the cap with the
// charge aura shown; entered with full KI below the top power level, the fighter transforms instead.
// Each fighter brings its own cap (the player's may be raised by a booster) and its own level-up.
#include <functional>

namespace aura {

class BaseCharacter;

/// A base of both fighters' charge states; the state passes its own fighter to every call.
class ChargeEnergyRun {
public:
    /// KI a transformation costs.
    static constexpr float kTransformCost = 50.0f;

    /// KI is rising now (the wait is over).
    bool isActiveCharge = false;
    /// Seconds left before charging starts; negative when no wait is pending. It starts negative so a
    /// first entry that only idles at full KI can still be left.
    float waitTime = -1.0f;
    bool isMaxKi = false;

protected:
    ChargeEnergyRun() = default;
    ~ChargeEnergyRun() = default;
    ChargeEnergyRun(const ChargeEnergyRun&) = delete;
    ChargeEnergyRun& operator=(const ChargeEnergyRun&) = delete;

    /// Below `cap`: the charge pose and its wait. At the cap on the top level: only idles. At the cap
    /// below it: pays the transformation, runs `powerUpLevel` (the fighter's own level-up) and shows the
    /// transformation with the new level's colour and wait.
    void EnterCharge(BaseCharacter& fighter, float cap, const std::function<void()>& powerUpLevel);
    /// One frame: the wait runs down, then KI rises until it reaches `cap`; KI never ends a frame above it.
    void AdvanceCharge(BaseCharacter& fighter, float cap);
    /// Hides the transformation and charge auras.
    void LeaveCharge(BaseCharacter& fighter);
};

}  // namespace aura
