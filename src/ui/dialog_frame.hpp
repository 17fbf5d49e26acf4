#pragma once
// The look the game's dialogs share, built in a few calls: a dimming backdrop over the whole screen
// that takes every tap (which is what makes a dialog modal), a rounded panel named "Content" with a
// title and a wrapped message, and pill buttons along the panel's foot, all in the cards' one face
// (ui/card_frame.hpp).
#include <cstdint>
#include <string>

#include "core/engine_names.hpp"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

namespace aura {

/// The parts of a new dialog the prefab goes on to fill. Every pointer is set and lives as long as the
/// root object.
struct DialogFrame {
    GameObject* root = nullptr;
    platform::RectTransform* content = nullptr;
    platform::Text* title = nullptr;
    platform::Text* message = nullptr;
};

/// A dialog root named `name`, filling its parent, with a CanvasGroup and a DialogPopIn; under it
/// "Backdrop" and the centred panel "Content" of `panelSize`, holding "Title" (showing `title`) and an
/// empty "Message". The dialog component is the caller's to add, after its buttons.
DialogFrame BuildDialogFrame(Engine& engine, const std::string& name, const std::string& title, Vec2 panelSize);

enum class DialogButtonStyle : std::uint8_t {
    Primary,    ///< the answer the dialog expects: warm and bright
    Secondary,  ///< backing out: cool and quiet
};

struct DialogButton {
    platform::Button* button = nullptr;
    /// The child "Label".
    platform::Text* label = nullptr;
};

/// A pill button named `name` on the panel's foot, centred `x` pixels from the middle, with a child
/// "Label" showing `label`. Nothing listens yet.
DialogButton AddDialogButton(Engine& engine, const DialogFrame& frame, const std::string& name,
                             const std::string& label, DialogButtonStyle style, float x);

/// Where two buttons sit side by side (one at -x, one at +x).
inline constexpr float kDialogButtonSpread = 140.0f;

}  // namespace aura
