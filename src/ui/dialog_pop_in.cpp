/*
 * Resets the panel's scale and the group's alpha on each spawn, then tweens both to full under
 * separate object keys, so either part may be missing.
 */
#include "ui/dialog_pop_in.hpp"

#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace aura {

void DialogPopIn::OnSpawned() {
    platform::TweenManager& tweens = engine().Tweens();
    if (GameObject* grown = panel.Get()) {
        // Finishing the old tween jumps to its end value, so this must come before the start scale
        // is set or there would be nothing to grow.
        tweens.KillTarget(grown->Handle().Key(), true);
        grown->transform().localScale = {kStartScale, kStartScale, 1.0f};
        platform::TweenScale(tweens, *grown, {1.0f, 1.0f, 1.0f}, kGrowSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetUpdate(true);
    }
    if (platform::CanvasGroup* faded = group.Get()) {
        tweens.KillTarget(faded->gameObject().Handle().Key(), true);
        faded->alpha = 0.0f;
        platform::TweenFade(tweens, *faded, 1.0f, kFadeSeconds).SetEase(platform::Ease::OutQuad).SetUpdate(true);
    }
}

}  // namespace aura
