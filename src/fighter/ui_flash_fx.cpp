/*
 * Runs an endless shine over a band image: OnEnable looks the band up once and starts Sweep, which
 * rewinds the band and starts a fade and a slide together on each pass.
 */
#include "fighter/ui_flash_fx.hpp"

#include "platform/system/random_source.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace aura {

void UIFlashFX::OnEnable() {
    // The rest position is read only once, because a finished sweep leaves the band at the
    // mirrored spot and reading it again would reverse the direction.
    if (!looked_) {
        looked_ = true;
        GameObject* band = gameObject().FindChild(kFlashChildName);
        auto* image = band ? band->GetComponent<platform::Image>() : nullptr;
        if (image) {
            mFlashFX = image;
            const Vec3 rest = band->transform().localPosition;
            mFXInitPos = {rest.x, rest.y};
        }
    }
    if (mFlashFX) StartCoroutine(Sweep());
}

Routine UIFlashFX::Sweep() {
    // Several shines on one screen must not flash in step.
    co_await WaitForSeconds(engine().Random().Range(0.0f, 1.0f));
    platform::TweenManager& tweens = engine().Tweens();
    while (platform::Image* image = mFlashFX.Get()) {
        GameObject& band = image->gameObject();
        // The old tweens are killed before the values they drive are reset, or a leftover one
        // could overwrite the fresh start.
        fade_.Kill();
        image->color = Color::White().WithAlpha(0.0f);
        // Two loops of half the Duration, up and back, end with the slide: 0.45 s each for 0.9 s.
        fade_ = platform::TweenFade(tweens, *image, kPeakAlpha, Duration * 0.5f).SetLoops(2, platform::LoopType::Yoyo);
        move_.Kill();
        const float depth = band.transform().localPosition.z;
        band.transform().localPosition = Vec3{mFXInitPos.x, mFXInitPos.y, depth};
        move_ = platform::TweenLocalMove(tweens, band, Vec3{-mFXInitPos.x, -mFXInitPos.y, depth}, Duration);
        co_await WaitForSeconds(Interval);
    }
}

}  // namespace aura
