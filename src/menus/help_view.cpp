/*
 * Closes the help dialog on a tap and restores normal time through WalkOut.
 */
#include "menus/help_view.hpp"

#include "menus/menu_screens.hpp"
#include "ui/dialog_manager.hpp"

namespace aura {

void HelpView::OnClose() {
    PlayMenuSound(MenuSoundIndex::BACK);
    DialogManager::Hide();
}

void HelpView::WalkOut() { engine().SetTimeScale(1.0f); }

}  // namespace aura
