#pragma once
// The pooled "RatingDialog" object: the shared dialog frame titled "ENJOYING THE FIGHT?", a row of five
// gold stars, the request with its thank-you of 3 diamonds, and "NoButton" ("LATER") beside
// "YesButton" ("RATE NOW").
#include "core/engine_names.hpp"

namespace aura {

/// A new RatingDialog prefab instance with the buttons wired to OnNo and OnYes.
GameObject* BuildRatingDialog(Engine& engine);

}  // namespace aura
