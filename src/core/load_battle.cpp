/*
 * Fades the fight's loading panel out with two tweens of equal length, and switches its object off
 * when the panel's own fade completes.
 */
#include "core/load_battle.hpp"

#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace aura {

void LoadBattle::HideLoadBattle() {
    platform::TweenManager& tweens = engine().Tweens();
    if (platform::Image* image = LoadingImage.Get()) platform::TweenFade(tweens, *image, 0.0f, kFadeSeconds);
    platform::CanvasGroup* group = canv.Get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    // The tween may outlive this component, so the callback checks a Ref instead of using `this`.
    const Ref<LoadBattle> self(this);
    platform::TweenFade(tweens, *group, 0.0f, kFadeSeconds).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

}  // namespace aura
