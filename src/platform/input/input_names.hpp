#pragma once
// The spelling of keys, pad buttons and pad axes in bindings files and in docs/controls.md.
#include <optional>
#include <string_view>

#include "platform/input/input_event.hpp"

namespace platform {

/// Names are the enumerator names of input_event.hpp, letter for letter and case-sensitive ("Left", "A",
/// "Space", "LeftShift", "F1"). `Key::Unknown` and the `Count` sentinels are not bindable, so no name maps
/// to them. The returned views point at static storage and never dangle.
std::optional<Key> KeyFromName(std::string_view name);
/// "Unknown" for `Key::Unknown` and for values outside the enum.
std::string_view KeyName(Key key);

std::optional<PadButton> PadButtonFromName(std::string_view name);
/// "Unknown" for values outside the enum.
std::string_view PadButtonName(PadButton button);

std::optional<PadAxis> PadAxisFromName(std::string_view name);
/// "Unknown" for values outside the enum.
std::string_view PadAxisName(PadAxis axis);

}  // namespace platform
