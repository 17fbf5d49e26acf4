#pragma once
// The pooled "OnSetting" dialog: the shared dialog frame titled "SETTINGS" with three switch rows
// (sound, music, vibration: a name, a sliding switch, "ON"/"OFF"), a close button in the corner and
// HELP and CREDITS along the foot.
#include "core/engine_names.hpp"

namespace aura {

/// A new settings dialog instance with SettingView's fields set and every button wired. Each switch's
/// whole track is the button that flips it; its knob starts on the "on" side.
GameObject* BuildSettingView(Engine& engine);

}  // namespace aura
