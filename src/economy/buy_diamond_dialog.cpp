/*
 * Writes the amount whenever the dialog is set up, skipping a label that is not there, and leaves
 * the screen on OK.
 */
#include "economy/buy_diamond_dialog.hpp"

#include <string>

#include "ui/dialog_manager.hpp"

namespace aura {

void BuyDiamondDialog::Setup(DialogParamsPtr dialogParams) {
    const auto params = DialogParamsOr<BuyDiamondDialogParams>(dialogParams, "BuyDiamondDialog");
    if (platform::Text* label = LBL_DIAMOND.Get()) label->text = "x" + std::to_string(params.diamond);
}

void BuyDiamondDialog::OnOK() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
