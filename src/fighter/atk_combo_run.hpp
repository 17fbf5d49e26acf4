#pragma once
// The work of one melee combo step that both fighters share: the lunge that stops at the opponent, the
// news of its hit, and the KI a landed step gives back. Each fighter's step state adds its own choice of
// what comes next.
#include "core/engine_names.hpp"
#include "data/atk_state_data.hpp"
#include "data/reload_state_param.hpp"

namespace aura {

class BaseCharacter;

/// A base of both fighters' combo-step states; the state passes its own fighter to every call.
class AtkComboRun {
public:
    int comboIndex() const { return _comboIndex; }

    AtkStateData stateData;
    float _runStateTime = 0.0f;
    float _atkSpeed = 0.0f;
    Vec2 _atkDirection;
    bool _isHitOP = false;
    bool _isHitBlock = false;

protected:
    /// `comboIndex` is 0 to 3 and fixed for the step's life.
    explicit AtkComboRun(int comboIndex) : _comboIndex(comboIndex) {}
    ~AtkComboRun() = default;
    AtkComboRun(const AtkComboRun&) = delete;
    AtkComboRun& operator=(const AtkComboRun&) = delete;

    /// This step's record of the fighter's current level (an empty one when the level has too few).
    void LoadStep(const BaseCharacter& fighter);
    /// Resets the run, aims the lunge, plays the step's animation, trail and sound.
    void EnterStep(BaseCharacter& fighter);
    /// Takes an `AtkReloadParam`; any other message is no news.
    void TakeHitNews(const ReloadStateParam* reloadData);
    /// One frame of the lunge, then the step's clock.
    void AdvanceStep(BaseCharacter& fighter);
    /// A landed hit gives 5 KI while KI is below the level's own maxKI (never a boosted cap); the trail stops.
    void LeaveStep(BaseCharacter& fighter);

private:
    int _comboIndex = 0;
};

}  // namespace aura
