/*
 * Fills the notice's text from its parameters on each Setup and closes the dialog through
 * DialogManager when its button is pressed.
 */
#include "ui/message_dialog.hpp"

#include "ui/dialog_manager.hpp"

namespace aura {

void MessageDialog::Setup(DialogParamsPtr dialogParams) {
    const auto params = DialogParamsOr<MessageDialogParams>(dialogParams, "MessageDialog");
    if (platform::Text* text = msg.Get()) text->text = params.msg;
}

void MessageDialog::OnBack() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
