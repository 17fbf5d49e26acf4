#pragma once
// Which device inputs drive each named virtual control. The engine knows no control names: the game
// loads them from data, so a bindings file is untrusted and a bad entry costs only that entry.
//
// JSON shape: an object whose members are control names, each an array of bindings:
//   { "Horizontal": [ {"negativeKey": "Left", "positiveKey": "Right"},
//                     {"padAxis": "LeftX", "deadZone": 0.25},
//                     {"negativePadButton": "DpadLeft", "positivePadButton": "DpadRight"} ],
//     "Vertical":   [ {"padAxis": "LeftY", "invert": true} ],
//     "ATK":        [ {"key": "J"}, {"padButton": "West"} ],
//     "PAUSE":      [] }
// A binding names exactly one of: "key", the pair "negativeKey"/"positiveKey", "padButton", the pair
// "negativePadButton"/"positivePadButton", or "padAxis" (which alone may add "deadZone" in [0, 1) and
// "invert"). An empty array declares a control that only on-screen or scripted sources drive.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/input/input_event.hpp"
#include "platform/input/input_names.hpp"

namespace platform {

/// Stick noise below this never moves a fighter; bindings may choose their own.
constexpr float kDefaultPadDeadZone = 0.2f;

/// Reads 1 while held.
struct KeyBinding {
    Key key = Key::Unknown;
};

/// Reads -1 while only `negative` is held, 1 while only `positive` is, 0 for neither or both.
struct KeyAxisBinding {
    Key negative = Key::Unknown;
    Key positive = Key::Unknown;
};

/// Reads 1 while held.
struct PadButtonBinding {
    PadButton button = PadButton::South;
};

/// Same arithmetic as KeyAxisBinding; a dpad drives an axis this way.
struct PadButtonAxisBinding {
    PadButton negative = PadButton::DpadLeft;
    PadButton positive = PadButton::DpadRight;
};

/// Reads 0 inside the dead zone and rescales the rest so that leaving the dead zone starts near 0 and a
/// full deflection still reads 1; `invert` flips the sign afterwards (pads report stick y downwards).
struct PadAxisBinding {
    PadAxis axis = PadAxis::LeftX;
    float deadZone = kDefaultPadDeadZone;
    bool invert = false;
};

using Binding = std::variant<KeyBinding, KeyAxisBinding, PadButtonBinding, PadButtonAxisBinding, PadAxisBinding>;

struct ControlBindings {
    std::string name;
    std::vector<Binding> bindings;
};

/// A value type: the InputSystem copies what it is given.
class InputBindings {
public:
    /// Parses a bindings document. Malformed JSON or a non-object top level logs one error naming `source`
    /// and yields no controls; a bad control or binding logs an error naming `source`, the control and the
    /// binding's position, and is skipped while the rest load.
    static InputBindings Parse(std::string_view text, std::string_view source);
    /// The same rules for a bindings object already parsed, e.g. one member of a larger settings file.
    static InputBindings FromJson(const nlohmann::ordered_json& controls, std::string_view source);

    /// Declares `control` with no device bindings if it is not declared yet.
    void AddControl(std::string_view control);
    /// Appends `binding` to `control`, declaring the control if needed.
    void Add(std::string_view control, Binding binding);

    /// Controls in declaration order; a binding list keeps its order too (it breaks ties between sources).
    const std::vector<ControlBindings>& Controls() const { return controls_; }
    /// Null when `control` is not declared. Valid until this object next changes.
    const ControlBindings* Find(std::string_view control) const;

private:
    ControlBindings& Declare(std::string_view control);

    std::vector<ControlBindings> controls_;
};

}  // namespace platform
