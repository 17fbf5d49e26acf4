#pragma once
// The look the screens around a fight share, built in a few calls: a screen root that dims the fight
// behind it and takes every tap, rounded panels, big outlined headings, the game's buttons in their
// styles (all in the one card face of ui/card_frame.hpp) and the goal stars. Every
// builder adds elements under the object it is given and answers the parts the prefab goes on to
// wire; every pointer lives as long as that object. Sizes are on the 1280x720 reference canvas.
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/button.hpp"
#include "ui/card_frame.hpp"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

/// A view root named `name` filling its parent, with a full-screen "Backdrop" running from `top` to
/// `bottom` (alpha included) that takes every tap, so nothing of the fight beneath can be pressed.
GameObject* BuildBattleScreen(Engine& engine, const std::string& name, Color top, Color bottom);

/// A rounded panel named `name` at `where` of `parent`, in the game's panel face (kPanelCard).
platform::RectTransform* AddBattlePanel(Engine& engine, GameObject& parent, const std::string& name,
                                        platform::Alignment where, Vec2 offset, Vec2 size);

/// A big outlined heading on its own element named `name`.
platform::Text* AddHeading(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                           platform::Alignment where, Vec2 offset, Vec2 size, int fontSize, Color color,
                           Color outline);

enum class BattleButtonStyle : std::uint8_t {
    Hero,       ///< the answer the screen expects: hot orange
    Primary,    ///< a real choice: royal violet
    Secondary,  ///< backing out: cool and quiet
    Advert,     ///< watching an advert for something: bright green
};

using BattleButton = LabelledButton;

/// A pill button named `name` at `where` of `parent`, showing `label`. Nothing listens yet.
BattleButton AddBattleButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                             BattleButtonStyle style, platform::Alignment where, Vec2 offset, Vec2 size);

/// A goal star named `name`: `earned` draws the filled gold star, otherwise the dim empty socket.
platform::Text* AddGoalStar(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                            Vec2 offset, float size, bool earned);

}  // namespace aura
