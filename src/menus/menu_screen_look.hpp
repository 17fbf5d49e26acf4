#pragma once
// The look the menu screens share, built in a few calls: the arena backdrop at dusk, a title bar along
// the top edge with room for a back button, the zeni chip in the top-right corner, the menu buttons in
// their styles, and the red marker a button wears when something waits to be collected, all in the
// game's one card face (ui/card_frame.hpp).
//
// Every builder adds elements under the object it is given and answers the parts the prefab goes on to
// wire; every pointer lives as long as that object. Sizes are on the 1280x720 reference canvas.
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/button.hpp"
#include "ui/card_frame.hpp"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace aura {

/// Height of the title bar: screens lay their content out below it.
inline constexpr float kTitleBarHeight = 92.0f;

/// A screen root named `name`, filling its parent, with the shared backdrop drawn under everything the
/// prefab adds later.
GameObject* BuildMenuScreen(Engine& engine, const std::string& name);

/// The title bar: a dark band along the top edge with the title text at its left (past the back button).
/// Answers the title text.
platform::Text* AddTitleBar(Engine& engine, GameObject& screen, const std::string& title);

struct BalanceChip {
    GameObject* chip = nullptr;
    /// The right-aligned "Amount".
    platform::Text* amount = nullptr;
};

/// A balance chip named `name` in the title bar of `screen` (or on the screen when it has none),
/// `rightInset` pixels from its right end and `width` wide, its rim in `rim`: the dark capsule and the
/// amount, leaving room at its left for the icon of what it counts.
BalanceChip AddBalanceChip(Engine& engine, GameObject& screen, const std::string& name, Color rim, float rightInset,
                           float width);

/// The zeni chip in the title bar's right end: a coin and the balance. Answers the balance text.
platform::Text* AddZeniChip(Engine& engine, GameObject& screen);

enum class MenuButtonStyle : std::uint8_t {
    Hero,       ///< the one big call to action of a screen: hot orange
    Primary,    ///< a section of the game: royal violet
    Secondary,  ///< backing out or a small control: cool and quiet
    Round,      ///< a round badge button with its caption underneath
};

using MenuButton = LabelledButton;

/// A button named `name` placed at `where` of `parent` with `offset` and `size` (layout space, y up),
/// showing `label` (and, for a Round button, `glyph` on its face). Nothing listens yet.
MenuButton AddMenuButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                         MenuButtonStyle style, platform::Alignment where, Vec2 offset, Vec2 size,
                         const std::string& glyph = "");

/// The round back button at the title bar's left end ("BackButton").
platform::Button* AddBackButton(Engine& engine, GameObject& screen);

/// A red "!" badge on the top-right corner of `button`'s object, named `name`, shown at first.
GameObject* AddNoteMarker(Engine& engine, GameObject& button, const std::string& name);

}  // namespace aura
