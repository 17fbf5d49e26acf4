/*
 * Builds, places and repaints fighter tiles whose position in the caller's vector doubles as the
 * fighter's index in the config table. Fill appends tiles in table order, Layout turns each index
 * into a column and row, and Redraw looks up the record of the same index and rebinds the tap.
 * Anything that reorders or skips tiles therefore makes them show and report the wrong fighter.
 * Fill has to run before the other two have tiles to work on.
 */
#include "menus/fighter_tile_grid.hpp"

#include <algorithm>
#include <string>

#include "data/config_data_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/character_item_prefab.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "save/data_manager.hpp"

namespace aura {

bool FighterTileGrid::Fill(Tiles& tiles, platform::RectTransform* content, const platform::PrefabFactory& factory,
                           Engine& engine, std::string_view who) {
    if (!tiles.empty() || !content || !factory || !ConfigDataManager::configFighter) return false;
    const auto& records = ConfigDataManager::configFighter->records;
    bool comingSoonSeen = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // With records 0 to 5 and only record 4 still to come, tiles 0 to 3 are made; a tile for
        // record 5 would land at position 4, so it is logged instead.
        if (records[i].price_type == CurrencyType::COMMING_SOON) {
            comingSoonSeen = true;
            continue;
        }
        if (comingSoonSeen) {
            // A tile here would stand for the wrong fighter: tile positions are fighter indices.
            platform::Log::Error(std::string(who) + "Fighter " + std::to_string(i) + " (" + records[i].name +
                                 ") comes after a fighter still to come and gets no tile");
            continue;
        }
        GameObject* object = factory(engine);
        CharacterItem* item = object ? object->GetComponent<CharacterItem>() : nullptr;
        if (!item) {
            platform::Log::Error(std::string(who) + "The tile template made no CharacterItem");
            // The object has no parent or tile entry yet, so it is destroyed here before the loop
            // gives up.
            if (object) engine.Destroy(object);
            break;
        }
        object->transform().SetParent(&content->transform(), false);
        object->transform().localScale = {kTileScale, kTileScale, kTileScale};
        tiles.emplace_back(item);
    }
    return true;
}

void FighterTileGrid::Layout(const Tiles& tiles, platform::RectTransform* content, Placement placement) {
    if (!content) return;
    const Transform* parent = content->transform().Parent();
    const auto* viewport = parent ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    const float viewWidth = viewport ? viewport->LocalRect().w : content->LocalRect().w;
    const Vec2 tile{kCharacterItemSize.x * kTileScale, kCharacterItemSize.y * kTileScale};
    const float pitchX = tile.x + kTileGap;
    const float pitchY = tile.y + kTileGap;
    const int count = static_cast<int>(tiles.size());
    // n columns need n pitches plus one more gap. With tiles 100 wide in a 600 viewport, (600 -
    // 12) / 112 gives 5 columns, which use 548 and leave 26 on the left. The minimum of one keeps
    // the divisions by columns valid in a very narrow viewport.
    const int columns = std::max(1, static_cast<int>((viewWidth - kTileGap) / pitchX));
    // Rounds up: 11 tiles in 5 columns make 3 rows, and no tiles make none.
    const int rows = (count + columns - 1) / columns;
    const float used = static_cast<float>(columns) * pitchX - kTileGap;
    const float left = std::max(0.0f, (viewWidth - used) * 0.5f);

    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, static_cast<float>(rows) * pitchY + kTileGap};
    // Every layout also puts the content back at its top position, dropping any scroll offset.
    content->SetAnchoredPosition({0.0f, 0.0f});
    const bool centred = placement == Placement::Centre;
    for (int i = 0; i < count; ++i) {
        CharacterItem* item = Tile(tiles, i);
        auto* rect = item ? item->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        // A missing tile leaves its cell blank; the others keep theirs, since the cell comes from
        // i alone.
        if (!rect) continue;
        const float x = left + static_cast<float>(i % columns) * pitchX + (centred ? tile.x * 0.5f : 0.0f);
        const float y = -(kTileGap + static_cast<float>(i / columns) * pitchY + (centred ? tile.y * 0.5f : 0.0f));
        // The size is the unscaled one because Fill's localScale already enlarges the tile;
        // passing `tile` would scale it twice.
        rect->AnchorAt(platform::Alignment::TopLeft, {x, y}, kCharacterItemSize);
        if (centred) rect->pivot = {0.5f, 0.5f};
    }
}

int FighterTileGrid::Redraw(const Tiles& tiles, const TapHandler& onTap) {
    int owned = 0;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        CharacterItem* item = Tile(tiles, i);
        const ConfigFighterRecord* record = Fighter(i);
        if (!item || !record) continue;
        platform::Button* button = item->BTN_CHOOSE.Get();
        // Cleared first, so repeated redraws do not stack handlers and one tap calls onTap once.
        if (button) button->onClick.RemoveAllListeners();
        item->SetChoosed(false);
        const bool unlocked = IsUnlocked(i);
        if (unlocked) ++owned;
        item->ShowData(record->image, unlocked, unlocked ? -1 : i);
        // The handler and the unlock state are copied in, so a tap reports the state of this
        // redraw. After an unlock the grid must be redrawn, and whatever onTap refers to must
        // outlive the listener.
        if (button) button->onClick.AddListener([onTap, i, unlocked] { onTap(i, unlocked); });
    }
    return owned;
}

CharacterItem* FighterTileGrid::Tile(const Tiles& tiles, int index) {
    if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
    return tiles[static_cast<std::size_t>(index)].Get();
}

const ConfigFighterRecord* FighterTileGrid::Fighter(int index) {
    if (!ConfigDataManager::configFighter || index < 0) return nullptr;
    const auto& records = ConfigDataManager::configFighter->records;
    // Points into the table's own storage, so the result should not be kept across a reload of the
    // table.
    return index < static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

bool FighterTileGrid::IsUnlocked(int index) {
    const ConfigFighterRecord* record = Fighter(index);
    // Ownership is looked up by the fighter's name, not by index; an index without a record counts
    // as locked.
    return record && DataManager::I()->IsUnlockCharacter(record->name);
}

int FighterTileGrid::LastHero() {
    const auto& record = DataManager::I()->saveData;
    return record ? record->lastHeroChoose : 0;
}

void FighterTileGrid::SetLastHero(int fighter) {
    if (auto& record = DataManager::I()->saveData) record->lastHeroChoose = fighter;
}

}  // namespace aura
