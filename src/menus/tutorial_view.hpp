#pragma once
// The tutorial: a fixed set of instruction pages (the fight's controls, then the modes) paged through
// with next and previous, wrapping both ways. It reopens on the page where it was left, as long as its
// pooled object lives.
//
// Lives on the pooled "TutorialView" object (TutorialViewPrefab); the ViewManager calls the View
// operations and the prefab's buttons call the handlers.
#include <vector>

#include "core/engine_names.hpp"
#include "ui/view.hpp"

namespace aura {

class TutorialView : public View {
public:
    /// One panel per page, in page order; set by the prefab.
    std::vector<Ref<GameObject>> tutorialStep;
    /// The page shown.
    int currentStep = 0;

    /// ShowStep.
    void Setup(ViewParamsPtr viewParams) override;
    /// True.
    bool PreWalkIn() override;
    /// The menu music, then lifts the overlay.
    void WalkedIn() override;
    /// Stops the music.
    void WalkedOut() override;

    // --- handlers
    /// The CHOOSE sound; the next page, the first after the last.
    void OnNext();
    /// The CHOOSE sound; the previous page, the last before the first.
    void OnPre();
    /// The BACK sound; cover, then the menu with an emptied history.
    void OnBack();

    /// Shows page currentStep and hides every other.
    void ShowStep();
};

}  // namespace aura
