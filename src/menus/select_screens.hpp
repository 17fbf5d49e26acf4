#pragma once
// The fighter selection screens: the single-fighter choice (ArcadeView) and the two-fighter choice
// (VersusView), registered in one call.
#include "core/engine_names.hpp"

namespace aura {

/// Registers the ArcadeView and VersusView screens in the "ViewManager" pool of `engine`'s current
/// scene. Call it while building the scene that holds the view manager (the pool belongs to that
/// scene), before the view manager shows its first view; a second call keeps the first registration.
/// The fighters' pictures ("UI/MenuAvatar/<image>") register themselves the first time a tile shows
/// one, once the fighter table has loaded.
void RegisterSelectScreens(Engine& engine);

}  // namespace aura
