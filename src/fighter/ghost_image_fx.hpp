#pragma once
// One after-image of a fighter's trail: a frozen copy of the fighter's pose where it was when the
// image was taken, drawn in the trail's tint. Lives on the pooled "fx_ghost" template; GhostEffect
// takes, tints and returns it.
#include <optional>

#include "core/engine_names.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/render/drawable.hpp"

namespace platform {
class SkeletonAnimation;
}

namespace aura {

class GhostImageFx final : public platform::Drawable {
public:
    /// Copies the pose `source` had at its last update (world placement included) and draws behind it.
    void Capture(const platform::SkeletonAnimation& source);
    bool HasImage() const { return pose_.has_value(); }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Called by the engine in the render step; draws nothing without an image or at alpha 0.
    void Draw(platform::RenderContext& context) override;

protected:
    /// A reused image never shows the previous owner's pose.
    void OnDespawned() override { pose_.reset(); }

private:
    std::optional<platform::Skeleton> pose_;
    platform::SkeletonRenderer renderer_;
    Color tint_ = Color::Clear();
};

}  // namespace aura
