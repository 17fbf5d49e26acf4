/*
 * Turns a rig's local bone poses into world transforms. Writing a pose or the root leaves the
 * world transforms stale until UpdateWorldTransforms() runs, so callers pose first and refresh
 * afterwards.
 */
#include "platform/anim/skeleton.hpp"

#include <utility>

#include "platform/system/log.hpp"

namespace platform {

// rig_ must stay declared before the two vectors, because their sizes are read through it after
// the move.
Skeleton::Skeleton(std::shared_ptr<const RigData> rig)
    : rig_(std::move(rig)), locals_(rig_->Bones().size()), worlds_(rig_->Bones().size()) {
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    const auto& bones = rig_->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) locals_[i] = bones[i].setup;
}

void Skeleton::UpdateWorldTransforms() {
    const auto& bones = rig_->Bones();
    // RigData guarantees parents come before their children, so one forward pass is enough.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = locals_[i];
        const Affine2D local = Affine2D::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
        const int parent = bones[i].parent;
        // With unrotated, unscaled bones, a root at x 2 and its child at x 3 place the child at x
        // 5 in root_'s space.
        worlds_[i] = (parent < 0 ? root_ : worlds_[static_cast<std::size_t>(parent)]) * local;
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const auto skin = rig_->FindSkin(name);
    if (!skin) {
        Log::Error("rig '" + rig_->Name() + "': no skin '" + std::string(name) + "'");
        return false;
    }
    skin_ = *skin;
    return true;
}

}  // namespace platform
