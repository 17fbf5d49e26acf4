/*
 * Uncovers the credits on entry and, on closing, covers them before switching to the previous
 * view.
 */
#include "menus/credit_view.hpp"

#include "menus/menu_screens.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void CreditView::WalkedIn() { Uncover(); }

void CreditView::OnClose() {
    PlayMenuSound(MenuSoundIndex::BACK);
    CoverThen([] { ViewManager::SwitchPrevious(); });
}

}  // namespace aura
