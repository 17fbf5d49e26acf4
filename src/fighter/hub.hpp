#pragma once
// One fighter's panel on the fight HUD: portrait, name, the HP bar with a trailing "damage" bar behind
// it, the KI bar and the numbers beside them. The fighters feed it through SetHp and SetMana, the fight
// controller through SetAvatar.
#include <string>
#include <string_view>

#include "core/engine_names.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace aura {

/// Lives on the panel object: the player's is named "P1" (the HP goal below relies on it), the
/// computer's "P2". A fighter holds it as `Ref<Hub>` and skips the update when it is none.
///
/// The widget references are set by the HUD prefab and live as long as the panel. Any of them may be
/// none (a fight a test builds by hand gives a bare panel): the panel then only keeps what it would
/// show, which the read-outs below answer either way.
///
/// Hooks: OnEnable clears InGameManager::star80hp; Update (every frame) shrinks the trailing bar and, on
/// "P1", checks the story HP goal; OnDisable clears InGameGUI::PauseTime.
class Hub : public Component {
public:
    /// Seconds the trailing bar holds after a change of HP before it starts to shrink.
    static constexpr float DelayTime = 0.8f;
    /// What the trailing bar loses each frame once it shrinks (fractions of a full bar).
    static constexpr float kDelayShrinkPerFrame = 0.001f;
    static constexpr std::string_view kPlayerPanel = "P1";
    /// Integer entry + the story level: present once the level's HP goal was earned. The key says 80 but
    /// the goal is 70 percent; stored saves rely on the name.
    static constexpr std::string_view kHpGoalKeyPrefix = "HP_80_";
    static constexpr int kHpGoalPercent = 70;

    Ref<platform::Image> IMG_AVATAR;
    /// The fighter's initial, shown over IMG_AVATAR while no picture is.
    Ref<platform::Text> avatarMonogram;
    /// Fill amounts 0..1; the trailing bar draws behind the HP bar.
    Ref<platform::Image> IMG_HP;
    Ref<platform::Image> IMG_KI;
    Ref<platform::Image> IMG_DELAYHP;
    Ref<platform::Text> Name_Chrt;
    Ref<platform::Text> HpTxt;
    Ref<platform::Text> KiTxt;

    /// Seconds left before the trailing bar starts to shrink; below 0 it is shrinking.
    float mLastTime = 0.0f;
    /// The HP last shown, in percent (0 to 100).
    int hptemp = 0;

    /// Portrait = the picture "UI/MenuAvatar/" + `image` when one is registered, else (and that is not
    /// logged) a monogram of the fighter's name on a colour of its own; Name_Chrt = the name of record
    /// `num` of the fighter table. A record that is not there is logged and the name stays.
    void SetAvatar(std::string_view image, int num);
    /// Portrait = `spr`.
    void SetAvatar(const platform::Sprite& spr);
    /// Nothing: the maximum arrives with every SetHp.
    void SetMaxHp(int maxHp);
    /// HP bar = `fraction`; the trailing bar holds at the HP shown before (restarting from it when it
    /// was already shrinking) for DelayTime; HpTxt = "hp/maxhp" with a negative hp shown as 0.
    void SetHp(float fraction, int maxhp, int hp);
    /// KI bar = `fraction`; KiTxt = round(fraction x maxki), halves to even, "/" the truncated maxki.
    void SetMana(float fraction, float maxki);

    // What the panel shows now.
    float HpFill() const { return hpFill_; }
    float DelayHpFill() const { return delayFill_; }
    float KiFill() const { return kiFill_; }
    const std::string& HpText() const { return hpText_; }
    const std::string& KiText() const { return kiText_; }
    const std::string& NameText() const { return name_; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Writes the shown values into whichever widgets exist.
    void Refresh() const;
    void CheckHpGoal();

    float hpFill_ = 1.0f;
    float delayFill_ = 1.0f;
    float kiFill_ = 0.0f;
    std::string hpText_;
    std::string kiText_;
    std::string name_;
};

}  // namespace aura
