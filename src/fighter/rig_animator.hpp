#pragma once
// A fighter's animation driver: plays the states' animations on the skeleton and turns each attacking
// animation's "Hit" event into an attack window of the right kind of hit.
#include <optional>
#include <string_view>

#include "core/engine_names.hpp"
#include "data/hit_data_index_name.hpp"
#include "platform/anim/skeleton_animation.hpp"

namespace aura {

class BaseCharacter;

/// On the fighter's root, added after the fighter component and after the body's children exist: Awake
/// finds the skeleton among the children, the descendant "ATK_COLLIDER" and the fighter on the same
/// object. Start subscribes to the skeleton; the subscription ends with this component.
///
/// The attack collider opens on a "Hit" event and closes whenever any animation starts or completes, so a
/// fighter deals at most one kind of hit per animation.
class RigAnimator : public Component {
public:
    /// The looping animation; every other one plays once and holds its last pose.
    static constexpr std::string_view kLoopingAnimation = "idle_3_1";

    /// Starts `_name` on track 0 unless it is already the current animation (which keeps running).
    void Play(std::string_view _name);
    /// Puts the skeleton in the skin `_name` and resets it to the set-up pose. A skin the rig lacks is
    /// logged (naming the rig and the skin) and the fighter keeps the skin it wore, so a bad level
    /// name never leaves it undressed.
    void ChangeSkin(std::string_view _name);

    /// The hit a "Hit" event of `animation` opens, or none for an animation without one.
    static std::optional<HitDataIndexName> HitIndexOf(std::string_view animation);

    Ref<platform::SkeletonAnimation> skeleton;
    Ref<GameObject> mAttackCollider;
    Ref<BaseCharacter> mCharacter;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnHitEvent(std::string_view animation);
    void CloseAttackWindow();

    platform::ListenerId listener_ = 0;
};

}  // namespace aura
