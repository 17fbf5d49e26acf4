#pragma once
// The pieces both fighter selection screens are built from, on top of the menus' shared look: a card
// holding the scrolling roster grid, and a stage card where a chosen fighter's figure stands over its
// name plate. Sizes are on the 1280x720 reference canvas; cards stretch with the screen so wider
// screens get more grid columns.
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {
class Text;
}

namespace aura {

class FightFigure;

/// Room between the cards and the screen's edges (and the title bar).
inline constexpr float kSelectMargin = 16.0f;

struct FighterGrid {
    /// The card; its children are the header, the viewport and the scroll bar.
    GameObject* card = nullptr;
    /// The header line at the card's top.
    platform::Text* header = nullptr;
    /// The tiles' parent, scrolled vertically inside the masked viewport.
    platform::RectTransform* content = nullptr;
};

/// The grid card "FighterGrid" under `screen`, filling it less `margins`, headed by `header`; the
/// viewport leaves `footer` pixels free at the card's foot for buttons.
FighterGrid AddFighterGrid(Engine& engine, GameObject& screen, platform::UiMargins margins, const std::string& header,
                           float footer);

struct FighterStage {
    GameObject* card = nullptr;
    FightFigure* figure = nullptr;
    platform::Text* name = nullptr;
    /// The glow around the card that marks it as the side being chosen; shown at first.
    GameObject* spot = nullptr;
};

/// A stage card named `name` under `screen`, `width` wide along the `side` edge (Left or Right) below the
/// title bar, with `tag` ("P1") in a chip at its top when not empty, the figure, and the name plate
/// above a `footer` pixels tall strip left free for the card's button.
FighterStage AddFighterStage(Engine& engine, GameObject& screen, const std::string& name, platform::Edge side,
                             float width, const std::string& tag, float footer);

}  // namespace aura
