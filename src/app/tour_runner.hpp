#pragma once
// `--tour DIR`: the real game walked headless through its screens and the beats of a fight, one PNG
// per stop, so a reviewer can look at every screen at a glance and compare runs picture by picture.
#include <string>

#include "app/command_line.hpp"

namespace aura {

/// Walks the tour once per screen size (1280x720, then 2340x1080) into DIR/<w>x<h>/ as
/// "<nn>_<stop>.png", each walk on a
/// fresh headless engine with a temporary save folder, a fixed seed and a hand-set clock, so two runs
/// give the same pictures. Prints one line per stop; answers 0 when every stop was shot, 1 when a stop
/// could not be reached or written (one line on standard error naming it; the earlier shots remain).
int RunTour(const CommandLine& options);

}  // namespace aura
