#pragma once
// The contract of every fighter state. A fighter owns one object per state for the whole fight and runs
// exactly one of them: each frame it reads input, then calls ExcuseState, then CheckNextState.
#include "data/reload_state_param.hpp"
#include "fighter/state_id.hpp"

namespace aura {

/// Base versions do nothing and CanEnterState answers true. A transition made from CheckNextState,
/// ReloadState or a hit handler runs the old state's ExitState and the new one's EnterState at once; the
/// new state's first ExcuseState runs in the next frame.
class BasicState {
public:
    explicit BasicState(StateID id) : _stateID(id) {}
    virtual ~BasicState() = default;
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;

    StateID ID() const { return _stateID; }

    /// Copies this state's record from the fighter's current power level; called whenever a level loads.
    virtual void LoadData() {}
    /// Chooses and makes a transition through the fighter's ChangeState, or stays.
    virtual void CheckNextState() {}
    /// News from outside while running (a hit landed or was blocked, a hit arrived again, a beam event).
    /// `reloadData` may be null; it is not kept after the call.
    virtual void ReloadState(const ReloadStateParam* reloadData) { (void)reloadData; }
    /// The state's per-frame work.
    virtual void ExcuseState() {}
    /// Called by ChangeState when this state becomes current.
    virtual void EnterState() {}
    /// Called by ChangeState when this state is left.
    virtual void ExitState() {}
    /// Whether the state may be entered now; other states ask before a transition.
    virtual bool CanEnterState() { return true; }

private:
    StateID _stateID;
};

}  // namespace aura
