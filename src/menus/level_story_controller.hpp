#pragma once
// The story's own fighter list: the roster as a grid of tiles beside the chosen fighter's figure, name,
// HP and KI. Only unlocked fighters can be taken into story mode: a locked tile only answers with its
// sound, and no trial is offered.
//
// A component of the fighter-list panel, built by BuildLevelStoryList; the StoryController shows and
// hides the panel. Tile position i stands for fighter i of the fighter table, as in every fighter list.
#include <vector>

#include "core/engine_names.hpp"
#include "platform/resource/resources.hpp"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

class CharacterItem;
class FightFigure;

class LevelStoryController : public Component {
public:
    /// Tiles are made at this scale.
    static constexpr float kTileScale = 1.1f;
    /// Room between two tiles and around the grid.
    static constexpr float kTileGap = 12.0f;

    /// Parent of the tiles; a child of the grid's scrolling viewport.
    Ref<platform::RectTransform> fighterListContent;
    /// Builds one tile (BuildCharacterItem).
    platform::PrefabFactory characterItem;
    /// The tiles, made once when the list is created; position i is fighter i.
    std::vector<Ref<CharacterItem>> fighterList;
    /// The highlighted tile.
    int currentIndex = 0;
    /// "unlocked / fighters".
    Ref<platform::Text> CountCharacter;
    /// Unlocked fighters and fighter records, as of the last CheckUnlockData.
    int CTUnlock = 0;
    int count_Ct = 0;
    /// The chosen fighter's name, base maximum HP and KI, and figure.
    Ref<platform::Text> Name_Ct;
    Ref<platform::Text> HP;
    Ref<platform::Text> KI;
    Ref<FightFigure> P1Image;
    /// The zeni balance.
    Ref<platform::Text> zenie;

    /// Redraws every tile from the unlock list and rebinds its button, recounts the unlocked fighters
    /// into CountCharacter and keeps the chosen fighter highlighted.
    void CheckUnlockData();
    /// Fighter `chooseIndex` becomes the player's (match flow and lastHeroChoose), worn by the figure
    /// and highlighted. A position without a tile is logged and ignored.
    void OnChooseFighter(int chooseIndex);

protected:
    /// When the list is created: the balance, the tiles (laid out for the viewport's width), the count
    /// and the player's last fighter.
    void Awake() override;
    void OnEnable() override;
    /// The player's last fighter chosen again, with its stats.
    void Start() override;

private:
    void BuildTiles();
    void LayoutTiles();
    /// Name, base HP and KI of fighter `fighter`.
    void ShowStats(int fighter);
    void Highlight(int fighter);
    int TileCount() const { return static_cast<int>(fighterList.size()); }
};

}  // namespace aura
