#include "data/reload_state_param.hpp"

namespace aura {

// Out of line so the message family's type information lives in one translation unit.
ReloadStateParam::~ReloadStateParam() = default;

}  // namespace aura
