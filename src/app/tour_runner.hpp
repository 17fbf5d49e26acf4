#pragma once
// `--tour DIR`: the real game walked headless through its screens and the beats of a fight, one PNG
// per stop, so a reviewer can look at every screen at a glance and compare runs picture by picture.
#include <string>

#include "app/command_line.hpp"

namespace aura {

/// Walks the tour once per screen size (1280x720, then 2340x1080) into DIR/<w>x<h>/ as
/// "<nn>_<stop>.png", each walk on a fresh headless engine with a temporary save folder, a fixed seed,
/// a hand-set clock and an advert always on hand, so two runs give the same pictures. Beside each shot
/// of the fight goes "<nn>_<stop>.bounds": a line "canvas W H" (the canvas the frame was drawn on, in its
/// own units), then "<kind> <name> x y w h" for each fighter and HUD block ("fighter P1", "hud P2"...)
/// and the effect the shot is about ("effect beam_clash"...), measured from the objects as drawn. Prints one line per stop; answers 0 when every stop was shot, 1 when a stop
/// could not be reached or written (one line on standard error naming it; the earlier shots remain).
int RunTour(const CommandLine& options);

}  // namespace aura
