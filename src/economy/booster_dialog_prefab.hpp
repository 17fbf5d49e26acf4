#pragma once
// The pooled "BoosterDialog" object: the shared dialog frame titled "BOOSTERS" with one card per kind
// (power, HP, KI; "PowerCard", "HpCard", "KiCard"), each with its emblem, its stock and a use button
// ("UsePower", "UseHp", "UseKi"), and "BackButton" and "GoButton" along the foot.
#include "core/engine_names.hpp"

namespace aura {

/// A new BoosterDialog prefab instance with every element set and every button wired.
GameObject* BuildBoosterDialog(Engine& engine);

}  // namespace aura
