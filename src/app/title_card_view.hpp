#pragma once
// The view the main scene shows until the menus arrive: the game's title over a dusk sky. The match flow
// opens the menu, the mode select and the pre-fight screen by view index; each of them shows this card.
#include "core/engine_names.hpp"
#include "platform/resource/resources.hpp"

namespace aura {

/// A prefab factory for the view pool: a full-screen node holding the card, with a plain View.
platform::PrefabFactory TitleCardViewPrefab();

}  // namespace aura
