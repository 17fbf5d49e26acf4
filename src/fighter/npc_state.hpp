#pragma once
// Base of the computer fighter's states: each knows its fighter, which owns it.
#include "fighter/basic_state.hpp"

namespace aura {

class NpcControl;

class NpcState : public BasicState {
public:
    /// `parent` owns this state and outlives it.
    NpcState(StateID id, NpcControl& parent) : BasicState(id), _parent(parent) {}

protected:
    NpcControl& _parent;
};

}  // namespace aura
