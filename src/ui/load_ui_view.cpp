/*
 * Covers and uncovers the screen by fading one canvas group, with at most one fade tracked in
 * fade_. Both entry points settle the previous fade first, then either start a new one or, with no
 * group, run the callback at once. The orb's pulse is separate and follows activation.
 */
#include "ui/load_ui_view.hpp"

#include <utility>

#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace aura {
namespace {

constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

void LoadUIView::StartoadView(Callback _callback) {
    FinishFade();
    gameObject().SetActive(true);
    platform::CanvasGroup* group = canv.Get();
    if (!group) {
        if (_callback) _callback();
        return;
    }
    fade_ = platform::TweenFade(engine().Tweens(), *group, 1.0f, kFadeSeconds)
                .SetUpdate(true)
                .OnComplete([callback = std::move(_callback)] {
                    if (callback) callback();
                });
}

void LoadUIView::EndLoadView(Callback _callback) {
    FinishFade();
    const Ref<LoadUIView> self(this);
    // The callback runs before the deactivation, and the Ref is tested after it because the
    // callback may destroy the overlay.
    auto finish = [self, callback = std::move(_callback)] {
        if (callback) callback();
        if (self) self->gameObject().SetActive(false);
    };
    platform::CanvasGroup* group = canv.Get();
    if (!group) {
        finish();
        return;
    }
    fade_ = platform::TweenFade(engine().Tweens(), *group, 0.0f, kFadeSeconds).SetUpdate(true).OnComplete(finish);
}

void LoadUIView::FinishFade() {
    // fade_ is emptied before the kill because completing the tween runs its callback, which may
    // itself store a new fade here.
    const platform::TweenHandle running = std::exchange(fade_, {});
    running.Kill(true);
}

void LoadUIView::OnEnable() {
    GameObject* orb = pulse.Get();
    if (!orb) return;
    orb->transform().localScale = {1.0f, 1.0f, 1.0f};
    // Yoyo swings the scale 1 to 1.12 and back, 1.2 seconds a beat, without end, so OnDisable has
    // to kill it.
    platform::TweenScale(engine().Tweens(), *orb, {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetUpdate(true);
}

void LoadUIView::OnDisable() {
    if (GameObject* orb = pulse.Get()) engine().Tweens().KillTarget(orb->Handle().Key());
}

}  // namespace aura
