#pragma once
// What a switch hands to the next view's Setup. Screens that need more derive from it; the switch
// keeps the parameters alive until the view has been set up, so callers need not.
#include <memory>

namespace aura {

class ViewParams {
public:
    virtual ~ViewParams() = default;
};

/// Shared so that a switch interrupted and re-requested never leaves Setup holding a dead object;
/// null means "no parameters", which is what every switch of the game passes today.
using ViewParamsPtr = std::shared_ptr<const ViewParams>;

}  // namespace aura
