#include "menus/story_controller.hpp"

#include "core/global_gui.hpp"
#include "core/load_main_menu.hpp"
#include "match/game_manager.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/system/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_tweens.hpp"
#include "ui/audio_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The map settles in from a little larger than itself.
constexpr float kEntranceScale = 1.06f;

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* shown = object.Get()) shown->SetActive(active);
}

/// Runs `action` under the view-loading overlay, or at once when the boot scene has none.
void UnderOverlay(Callback action) {
    if (LoadUIView* overlay = GlobalGUI::I()->loadUIView.Get()) {
        overlay->StartoadView(std::move(action));
    } else {
        action();
    }
}

}  // namespace

void StoryController::Awake() {
    if (!Instance->Get()) Instance = Ref<StoryController>(this);
}

void StoryController::Start() {
    if (GameManager::I()->gameMode != GameMode::ARCADE) return;
    platform::KeyValueStore& storage = engine().Storage();
    if (storage.GetInt(GameManager::kReplayArcadeKey, 0) == 1) {
        refect();
        ShowStory();
        platform::Log::Info("running 1");
        // Flushed like the mark itself, so a mark left behind by a killed game cannot reopen the map later.
        storage.SetInt(GameManager::kReplayArcadeKey, 0);
        storage.Flush();
        return;
    }
    if (!opensScene) return;
    refect();
    ShowStory();
    platform::Log::Info("running 2");
    ViewManager::SwitchView(ViewIndex::EmptyView, [] {
        LoadMainMenu* panel = GlobalGUI::I()->loadMainMenu.Get();
        if (panel && panel->gameObject().activeSelf()) panel->HideBackground();
    });
}

void StoryController::refect() {
    if (platform::CanvasGroup* group = anim.Get()) {
        platform::TweenManager& tweens = engine().Tweens();
        GameObject& panels = group->gameObject();
        group->alpha = 0.0f;
        panels.transform().localScale = {kEntranceScale, kEntranceScale, 1.0f};
        platform::TweenFade(tweens, *group, 1.0f, kEntranceSeconds).SetEase(platform::Ease::OutCubic);
        platform::TweenScale(tweens, panels, {1.0f, 1.0f, 1.0f}, kEntranceSeconds).SetEase(platform::Ease::OutCubic);
    }
    SetActive(loading, true);
    // A second entrance within the second restarts the wait, so the cover never lifts early.
    StopCoroutine(loadingRoutine_);
    loadingRoutine_ = StartCoroutine(HideLoadingLater());
}

Routine StoryController::HideLoadingLater() {
    co_await WaitForSeconds(kLoadingSeconds);
    SetActive(loading, false);
}

void StoryController::ShowStory() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    SetActive(StoryList, true);
    SetActive(SelectCharacter, false);
}

void StoryController::ShowListCharacter() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    refect();
    SetActive(StoryList, false);
    SetActive(SelectCharacter, true);
}

void StoryController::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    engine().Storage().SetInt(kLevelStoryKey, 0);
    SetActive(StoryList, false);
    SetActive(SelectCharacter, false);
    UnderOverlay([] { ViewManager::SwitchView(ViewIndex::SelectModeView); });
}

}  // namespace aura
