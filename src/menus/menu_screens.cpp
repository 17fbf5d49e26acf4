/*
 * Binds the menu builders to their view and dialog indices and runs view changes behind the
 * loading overlay. CoverAndSwitch ties the helpers together: it checks the target through
 * ViewScreenExists, raises the overlay through CoverThen and asks for the switch from the
 * callback. The overlay then stays up until a screen calls Uncover, as MenuView does in WalkedIn.
 * Nothing is kept here between calls.
 */
#include "menus/menu_screens.hpp"

#include <string>
#include <utility>

#include "core/global_gui.hpp"
#include "menus/credit_view_prefab.hpp"
#include "menus/help_view_prefab.hpp"
#include "menus/menu_view_prefab.hpp"
#include "menus/select_mode_view_prefab.hpp"
#include "menus/setting_view_prefab.hpp"
#include "menus/tutorial_view_prefab.hpp"
#include "platform/pool/pool_manager.hpp"
#include "platform/pool/spawn_pool.hpp"
#include "platform/system/log.hpp"
#include "ui/audio_manager.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/load_ui_view.hpp"
#include "ui/view_manager.hpp"

namespace aura {
namespace {

// The view manager's pool; the manager owns the name, the menus only look into it.
constexpr const char* kViewPoolName = "ViewManager";

}  // namespace

void RegisterMenuScreens(Engine& engine) {
    ViewManager::RegisterViewPrefab(engine, ViewIndex::MenuView, BuildMenuView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::SelectModeView, BuildSelectModeView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::TutorialView, BuildTutorialView);
    ViewManager::RegisterViewPrefab(engine, ViewIndex::CreditView, BuildCreditView);
    // The settings builder goes in as a dialog, so this call gives ViewIndex::SettingView no
    // screen.
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::OnSetting, BuildSettingView);
    DialogManager::RegisterDialogPrefab(engine, DialogIndex::Help, BuildHelpView);
}

void CoverThen(Callback then) {
    if (LoadUIView* cover = GlobalGUI::I()->loadUIView.Get()) {
        cover->StartoadView(std::move(then));
    } else if (then) {
        // An empty callback is allowed, so it is tested before the call.
        then();
    }
}

void Uncover() {
    if (LoadUIView* cover = GlobalGUI::I()->loadUIView.Get()) cover->EndLoadView(nullptr);
}

bool CoverShown() {
    const LoadUIView* cover = GlobalGUI::I()->loadUIView.Get();
    return cover && cover->gameObject().activeSelf();
}

bool ViewScreenExists(ViewIndex viewID, std::string_view who) {
    const auto name = ViewManager::ViewNames().find(viewID);
    const platform::SpawnPool* pool = Engine::Current().Pools().Find(kViewPoolName);
    // The order matters: the name is read only once the lookup has succeeded, and the pool only
    // once it was found.
    if (name != ViewManager::ViewNames().end() && pool && pool->HasTemplate(name->second)) return true;
    platform::Log::Error("[" + std::string(who) + "] There is no " + ViewIndexName(viewID) +
                         " screen in this scene; staying here");
    return false;
}

void CoverAndSwitch(ViewIndex viewID, std::string_view who, Callback afterSwitch) {
    // Checked before covering, because no new screen would walk in to lift the overlay.
    if (!ViewScreenExists(viewID, who)) return;
    // The callback may run after this function has returned, so it owns its captures; `who` is
    // only a view of text and stays out.
    CoverThen([viewID, afterSwitch = std::move(afterSwitch)] {
        ViewManager::SwitchView(viewID);
        if (afterSwitch) afterSwitch();
    });
}

void PlayMenuSound(MenuSoundIndex index) { AudioManager::I()->PlaySound(index); }

}  // namespace aura
