#include "fighter/ghost_image_fx.hpp"

#include "platform/anim/skeleton_animation.hpp"

namespace aura {

void GhostImageFx::Capture(const platform::SkeletonAnimation& source) {
    if (pose_) {
        *pose_ = source.GetSkeleton();
    } else {
        pose_.emplace(source.GetSkeleton());
    }
    sortingOrder = source.sortingOrder - 1;
}

void GhostImageFx::Draw(platform::RenderContext& context) {
    if (!pose_ || tint_.a <= 0.0f) return;
    renderer_.Draw(context.renderer, *pose_, context.worldToCanvas, tint_);
}

}  // namespace aura
