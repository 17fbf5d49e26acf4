#pragma once
// A small welcome-back bonus: every showing pays 15 zeni. No flow of the game shows it yet; it is kept
// ready under its dialog index for a login bonus the menus may offer.
//
// Lives on the pooled "DailyLoginDialog" object (BuildDailyLoginDialog); the dialog manager calls Setup
// and the prefab's button OnOK.
#include "ui/base_dialog.hpp"

namespace aura {

class DailyLoginDialog : public BaseDialog {
public:
    static constexpr int kBonusZeni = 15;

    /// Pays kBonusZeni and has the menu (MenuView::menuView, when there is one) retype its balance; logged
    /// and skipped while the player data is not loaded. Parameters are not used.
    void Setup(DialogParamsPtr dialogParams) override;
    /// The button: click, then hide the top dialog.
    void OnOK();
};

}  // namespace aura
