#pragma once
// The component that gives a game object an animated, drawn skeleton: it owns a Skeleton and an
// AnimationState over one shared rig, advances them by the engine's scaled frame time and draws the
// pose through the main camera.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/animation_state.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/math/color.hpp"
#include "platform/render/drawable.hpp"

namespace platform {

/// Add with `AddComponent<SkeletonAnimation>(rig)`. The component keeps the rig alive. A null rig (a rig
/// file that failed to load) logs an error; the component then stands in an empty rig of one bone, so
/// it draws nothing and every SetAnimation or SetSkin fails with a logged error.
class SkeletonAnimation final : public Drawable {
public:
    explicit SkeletonAnimation(std::shared_ptr<const RigData> rig);

    /// Plays `name` on `track`; see AnimationState::SetAnimation.
    bool SetAnimation(int track, std::string_view name, bool loop) { return state_.SetAnimation(track, name, loop); }
    /// The animation on track 0; empty when none.
    std::string_view AnimationName() const { return state_.CurrentAnimationName(0); }

    bool SetSkin(std::string_view name) { return skeleton_.SetSkin(name); }
    const std::string& SkinName() const { return skeleton_.SkinName(); }
    /// Bones back to the set-up pose, world transforms refreshed. Playing tracks pose it again at the
    /// next Update; clear them first (State().ClearTracks()) to keep it.
    void SetToSetupPose();

    ListenerId AddListener(AnimationListener listener) { return state_.AddListener(std::move(listener)); }
    void RemoveListener(ListenerId id) { state_.RemoveListener(id); }

    /// Where a bone's origin is in the world as of the last Update (effect spawn points); nullopt for an
    /// unknown bone.
    std::optional<Vec2> BoneWorldPosition(std::string_view bone) const;

    /// Multiplies the drawn colours, alpha included; after-images fade through it.
    void SetTint(Color tint) { tint_ = tint; }
    Color Tint() const { return tint_; }

    /// Advances the animations by `dt` seconds of game time, delivers their callbacks and poses the
    /// skeleton under the object's transform. Update calls it with the engine's scaled frame time; call it
    /// directly only to drive a skeleton outside the frame loop.
    void Advance(float dt);

    Skeleton& GetSkeleton() { return skeleton_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    /// For tracks beyond 0, time scale and crossfade length.
    AnimationState& State() { return state_; }
    const AnimationState& State() const { return state_; }

    /// Called by the engine in the render step; re-reads the object's transform so moves made after
    /// this component's Update still show in the same frame.
    void Draw(RenderContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void PlaceUnderTransform();

    Skeleton skeleton_;
    AnimationState state_;
    SkeletonRenderer renderer_;
    Color tint_ = Color::White();
};

}  // namespace platform
