/*
 * Adds the game's title to a parent as one centred text node, so each caller gets the same look
 * and place.
 */
#include "core/title_banner.hpp"

#include "core/ui_node.hpp"

namespace aura {
namespace {

// Positive y moves the title up, which leaves room for the loading panel's tagline at -20.
constexpr Vec2 kOffset{0, 70};
constexpr Vec2 kSize{1000, 130};

}  // namespace

void AddTitleBanner(Engine& engine, GameObject* parent) {
    AddText(UiNodeAt(engine, "Title", parent, platform::Alignment::Center, kOffset, kSize)->gameObject(),
            "AURA CLASH",
            {.fontSize = 104, .bold = true, .color = Color::Hex(0xffd54a), .outlineWidth = 5.0f,
             .outlineColor = Color::Hex(0x6e1d00), .shadow = true});
}

}  // namespace aura
