/*
 * Keeps one index, currentStep, and applies it to the panels: OnNext and OnPre move it, then
 * ShowStep switches the panels on or off to match. With no panels, both stop after the sound.
 */
#include "menus/tutorial_view.hpp"

#include <cstddef>

#include "menus/menu_screens.hpp"
#include "ui/audio_manager.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void TutorialView::Setup(ViewParamsPtr /*viewParams*/) { ShowStep(); }

bool TutorialView::PreWalkIn() { return true; }

void TutorialView::WalkedIn() {
    AudioManager::I()->PlayMusic(MusicIndex::MAIN);
    Uncover();
}

void TutorialView::WalkedOut() { AudioManager::I()->StopMusic(); }

void TutorialView::OnNext() {
    PlayMenuSound(MenuSoundIndex::CHOOSE);
    const int pages = static_cast<int>(tutorialStep.size());
    if (pages == 0) return;
    currentStep = currentStep + 1 >= pages ? 0 : currentStep + 1;
    ShowStep();
}

void TutorialView::OnPre() {
    PlayMenuSound(MenuSoundIndex::CHOOSE);
    const int pages = static_cast<int>(tutorialStep.size());
    if (pages == 0) return;
    // An index past the end also lands on the last page: of 6 pages, 0 and 9 both give 5, while 3
    // gives 2.
    currentStep = currentStep <= 0 || currentStep > pages ? pages - 1 : currentStep - 1;
    ShowStep();
}

void TutorialView::OnBack() {
    PlayMenuSound(MenuSoundIndex::BACK);
    CoverThen([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

void TutorialView::ShowStep() {
    for (std::size_t i = 0; i < tutorialStep.size(); ++i) {
        if (GameObject* page = tutorialStep[i].Get()) page->SetActive(static_cast<int>(i) == currentStep);
    }
}

}  // namespace aura
