/*
 * Ties skeleton animations to the attack collider. Awake caches the references and Start
 * subscribes to the skeleton; from then on a "Hit" event stores the kind of hit on the fighter and
 * activates the collider, and the start or completion of an animation deactivates it. Play and
 * ChangeSkin act on the skeleton directly and do nothing without one.
 */
#include "fighter/rig_animator.hpp"

#include <array>
#include <string>
#include <utility>

#include "fighter/base_character.hpp"
#include "platform/system/log.hpp"

namespace aura {

namespace {

constexpr std::string_view kHitEvent = "Hit";

// Names and kinds need not agree in number: "Atk_Combo_7" gives ATK_COMBO_2, and three animations
// share DASH_ATK. An animation whose "Hit" event should set a kind needs a row here.
constexpr std::array<std::pair<std::string_view, HitDataIndexName>, 10> kHitTable{{
    {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},
    {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
    {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},
    {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
    {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1},
    {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
    {"Atk_Combo_1", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_5", HitDataIndexName::DASH_ATK},
    {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
}};

}  // namespace

std::optional<HitDataIndexName> RigAnimator::HitIndexOf(std::string_view animation) {
    for (const auto& [name, index] : kHitTable) {
        if (name == animation) return index;
    }
    return std::nullopt;
}

void RigAnimator::Awake() {
    skeleton = gameObject().GetComponentInChildren<platform::SkeletonAnimation>(true);
    mAttackCollider = gameObject().FindDeep("ATK_COLLIDER");
    mCharacter = GetComponent<BaseCharacter>();
}

void RigAnimator::Start() {
    platform::SkeletonAnimation* rig = skeleton.Get();
    if (!rig) {
        platform::Log::Error("RigAnimator on '" + gameObject().name() + "' has no skeleton below it");
        return;
    }
    platform::AnimationListener callbacks;
    // Closing on start as well covers an attack that another animation replaces before it
    // completes.
    callbacks.onStart = [this](int, std::string_view) { CloseAttackWindow(); };
    callbacks.onComplete = [this](int, std::string_view) { CloseAttackWindow(); };
    callbacks.onEvent = [this](int, std::string_view animation, std::string_view event, const platform::EventPayload&) {
        if (event == kHitEvent) OnHitEvent(animation);
    };
    // The callbacks capture `this`, so the id is kept for OnDestroy to unsubscribe; 0 means that
    // Start never subscribed.
    listener_ = rig->AddListener(std::move(callbacks));
}

void RigAnimator::OnDestroy() {
    if (platform::SkeletonAnimation* rig = skeleton.Get(); rig && listener_ != 0) rig->RemoveListener(listener_);
}

void RigAnimator::OnHitEvent(std::string_view animation) {
    if (const auto index = HitIndexOf(animation)) {
        // The kind is set before the collider opens, so a contact finds the current hit.
        if (BaseCharacter* fighter = mCharacter.Get()) fighter->SetHitDataIndex(*index);
    } else {
        platform::Log::Error("\"Hit\" event from an animation that deals no hit: " + std::string(animation));
    }
    if (GameObject* collider = mAttackCollider.Get()) collider->SetActive(true);
}

void RigAnimator::CloseAttackWindow() {
    if (GameObject* collider = mAttackCollider.Get()) collider->SetActive(false);
}

void RigAnimator::Play(std::string_view _name) {
    platform::SkeletonAnimation* rig = skeleton.Get();
    // Lets a state ask for the same animation repeatedly without rewinding it.
    if (!rig || rig->AnimationName() == _name) return;
    rig->SetAnimation(0, _name, _name == kLoopingAnimation);
}

void RigAnimator::ChangeSkin(std::string_view _name) {
    platform::SkeletonAnimation* rig = skeleton.Get();
    if (!rig) return;
    rig->SetSkin(_name);
    rig->SetToSetupPose();
}

}  // namespace aura
