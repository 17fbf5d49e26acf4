/*
 * Gives each hook a default that does nothing, with zero-length walks, so a view overrides only
 * what it needs.
 */
#include "ui/view.hpp"

namespace aura {

void View::Setup(ViewParamsPtr /*viewParams*/) {}
void View::Refresh() {}
bool View::PreWalkIn() { return true; }
bool View::PreWalkOut() { return true; }
void View::WalkedIn() {}
void View::WalkedOut() {}
float View::WalkIn() { return 0.0f; }
float View::WalkOut() { return 0.0f; }

}  // namespace aura
