#pragma once
// The look the screens around a fight share, built in a few calls: a screen root that dims the fight
// behind it and takes every tap, rounded panels, big outlined headings, the game's buttons in their
// styles, the zeni coin and the goal stars. Every builder adds elements under the object it is given
// and answers the parts the prefab goes on to wire; every pointer lives as long as that object. Sizes
// are on the 1280x720 reference canvas.
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"
#include "platform/ui/alignment.hpp"
#include "platform/ui/button.hpp"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

/// A view root named `name` filling its parent, with a full-screen "Backdrop" running from `top` to
/// `bottom` (alpha included) that takes every tap, so nothing of the fight beneath can be pressed.
GameObject* BuildBattleScreen(Engine& engine, const std::string& name, Color top, Color bottom);

/// A rounded panel named `name` at `where` of `parent`: a deep violet gradient with a light border and
/// a soft drop shadow.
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

struct BattleButton {
    platform::Button* button = nullptr;
    /// The child "Label".
    platform::Text* label = nullptr;
    /// The button's own face, which takes the taps.
    platform::Image* face = nullptr;
};

/// A pill button named `name` at `where` of `parent`, showing `label`. Nothing listens yet.
BattleButton AddBattleButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                             BattleButtonStyle style, platform::Alignment where, Vec2 offset, Vec2 size);

/// A goal star named `name`: `earned` draws the filled gold star, otherwise the dim empty socket.
platform::Text* AddGoalStar(Engine& engine, GameObject& parent, const std::string& name, platform::Alignment where,
                            Vec2 offset, float size, bool earned);

/// Makes `button` call `handler` on `target` for as long as the target lives.
template <typename T>
void BindClick(platform::Button& button, T& target, void (T::*handler)()) {
    button.onClick.AddListener([self = Ref<T>(&target), handler] {
        if (T* live = self.Get()) (live->*handler)();
    });
}

}  // namespace aura
