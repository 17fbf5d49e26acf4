#pragma once
// Marks an object of the screen hierarchy as a container of views, so screens can find it by type.
// No behaviour of its own.
#include "ui/cached_component.hpp"

namespace aura {

class ViewContainerObject : public CachedComponent {};

}  // namespace aura
