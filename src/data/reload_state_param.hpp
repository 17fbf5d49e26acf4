#pragma once
// News carried into a running fighter state (`ReloadState`): an attack landed or was blocked, a beam
// finished, met the opponent's beam or lost the struggle. Senders that carry no news pass none.
namespace aura {

/// Base of every message; carries nothing itself. Receivers look for the derived message they expect
/// (`dynamic_cast`) and treat any other as "no news".
struct ReloadStateParam {
    ReloadStateParam() = default;
    ReloadStateParam(const ReloadStateParam&) = default;
    ReloadStateParam& operator=(const ReloadStateParam&) = default;
    virtual ~ReloadStateParam();
};

/// Sent to a combo step by the hit rules when its hit reached the opponent.
struct AtkReloadParam : ReloadStateParam {
    AtkReloadParam(bool isHitOP_, bool isHitBlock_) : isHitOP(isHitOP_), isHitBlock(isHitBlock_) {}

    /// The attack landed on the opponent.
    bool isHitOP = false;
    /// The attack was blocked.
    bool isHitBlock = false;
};

/// Sent to the beam's state by the beam.
struct SuperSkillReloadParam : ReloadStateParam {
    SuperSkillReloadParam(bool isEndSkill_, bool isHitSuperSkill_, bool isLosehitFight_)
        : isEndSkill(isEndSkill_), isHitSuperSkill(isHitSuperSkill_), isLosehitFight(isLosehitFight_) {}

    /// The beam finished.
    bool isEndSkill = false;
    /// The beam met the opponent's beam.
    bool isHitSuperSkill = false;
    /// The beam lost the beam struggle.
    bool isLosehitFight = false;
};

}  // namespace aura
