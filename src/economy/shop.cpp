/*
 * Claims a shared slot on waking and, when asked, reveals one element with a click.
 */
#include "economy/shop.hpp"

#include "menus/menu_screens.hpp"

namespace aura {

void Shop::Awake() {
    if (!*sh) sh = Ref<Shop>(this);
}

void Shop::OpenShop() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    if (GameObject* target = btnShop.Get()) target->SetActive(true);
}

}  // namespace aura
