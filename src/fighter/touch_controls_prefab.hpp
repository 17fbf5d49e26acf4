#pragma once
// The fight's touch controls as a phone player expects them: the stick in the bottom-left corner and the
// action cluster in the bottom-right, the attack button biggest and nearest the corner with the others
// in two arcs around it, each a translucent disc with a symbol and a one-word label. Everything is
// anchored to the canvas' bottom corners, so a wider canvas (19.5:9 is 1560x720, 21:9 is 1680x720) only
// moves the two clusters apart; both stay clear of the HUD's panels at the top.
#include <span>
#include <string_view>

#include "core/engine_names.hpp"

namespace aura {

class InGameGUI;
class TouchControls;

/// How one touch button looks: a symbol and a one-word label over a vertical gradient between two
/// shades of its hue. The screens that teach the controls draw them the same way.
struct TouchButtonFace {
    std::string_view control;  ///< the virtual button it holds
    const char* icon = "";
    const char* label = "";
    Color light;
    Color deep;
};

/// Every touch button's face: the eight actions (attack first), then the clash push button
/// ("SCREEN_TAB"). Static storage; never dangles.
std::span<const TouchButtonFace> TouchButtonFaces();

/// Builds the controls under `hud` (the HUD's root, on its canvas) as the object "TouchControls", with
/// the controller on it. Its groups: "Stick" (a VirtualJoystick writing "Horizontal" and "Vertical",
/// with its "Knob"), "Actions" (one VirtualButton per action, each object named after the control it
/// holds: "ATK", "KI", "SURGEBEAM", "DASK", "PUNCH", "TELEPORT", "BLOCK", "CHARGE") and "Push" (the
/// "SCREEN_TAB" button). The controller follows `gui.menuBtn` and `gui.pushBtn` as they are now, so
/// build these first. Every group starts hidden; the controller shows them (see TouchControls).
/// Answers the controller; everything lives as long as `hud`.
TouchControls* CreateTouchControls(Engine& engine, GameObject& hud, const InGameGUI& gui);

}  // namespace aura
