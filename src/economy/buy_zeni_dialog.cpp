/*
 * Puts the exchanged amount on the label at each setup, if the label exists, and closes on OK
 * after the click sound.
 */
#include "economy/buy_zeni_dialog.hpp"

#include <string>

#include "ui/dialog_manager.hpp"

namespace aura {

void BuyZeniDialog::Setup(DialogParamsPtr dialogParams) {
    const auto params = DialogParamsOr<BuyZeniDialogParams>(dialogParams, "BuyZeniDialog");
    if (platform::Text* label = LBL_ZENI.Get()) label->text = "x" + std::to_string(params.zeni);
}

void BuyZeniDialog::OnOK() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
