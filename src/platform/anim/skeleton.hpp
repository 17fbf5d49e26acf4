#pragma once
// One posable instance of a rig: each bone's local pose, the world transforms worked out from them,
// and the skin being worn. Many skeletons share one RigData; a skeleton never changes it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/rig_data.hpp"
#include "platform/math/affine.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class Skeleton {
public:
    /// `rig` must not be null; the skeleton keeps it alive. Starts in the set-up pose, wearing the
    /// rig's first skin, with world transforms already up to date.
    explicit Skeleton(std::shared_ptr<const RigData> rig);

    const RigData& Rig() const { return *rig_; }
    const std::shared_ptr<const RigData>& SharedRig() const { return rig_; }
    int BoneCount() const { return static_cast<int>(locals_.size()); }
    std::optional<int> FindBone(std::string_view name) const { return rig_->FindBone(name); }

    /// Local poses, relative to the parent bone. `bone` must be in [0, BoneCount()). Changes show in
    /// the world transforms after the next UpdateWorldTransforms().
    BonePose& Local(int bone) { return locals_[static_cast<std::size_t>(bone)]; }
    const BonePose& Local(int bone) const { return locals_[static_cast<std::size_t>(bone)]; }
    /// Every bone back to its set-up pose; the skin and the root transform stay as they are.
    void SetToSetupPose();

    /// Placement of the whole rig in the world (position, facing by a negative x scale); root bones
    /// hang from it.
    void SetRootTransform(const Affine2D& root) { root_ = root; }
    const Affine2D& RootTransform() const { return root_; }

    /// Recomputes every bone's world transform, parents first. Call after posing and before reading
    /// world transforms or drawing.
    void UpdateWorldTransforms();
    /// Bone space to world, as of the last UpdateWorldTransforms().
    const Affine2D& BoneWorld(int bone) const { return worlds_[static_cast<std::size_t>(bone)]; }
    /// The bone's origin in the world (where an effect spawned "at the hand" appears).
    Vec2 BoneWorldPosition(int bone) const { return BoneWorld(bone).Apply({}); }

    /// Wears the named skin. An unknown name logs an error naming the rig and leaves the skin as it was.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return Skin().name; }
    const SkinData& Skin() const { return rig_->Skins()[static_cast<std::size_t>(skin_)]; }

private:
    std::shared_ptr<const RigData> rig_;
    std::vector<BonePose> locals_;
    std::vector<Affine2D> worlds_;
    Affine2D root_;
    int skin_ = 0;
};

}  // namespace platform
