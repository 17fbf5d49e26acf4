#pragma once
// The fight HUD as the fight scene shows it: both fighters' panels in the top corners, the round timer
// and the pause button between them, the story goals panel, the beam-clash tap button, the touch
// controls in the bottom corners and the five banners across the middle. Laid out on the 1280x720
// reference canvas and anchored to its edges, so a wider phone canvas (19.5:9 is 1560x720) only moves
// the panels further apart.
#include "core/engine_names.hpp"

namespace aura {

class InGameGUI;

/// The HUD's canvas order: below the fight scene's screens (the pause, continue and reward views and
/// the dialogs), which must cover it, above the world.
inline constexpr int kInGameGUISortingOrder = -100;

/// Builds the HUD under `parent` (null: a root of the current scene) as the object "InGameGUI": its own
/// canvas, the InGameGUI controller on it and every element the controller names, each object named as
/// its field ("P1", "P2", "TimeOut", "menuBtn", "pushBtn", "readyImg" ...), wired to the controller; the
/// pause button calls OnPause and the tap button holds the virtual button "SCREEN_TAB" while pressed.
/// Shown at first: the panels and the timer's frame; everything the sequences show starts hidden.
/// Answers the controller; everything lives as long as the HUD object.
InGameGUI* CreateInGameGUI(Engine& engine, GameObject* parent = nullptr);

}  // namespace aura
