#pragma once
// The pieces the fighter shop, the fighter offer, the exchange shop and their small dialogs are built
// from, on top of the menus' screens, the economy's cards (daily_screen_look.hpp) and the game's icons
// (ui/icon_shapes.hpp, which brings the padlock and the advert icon along): balance chips for the title
// bar, statistic chips, price rows and a way to spread a row of buttons whose members come and go.
//
// Every builder adds elements under the object it is given and answers what the prefab goes on to wire;
// every pointer lives as long as that object. Sizes are pixels on the 1280x720 reference canvas.
#include <initializer_list>
#include <string>

#include "core/engine_names.hpp"
#include "core/ui_node.hpp"
#include "platform/ui/alignment.hpp"
#include "ui/card_frame.hpp"
#include "ui/icon_shapes.hpp"

namespace platform {
class Text;
}

namespace aura {

inline constexpr Color kShopGold = kHeadingColor;
inline constexpr Color kShopInk = kInkColor;
inline constexpr Color kShopDimText = kDimTextColor;

enum class ShopChipIcon { Diamond, Fighters };

/// A balance chip in the title bar of `screen`, `rightInset` pixels from its right end: the icon and a
/// right-aligned amount. Answers the amount text.
platform::Text* AddTitleChip(Engine& engine, GameObject& screen, const std::string& name, ShopChipIcon icon,
                             float rightInset, float width);

/// A dark chip named `name` with `caption` on its left and a value on its right. Answers the value.
platform::Text* AddStatChip(Engine& engine, GameObject& parent, const std::string& name, const std::string& caption,
                            platform::Alignment where, Vec2 offset, Vec2 size);

/// The shown members of `row` placed side by side, `gap` apart, centred on their parents' middle; the
/// hidden ones keep their place. Each member is a node laid out by AnchorAt at its parent's bottom or
/// centre line.
void SpreadShown(std::initializer_list<const Ref<GameObject>*> row, float gap);

/// A text node named `name` at `where` of `parent` showing `text` without wrapping, shrinking to fit.
platform::Text* AddShopLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                             platform::Alignment where, Vec2 offset, Vec2 size, const TextLook& look,
                             platform::Alignment alignment = platform::Alignment::Center);

}  // namespace aura
