/*
 * Handles the prompt's two answers, quitting the application or clicking and hiding the dialog.
 */
#include "ui/exit_game_dialog.hpp"

#include "platform/system/application.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void ExitGameDialog::OnOK() { engine().App().Quit(); }

void ExitGameDialog::OnCancel() {
    PlayClickSound();
    DialogManager::Hide();
}

}  // namespace aura
