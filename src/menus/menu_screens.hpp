#pragma once
// The main menu's own screens (main menu, mode select, tutorial, credits) and dialogs (settings, help),
// registered in one call, and the few moves between screens they share: covering a view change with
// the view-loading overlay, and refusing to switch to a screen the scene does not hold.
#include <string_view>

#include "core/engine_names.hpp"
#include "ui/menu_sound_index.hpp"
#include "ui/view_index.hpp"

namespace aura {

/// Registers the MenuView, SelectModeView, TutorialView and CreditView screens in the "ViewManager"
/// pool and the OnSetting and Help dialogs in the "DialogManager" pool of `engine`'s current scene.
/// Call it while building the scene that holds the view and dialog managers (the pools belong to that
/// scene), before the view manager shows its first view. A second call keeps the first registration.
void RegisterMenuScreens(Engine& engine);

/// Covers the screen with the view-loading overlay (GlobalGUI::I()->loadUIView), then runs `then`.
/// Without an overlay `then` runs at once. The screen switched to lifts the cover in its WalkedIn.
void CoverThen(Callback then);
/// Lifts the view-loading overlay, with no callback; nothing without an overlay.
void Uncover();
/// Whether the view-loading overlay is up (fading in, covering, or fading out).
bool CoverShown();

/// Whether `viewID` has a screen in the current scene's view pool. A missing one (a screen of a part
/// of the game not built into this scene) logs one error naming `who` and the view.
bool ViewScreenExists(ViewIndex viewID, std::string_view who);
/// When the screen exists: covers, then switches to it and runs `afterSwitch` (if given) right after
/// asking for the switch. Otherwise only the error of ViewScreenExists; no cover, no switch.
void CoverAndSwitch(ViewIndex viewID, std::string_view who, Callback afterSwitch = nullptr);

/// The interface sound through AudioManager::I(), which obeys the sound switch.
void PlayMenuSound(MenuSoundIndex index);

}  // namespace aura
