/*
 * Drives a skeleton from the frame loop: time advances the animation state, the state poses the
 * bones, and the object's transform then places the result in the world. Draw repeats only the
 * placement, so it never advances time.
 */
#include "platform/anim/skeleton_animation.hpp"

#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/object/transform.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

std::shared_ptr<const RigData> RigOrStandIn(std::shared_ptr<const RigData> rig) {
    if (rig) return rig;
    Log::Error("SkeletonAnimation: no rig given; it will draw nothing");
    // Skeleton dereferences its rig on construction and Skin() indexes the first skin, so the
    // substitute needs a skin as well as a bone.
    auto standIn =
        RigData::Parse("(no rig)", R"({"bones": [{"name": "root"}], "skins": [{"name": "none", "colors": {}}]})");
    return std::make_shared<const RigData>(std::move(standIn).value());
}

}  // namespace

// The argument has been moved from by the time state_ is built, so the rig comes from skeleton_,
// which must stay declared first.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const RigData> rig)
    : skeleton_(RigOrStandIn(std::move(rig))), state_(skeleton_.SharedRig()) {}

void SkeletonAnimation::Awake() { PlaceUnderTransform(); }

void SkeletonAnimation::Update() { Advance(engine().Time().deltaTime); }

void SkeletonAnimation::Advance(float dt) {
    state_.Update(dt);
    state_.Apply(skeleton_);
    // Must follow Apply, so that world transforms are built from the new local poses.
    PlaceUnderTransform();
}

void SkeletonAnimation::SetToSetupPose() {
    skeleton_.SetToSetupPose();
    skeleton_.UpdateWorldTransforms();
}

std::optional<Vec2> SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    const auto index = skeleton_.FindBone(bone);
    if (!index) return std::nullopt;
    return skeleton_.BoneWorldPosition(*index);
}

void SkeletonAnimation::Draw(RenderContext& context) {
    PlaceUnderTransform();
    renderer_.Draw(context.renderer, skeleton_, context.worldToCanvas, tint_);
}

void SkeletonAnimation::PlaceUnderTransform() {
    skeleton_.SetRootTransform(transform().WorldMatrix());
    skeleton_.UpdateWorldTransforms();
}

}  // namespace platform
