#pragma once
// The composition root: picks the backend, builds the engine with its save directory and seed,
// registers the game's scenes and runs the frame loop until the player quits or the frame limit. The
// demo options, and a machine with no display when no frame limit is given, play demo fights instead.
#include "app/command_line.hpp"

namespace aura {

/// Runs the game; answers the process exit code (0 done, 1 failure at run time).
int RunGame(const CommandLine& options);

}  // namespace aura
