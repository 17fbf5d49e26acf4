#pragma once
// The online gift on the main menu: a round gift button with its time read-out under it and its
// marker, filling the menu's gift slot, and the "GiftOnline" pop-up over the whole menu screen, drawn
// above everything the menu built before it: the shared dialog look titled "ONLINE GIFT" with the
// gift, its 30 zeni, the next-gift line, the balance, a "CLAIM" button and a close button.
#include "core/engine_names.hpp"

namespace aura {

/// Builds the gift button into `slot` (which it fills; the menu places and sizes the slot) and the pop-up
/// as the last child of `screen`, hidden, and puts a GiftOnlineController on `slot` with every element
/// wired. This is the main menu's economyHooks.buildGiftOnline (set by RegisterGiftScreens).
void BuildGiftOnlineButton(Engine& engine, GameObject& screen, GameObject& slot);

}  // namespace aura
