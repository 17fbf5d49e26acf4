#pragma once
// Base of the screen components that reach their own transform often (dialogs, view containers).
#include "core/engine_names.hpp"

namespace aura {

class CachedComponent : public Component {
public:
    /// The component's own transform, looked up on first use and kept; the transform lives exactly as
    /// long as the object carrying this component, so the cached one is always the live one.
    Transform& transform_();

private:
    Transform* _cachedTransform = nullptr;
};

}  // namespace aura
