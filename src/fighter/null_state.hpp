#pragma once
// The state of a fighter that is not fighting: before the fight starts, and the stand-in identity of the
// end states.
#include "fighter/basic_state.hpp"

namespace aura {

class NullState : public BasicState {
public:
    NullState() : BasicState(StateID::NullStateID) {}
};

}  // namespace aura
