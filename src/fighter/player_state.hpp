#pragma once
// Base of the player fighter's states: each knows its fighter, which owns it.
#include "fighter/basic_state.hpp"

namespace aura {

class PlayerControl;

class PlayerState : public BasicState {
public:
    /// `parent` owns this state and outlives it.
    PlayerState(StateID id, PlayerControl& parent) : BasicState(id), _parent(parent) {}

protected:
    PlayerControl& _parent;
};

}  // namespace aura
