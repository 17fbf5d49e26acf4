#pragma once
// Clips everything below its object to the object's rectangle (a scroll view's viewport): drawing
// goes through Renderer::SetClip and hit-testing ignores the clipped-off parts. The object's own
// graphics are not clipped by it. The clip is the rectangle's axis-aligned bounds on the canvas, so
// a rotated mask clips to its bounding box.
#include "platform/object/component.hpp"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
