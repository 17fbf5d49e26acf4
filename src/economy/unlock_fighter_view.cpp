/*
 * Fills the new-fighter card from the fighter table, using the match flow's npc index, and leaves
 * for the arcade view on OK. Setup tolerates an absent picture or name widget.
 */
#include "economy/unlock_fighter_view.hpp"

#include <string>

#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/menu_screens.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/sprite_library.hpp"
#include "ui/view_manager.hpp"

namespace aura {

void UnlockFighterView::Setup(ViewParamsPtr) {
    const int npc = GameManager::I()->npc;
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    platform::Image* picture = newFighterImage.Get();
    // Covers a table that is not loaded as well as an index outside it. Both widgets are emptied
    // so that a fighter from an earlier Setup does not stay on the card.
    if (!table || npc < 0 || npc >= static_cast<int>(table->records.size())) {
        platform::Log::Error("[UnlockFighterView] No fighter " + std::to_string(npc) + " to show");
        if (picture) picture->sprite = {};
        if (platform::Text* name = newFighterName.Get()) name->text.clear();
        return;
    }
    const ConfigFighterRecord& record = table->records[static_cast<std::size_t>(npc)];
    platform::SpriteLibrary& sprites = engine().Sprites();
    std::string path = kIntroFolder + record.image;
    if (!sprites.Has(path)) {
        // The roster portraits are registered before the path switches to the avatar folder, so
        // that the lookup below can find the fallback.
        FighterAvatar::RegisterRoster(engine());
        path = CharacterItem::kAvatarFolder + record.image;
    }
    if (picture) {
        picture->sprite = sprites.Get(path);
        picture->preserveAspect = true;
    }
    if (platform::Text* name = newFighterName.Get()) name->text = record.name;
}

bool UnlockFighterView::PreWalkIn() { return true; }

void UnlockFighterView::OnOK() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    ViewManager::SwitchView(ViewIndex::ArcadeView);
}

}  // namespace aura
