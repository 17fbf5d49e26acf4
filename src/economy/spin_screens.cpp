#include "economy/spin_screens.hpp"

#include "economy/casino_view.hpp"
#include "economy/casino_view_prefab.hpp"
#include "ui/message_with_option_dialog.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void RegisterSpinScreens(Engine& engine) {
    ViewManager::RegisterViewPrefab(engine, ViewIndex::CasinoView, BuildCasinoView);
    MessageWithOptionDialog::luckySpinHook = [](MessageWithOptionDialog&) {
        // Only the lucky spin makes offers through this dialog, and only while it is shown.
        CasinoView* casino = CasinoView::casinoView->Get();
        if (casino && casino->IsActiveAndEnabled()) casino->showdialogvideo();
    };
}

}  // namespace aura
