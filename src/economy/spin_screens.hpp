#pragma once
// The lucky spin in one call: its screen, and the way the option dialog reaches it to present the
// doubling offer as an advert offer.
#include "core/engine_names.hpp"

namespace aura {

/// Registers the CasinoView screen in the "ViewManager" pool of `engine`'s current scene and gives the
/// option dialog its lucky spin hook (MessageWithOptionDialog::luckySpinHook: while the lucky spin is on
/// screen, a newly started option dialog presents its option as an advert offer). The screen owns no
/// dialog of its own: it shows the common MessageDialog and MessageWithOptionDialog. Call it while
/// building the scene that holds the view manager (the pool belongs to that scene), before the view
/// manager shows its first view. A second call keeps the first registration.
void RegisterSpinScreens(Engine& engine);

}  // namespace aura
