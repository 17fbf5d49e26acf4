#pragma once
// The roster as a scrolling grid of CharacterItem tiles, as every fighter list that picks from the
// whole roster shows it (both selection screens, the fighter shop): the tiles made from the fighter
// table, laid out in centred rows for the viewport's width, and redrawn from the unlock list with their
// taps rebound. Tile position i stands for fighter i of the fighter table; tiles are made for the
// table's records up to its first COMMING_SOON one (those come last in a sound table).
//
// Stateless: the owning screen keeps the tiles and the content and calls these on the main thread.
// Also the roster look-ups those screens share (a fighter's record, whether it is owned, the save
// record's lastHeroChoose).
#include <functional>
#include <string_view>
#include <vector>

#include "core/engine_names.hpp"
#include "data/config_fighter.hpp"
#include "platform/resource/resources.hpp"
#include "platform/ui/rect_transform.hpp"

namespace aura {

class CharacterItem;

class FighterTileGrid {
public:
    using Tiles = std::vector<Ref<CharacterItem>>;
    /// A tap on tile `fighter`; `owned` is the unlock state the tile was last drawn with.
    using TapHandler = std::function<void(int fighter, bool owned)>;

    /// Tiles are made at this scale.
    static constexpr float kTileScale = 1.1f;
    /// Room between two tiles and around the grid, reference canvas pixels.
    static constexpr float kTileGap = 12.0f;

    /// Where a tile's anchored position points: its top-left corner, or its centre (with the pivot at
    /// the centre, so the scale grows the tile evenly into the gap around it).
    enum class Placement { TopLeft, Centre };

    /// Makes one tile per record (scaled by kTileScale, parented to `content`) when `tiles` is empty
    /// and the roster is loaded; true when tiles were made now. A record after a COMMING_SOON one gets
    /// no tile and one logged error; a template that makes no CharacterItem stops the filling with one
    /// logged error. Log lines start with `who`.
    static bool Fill(Tiles& tiles, platform::RectTransform* content, const platform::PrefabFactory& factory,
                     Engine& engine, std::string_view who);
    /// Rows as wide as the viewport (the content's parent) allows, centred; the content as tall as the
    /// rows and pinned to the top. Nothing without a content.
    static void Layout(const Tiles& tiles, platform::RectTransform* content, Placement placement);
    /// Every tile with a record redrawn from the unlock list, unselected, its button's listeners
    /// replaced by one calling `onTap`. Returns how many of the drawn tiles are owned.
    static int Redraw(const Tiles& tiles, const TapHandler& onTap);
    /// Tile `index`, or null.
    static CharacterItem* Tile(const Tiles& tiles, int index);

    /// The record of fighter `index`, or null (no roster or no such record).
    static const ConfigFighterRecord* Fighter(int index);
    static bool IsUnlocked(int index);
    /// The save record's lastHeroChoose (0 before the record exists) and its setter (nothing then).
    static int LastHero();
    static void SetLastHero(int fighter);
};

}  // namespace aura
