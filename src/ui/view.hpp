#pragma once
// Base of every full-screen view. A view lives on a pooled screen object: the ViewManager spawns it
// for each showing and returns it to the pool when it leaves, so its own fields keep their values
// from one showing to the next while Setup runs on every showing.
//
// Every operation below is called by the ViewManager only, on the game thread, in this order for one
// showing: Setup (parked off screen), PreWalkIn, WalkIn, and WalkedIn once WalkIn's time has passed;
// later PreWalkOut, WalkOut, and WalkedOut once WalkOut's time has passed; then the textures named in
// texturesUnloadWhenDestroy are released and the object goes back to the pool. A switch asked for
// in the middle abandons the phases still to come (see ViewManager::_SwitchView).
#include <string>
#include <vector>

#include "core/engine_names.hpp"
#include "ui/view_index.hpp"
#include "ui/view_params.hpp"

namespace aura {

class View : public Component {
public:
    /// The index the view was last shown under; written by the ViewManager as it walks in.
    ViewIndex viewID = ViewIndex::None;
    /// Sprite paths whose textures are freed when the view goes back to the pool (empty entries are
    /// skipped). A picture drawn again afterwards simply paints again.
    std::vector<std::string> texturesUnloadWhenDestroy;

    /// Once per showing, before the view moves on screen. `viewParams` may be null.
    virtual void Setup(ViewParamsPtr viewParams);
    /// Redraws the view's data (ViewManager::RefreshView).
    virtual void Refresh();
    /// Just before the view moves on screen. The manager ignores the answer.
    virtual bool PreWalkIn();
    /// First thing when the view is about to leave. The manager ignores the answer.
    virtual bool PreWalkOut();
    /// When the walk-in time has passed; the switch's callback runs right after.
    virtual void WalkedIn();
    /// When the walk-out time has passed.
    virtual void WalkedOut();
    /// Starts the entry animation; answers its length in seconds (0: the next step runs next frame).
    virtual float WalkIn();
    /// Starts the exit animation; answers its length in seconds.
    virtual float WalkOut();
};

}  // namespace aura
