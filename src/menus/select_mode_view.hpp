#pragma once
// The mode select: the player picks one of the four modes and a difficulty, reads the mode's name, rule
// and reward from the game-mode table, and starts the mode's flow: the story map for story mode, the
// single-fighter choice for survival, the two-fighter choice for versus and training.
//
// Lives on the pooled "SelectModeView" object (SelectModeViewPrefab); the ViewManager calls the View
// operations and the prefab's buttons call the handlers. The chosen mode is kept from one showing to
// the next (VERSUS at first); the difficulty is the save record's, re-read at every set-up and saved at
// every change.
#include <vector>

#include "core/engine_names.hpp"
#include "data/currency_type.hpp"
#include "match/game_mode.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/view.hpp"

namespace aura {

class SelectModeView : public View {
public:
    static constexpr int kModeCount = 4;

    // Set by the prefab.
    Ref<platform::Text> LBL_ZENIE;
    /// The title: "SELECT MODE".
    Ref<platform::Text> txt_bar;
    Ref<platform::Text> LBL_MODE_NAME;
    Ref<platform::Text> LBL_RULE;
    Ref<platform::Text> LBL_REWARD;
    Ref<platform::Text> LBL_DIFFICULT;
    /// Hidden for story mode, whose levels carry their own difficulty.
    Ref<GameObject> BTN_DIFFICULT;
    /// The mode buttons, in GameMode order.
    std::vector<Ref<platform::Button>> BTN_MODES;
    /// The highlight of each mode button, in the same order; at least as many as BTN_MODES.
    std::vector<Ref<GameObject>> Selectmode;

    GameMode currentGameMode = GameMode::VERSUS;
    GameDifficult currentDifficult = GameDifficult::EASY;

    /// The balance, the title, the saved difficulty, then ShowMode.
    void Setup(ViewParamsPtr viewParams) override;
    /// Lifts the overlay.
    void WalkedIn() override;

    // --- handlers
    /// The SELECT_MODE sound; `mode` (a GameMode value) becomes the chosen mode. A value outside the
    /// four modes is logged and ignored.
    void OnSelectMode(int mode);
    /// The CHOOSE sound; the next difficulty (HELL wraps to EASY), saved in the record at once.
    void OnDifficultChange();
    /// The GO sound; hands mode and difficulty to the match flow and opens the mode's next screen.
    void OnGo();
    /// The BACK sound; cover, then the menu with an emptied history.
    void OnBack();

    /// Fills the labels from the mode record keyed currentGameMode + 4 x currentDifficult and moves the
    /// highlight. A record missing from the table is logged; its name and rule stay empty.
    void ShowMode();
};

}  // namespace aura
