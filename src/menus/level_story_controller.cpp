/*
 * Fills the story's fighter grid and keeps one chosen fighter in step across the tile highlight,
 * the figure, the match flow and the save. Creation builds and lays out the tiles once; after that
 * the unlock state is read again whenever the panel is enabled, and each tile's button is bound
 * afresh. A tap on an unlocked tile makes that fighter the player's and then prints its stats.
 * Throughout, a tile's position doubles as the fighter's index in the roster, so tiles must be
 * added in table order without gaps.
 */
#include "menus/level_story_controller.hpp"

#include <algorithm>
#include <string>

#include "data/config_data_manager.hpp"
#include "match/game_manager.hpp"
#include "menus/character_item.hpp"
#include "menus/character_item_prefab.hpp"
#include "menus/fighter_avatar.hpp"
#include "menus/story_fighter_info.hpp"
#include "menus/story_widgets.hpp"
#include "platform/system/log.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "save/data_manager.hpp"
#include "ui/audio_manager.hpp"

namespace aura {
namespace {

// Null when the fighter table is absent, so callers test it before use. The records stay owned by
// the table; the pointer is fetched anew on each use instead of being kept.
const std::vector<ConfigFighterRecord>* Roster() {
    const ConfigFighter* table = ConfigDataManager::configFighter.get();
    return table ? &table->records : nullptr;
}

void PlaySelect() { AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER); }

}  // namespace

void LevelStoryController::Awake() {
    CTUnlock = 0;
    count_Ct = 0;
    ShowText(zenie, std::to_string(DataManager::I()->zeni()));
    // The order matters: CheckUnlockData binds only tiles that exist, and OnChooseFighter rejects
    // an index without a tile, so both have to follow BuildTiles.
    BuildTiles();
    CheckUnlockData();
    OnChooseFighter(StoryHero());
}

void LevelStoryController::OnEnable() { CheckUnlockData(); }

void LevelStoryController::Start() {
    OnChooseFighter(StoryHero());
    // Uses currentIndex, not StoryHero() again: if the hero has no tile, OnChooseFighter leaves
    // currentIndex alone, and the stats still belong to that index.
    ShowStats(currentIndex);
}

void LevelStoryController::BuildTiles() {
    const std::vector<ConfigFighterRecord>* roster = Roster();
    platform::RectTransform* content = fighterListContent.Get();
    if (!roster || !content || !characterItem) {
        platform::Log::Error("LevelStoryController: no roster, tile parent or tile template to build the list from");
        return;
    }
    FighterAvatar::RegisterRoster(engine());
    for (const ConfigFighterRecord& record : *roster) {
        // Records still to come close the table; a tile after one would stand for the wrong fighter.
        if (record.price_type == CurrencyType::COMMING_SOON) break;
        GameObject* object = characterItem(engine());
        CharacterItem* item = object ? object->GetComponent<CharacterItem>() : nullptr;
        if (!item) {
            platform::Log::Error("LevelStoryController: the tile template made no CharacterItem");
            // The object is not yet parented or listed, so it is destroyed here or it would linger
            // outside the grid.
            if (object) engine().Destroy(object);
            return;
        }
        object->transform().SetParent(&content->transform(), false);
        object->transform().localScale = {kTileScale, kTileScale, kTileScale};
        fighterList.emplace_back(item);
    }
    LayoutTiles();
}

// Centres as many columns as fit the viewport. For a tile 100 wide the pitch is 100 * 1.1 + 12 =
// 122; a viewport 520 wide takes (520 - 12) / 122 = 4 columns, and left is (520 - 476) / 2 = 22.
// Ten tiles then need (10 + 3) / 4 = 3 rows.
void LevelStoryController::LayoutTiles() {
    platform::RectTransform* content = fighterListContent.Get();
    const Transform* parent = content ? content->transform().Parent() : nullptr;
    const auto* viewport = parent ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr;
    if (!content || !viewport) return;
    const float pitchX = kCharacterItemSize.x * kTileScale + kTileGap;
    const float pitchY = kCharacterItemSize.y * kTileScale + kTileGap;
    const float width = viewport->LocalRect().w;
    // At least one column, even in a viewport narrower than a tile; zero would break the division
    // for rows and the remainder for each tile's column.
    const int columns = std::max(1, static_cast<int>((width - kTileGap) / pitchX));
    const int rows = (TileCount() + columns - 1) / columns;
    const float left = std::max(0.0f, (width - (static_cast<float>(columns) * pitchX - kTileGap)) * 0.5f);
    // The content spans the viewport's width and hangs from its top edge, so extra rows lengthen
    // it downwards and tile offsets in y are negative.
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, static_cast<float>(rows) * pitchY + kTileGap};
    content->SetAnchoredPosition({0.0f, 0.0f});
    for (int i = 0; i < TileCount(); ++i) {
        CharacterItem* item = fighterList[static_cast<std::size_t>(i)].Get();
        auto* rect = item ? item->gameObject().GetComponent<platform::RectTransform>() : nullptr;
        if (!rect) continue;
        // The size passed is the unscaled one, since localScale already enlarges the tile; only
        // the pitch includes kTileScale.
        rect->AnchorAt(platform::Alignment::TopLeft,
                       {left + static_cast<float>(i % columns) * pitchX,
                        -(kTileGap + static_cast<float>(i / columns) * pitchY)},
                       kCharacterItemSize);
    }
}

void LevelStoryController::CheckUnlockData() {
    const std::vector<ConfigFighterRecord>* roster = Roster();
    // The total counts every record, also those from the first COMMING_SOON on, which get no tile:
    // 12 records with the tenth marked so give 9 tiles and a total of 12.
    count_Ct = roster ? static_cast<int>(roster->size()) : 0;
    // Counted afresh on every redraw, so the count stays right after a fighter is bought elsewhere.
    CTUnlock = 0;
    DataManager* data = DataManager::I();
    for (int i = 0; i < TileCount() && roster && i < count_Ct; ++i) {
        CharacterItem* item = fighterList[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        const ConfigFighterRecord& record = (*roster)[static_cast<std::size_t>(i)];
        platform::Button* button = item->BTN_CHOOSE.Get();
        // This method runs repeatedly, so old listeners go first; otherwise one tap would choose
        // the fighter once per past redraw.
        if (button) button->onClick.RemoveAllListeners();
        item->SetChoosed(false);
        // The listener holds a Ref and checks it on each tap, because the button could call it
        // after the list is gone.
        const Ref<LevelStoryController> self(this);
        // Without save data every tile is drawn locked.
        if (data->saveData && data->IsUnlockCharacter(record.name)) {
            ++CTUnlock;
            item->ShowData(record.image, true, -1);
            if (button) {
                button->onClick.AddListener([self, i] {
                    LevelStoryController* list = self.Get();
                    if (!list) return;
                    PlaySelect();
                    list->OnChooseFighter(i);
                    list->ShowStats(i);
                });
            }
        } else {
            item->ShowData(record.image, false, i);
            if (button) button->onClick.AddListener(PlaySelect);
        }
    }
    ShowText(CountCharacter, std::to_string(CTUnlock) + " / " + std::to_string(count_Ct));
    // The loop cleared every tile's mark, so the current one is set again.
    Highlight(currentIndex);
}

// Does not look at the unlock state itself: CheckUnlockData binds it to unlocked tiles only. The
// name, HP and KI texts are left to ShowStats, which callers run separately.
void LevelStoryController::OnChooseFighter(int chooseIndex) {
    if (chooseIndex < 0 || chooseIndex >= TileCount()) {
        platform::Log::Error("LevelStoryController: no tile for fighter " + std::to_string(chooseIndex));
        return;
    }
    GameManager::I()->player = chooseIndex;
    WearStoryFighter(P1Image.Get(), DescribeStoryFighter(engine(), chooseIndex));
    if (std::optional<GameSaveData>& record = DataManager::I()->saveData) record->lastHeroChoose = chooseIndex;
    Highlight(chooseIndex);
}

void LevelStoryController::ShowStats(int fighter) {
    const StoryFighterInfo info = DescribeStoryFighter(engine(), fighter);
    ShowText(Name_Ct, info.name);
    ShowText(HP, info.maxHP);
    ShowText(KI, info.maxKI);
}

// Clears the old mark before setting the new one, so highlighting the same fighter twice leaves it
// marked. An index without a tile leaves nothing marked and currentIndex unchanged.
void LevelStoryController::Highlight(int fighter) {
    if (currentIndex >= 0 && currentIndex < TileCount()) {
        if (CharacterItem* previous = fighterList[static_cast<std::size_t>(currentIndex)].Get()) {
            previous->SetChoosed(false);
        }
    }
    if (fighter < 0 || fighter >= TileCount()) return;
    if (CharacterItem* chosen = fighterList[static_cast<std::size_t>(fighter)].Get()) chosen->SetChoosed(true);
    currentIndex = fighter;
}

}  // namespace aura
