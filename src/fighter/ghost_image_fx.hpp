#pragma once
// One after-image of a fighter's trail: a frozen copy of the fighter's body where it stood when the
// image was taken, drawn as a silhouette in the trail's colour (the body's light and shade kept, its own
// colours not). Lives on the pooled "fx_ghost" template; GhostEffect takes, tints and returns it.
#include <optional>
#include <vector>

#include "core/engine_names.hpp"
#include "platform/anim/skeleton.hpp"
#include "platform/anim/skeleton_renderer.hpp"
#include "platform/math/affine.hpp"
#include "platform/render/drawable.hpp"

namespace platform {
class SkeletonAnimation;
}

namespace aura {

class GhostImageFx final : public platform::Drawable {
public:
    /// Freezes `source`'s pose where its object stands now, even if it moved after the pose's last
    /// update, and draws just behind it. Allocates nothing once the image has held a body of that rig.
    void Capture(const platform::SkeletonAnimation& source);
    bool HasImage() const { return hasImage_; }
    /// The colour of the silhouette; its alpha is the image's opacity (0 draws nothing).
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Called by the engine in the render step. The body is turned into triangles on the first draw
    /// after Capture and only moved with the camera and recoloured after that.
    void Draw(platform::RenderContext& context) override;

protected:
    /// A reused image never shows the previous owner's pose.
    void OnDespawned() override { hasImage_ = false; }

private:
    void Freeze();

    std::optional<platform::Skeleton> pose_;
    /// Maps the pose's world as of its last update to where its object stood at Capture.
    platform::Affine2D placement_;
    bool hasImage_ = false;
    bool frozen_ = false;
    std::vector<platform::Vertex> worldVertices_;  ///< the body's own colours, world units
    std::vector<int> indices_;
    std::vector<platform::Vertex> canvasVertices_;  ///< this frame's, in the trail's colour
    platform::SkeletonRenderer renderer_;
    Color tint_ = Color::Clear();
};

}  // namespace aura
