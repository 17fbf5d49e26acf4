#pragma once
// The fight's controls as small drawn glyphs, for the help dialog and the tutorial: key caps for the
// keyboard, coloured face buttons, shoulder pills, sticks and a d-pad for the gamepad, and the touch
// buttons as the fight draws them. The keyboard and gamepad glyphs are read from the shipped bindings,
// so both screens always show the controls as they are.
#include <cstdint>
#include <string_view>

#include "core/engine_names.hpp"
#include "fighter/input_manager.hpp"
#include "platform/input/input_bindings.hpp"

namespace aura {

enum class ControlDevice : std::uint8_t { Keyboard, Gamepad, Touch };

/// What one line teaches: one control, or two shown together.
struct ControlSet {
    std::string_view first;
    std::string_view second;  ///< empty for a single control
};

/// The two movement axes, which read as one set: W A S D, one stick, one d-pad, the touch stick.
inline constexpr ControlSet kMovement{InputManager::kHorizontal, InputManager::kVertical};

/// The fight's bindings as shipped ("Input/bindings"); no controls when the file is missing or
/// unreadable (the asset loader and the parser log it), so every glyph row then shows its dash.
platform::InputBindings ShippedBindings(Engine& engine);

/// Builds, as children of `strip` and left to right from `left` pixels inside its left edge, the glyphs
/// of `controls` on `device`, each `height` tall and vertically centred. Alternatives stand apart with
/// a slash between them; a set with nothing on that device shows a dash. Answers where the last glyph
/// ends, in the same measure as `left`.
float AddControlGlyphs(Engine& engine, GameObject& strip, const platform::InputBindings& bindings,
                       const ControlSet& controls, ControlDevice device, float left, float height);

}  // namespace aura
