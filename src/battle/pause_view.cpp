#include "battle/pause_view.hpp"

#include "battle/battle_screen_actions.hpp"
#include "fighter/in_game_manager.hpp"
#include "match/game_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/system/log.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

void ResumeFight(Engine& engine) {
    engine.SetTimeScale(1.0f);
    if (InGameManager* fight = InGameManager::instance->Get()) fight->OnResume();
}

/// Whether this scene's dialog pool can show the Help dialog.
bool HelpCanShow() {
    const platform::SpawnPool* pool = DialogManager::I()->dialogPool.Get();
    return pool && pool->HasTemplate(DialogManager::DialogNames().at(DialogIndex::Help));
}

}  // namespace

bool PauseView::PreWalkIn() {
    if (InGameManager* fight = InGameManager::instance->Get()) fight->OnPause();
    engine().SetTimeScale(0.0f);
    return true;
}

void PauseView::OnResume() {
    PlayScreenSound(MenuSoundIndex::CLICK);
    ResumeFight(engine());
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
}

void PauseView::OnHelp() {
    PlayScreenSound(MenuSoundIndex::CLICK);
    ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
    if (HelpCanShow()) {
        DialogManager::Show(DialogIndex::Help);
        return;
    }
    // Only the help dialog can resume the game; without it the fight would stay frozen for good.
    platform::Log::Error("[PauseView] No Help dialog in this scene; the fight resumes");
    ResumeFight(engine());
}

void PauseView::OnExit() {
    PlayScreenSound(MenuSoundIndex::BACK);
    engine().SetTimeScale(1.0f);
    ShowInterstitialIfReady();
    // A match given up has spent its boosters as well.
    ClearBoosters();
    if (IsStoryMode()) {
        LeaveForStoryMap();
    } else {
        GameManager::I()->ClearToMenu();
        ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, [] { LoadMainSceneBehindPanel(); });
    }
    PlayMenuMusic();
}

}  // namespace aura
