#pragma once
// The credits: the studio's teams by role. Closing returns to whatever view was shown before them (the
// credits are opened from the settings dialog, over any view).
//
// Lives on the pooled "CreditView" object (CreditViewPrefab); the ViewManager calls WalkedIn and the
// prefab's button calls OnClose.
#include "core/engine_names.hpp"
#include "ui/view.hpp"

namespace aura {

class CreditView : public View {
public:
    /// Lifts the overlay.
    void WalkedIn() override;
    /// The BACK sound; cover, then back to the view before the credits.
    void OnClose();
};

}  // namespace aura
