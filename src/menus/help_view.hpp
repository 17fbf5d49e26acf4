#pragma once
// The help dialog (dialog Help): the fight's controls at a glance. It is opened from the settings and
// from the paused fight, and the fight HUD shows it before the player's first fight; closing it sets the
// game's speed back to normal, since whoever opened it may have frozen time.
//
// Lives on the pooled "Help" object (HelpViewPrefab); the DialogManager calls WalkOut and the prefab's
// button calls OnClose.
#include "core/engine_names.hpp"
#include "ui/base_dialog.hpp"

namespace aura {

class HelpView : public BaseDialog {
public:
    /// The BACK sound, then closes the dialog.
    void OnClose();
    /// As the dialog is hidden: the time scale goes back to 1.
    void WalkOut() override;
};

}  // namespace aura
