/*
 * Covers a scene change with a panel: ShowBackground fades it in and then starts LoadScene, which
 * drives the read-out and the bar until the load is done. The panel stays up after that until
 * HideBackground is called.
 */
#include "core/load_main_menu.hpp"

#include <memory>
#include <string>

#include "platform/scene/scene_manager.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace aura {
namespace {

std::string FormatPercent(int percentage) { return std::to_string(percentage) + "%"; }

}  // namespace

void LoadMainMenu::ShowBackground(int _insceneIndex) {
    gameObject().SetActive(true);
    platform::TweenManager& tweens = engine().Tweens();
    // Needed because the bar is built with alpha 0; HideBackground fades only the group and leaves
    // the bar's alpha as it is.
    if (platform::Image* image = LoadingImage.Get()) platform::TweenFade(tweens, *image, 1.0f, kFadeSeconds);
    platform::CanvasGroup* group = canv.Get();
    if (!group) {
        StartCoroutine(LoadScene(_insceneIndex));
        return;
    }
    const Ref<LoadMainMenu> self(this);
    // The load waits for the fade to end, so the old scene is covered before it is replaced.
    platform::TweenFade(tweens, *group, 1.0f, kFadeSeconds).OnComplete([self, _insceneIndex] {
        if (self) self->StartCoroutine(self->LoadScene(_insceneIndex));
    });
}

void LoadMainMenu::HideBackground() {
    platform::CanvasGroup* group = canv.Get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    const Ref<LoadMainMenu> self(this);
    platform::TweenFade(engine().Tweens(), *group, 0.0f, kFadeSeconds).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

Routine LoadMainMenu::LoadScene(int _index) {
    const std::shared_ptr<platform::AsyncOperation> loading = engine().Scenes().LoadSceneAsync(_index);
    percentage_ = 0;
    for (;;) {
        // The cast truncates, so a progress of 0.999 reads 99%, not 100%.
        percentage_ = loading ? static_cast<int>(loading->progress() * 100.0f) : 0;
        if (platform::Text* text = progressTx.Get()) text->text = FormatPercent(percentage_);
        if (platform::Image* image = LoadingImage.Get()) image->fillAmount = static_cast<float>(percentage_) / 100.0f;
        co_await NextFrame();
        // Tested after the yield, so the read-out keeps 100% for a frame before the routine ends;
        // with no operation it ends after one frame at 0%.
        if (percentage_ >= 100 || !loading) co_return;
    }
}

}  // namespace aura
