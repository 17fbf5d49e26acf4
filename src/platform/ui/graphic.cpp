/*
 * Finds the graphic's layout component afresh on each call, caching nothing.
 */
#include "platform/ui/graphic.hpp"

#include "platform/ui/rect_transform.hpp"

namespace platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace platform
