/*
 * Looks up a component's transform once, then answers from the pointer.
 */
#include "ui/cached_component.hpp"

namespace aura {

Transform& CachedComponent::transform_() {
    if (!_cachedTransform) _cachedTransform = &transform();
    return *_cachedTransform;
}

}  // namespace aura
