#pragma once
// Components that draw. The engine finds them when they are added and calls them in the render step
// while they are active and enabled:
//   Drawable        world space, through the main camera, ordered by sortingOrder then creation;
//   ScreenDrawable  canvas space on top of the world (interface canvases, overlays), ordered by
//                   ScreenOrder() then creation.
#include "platform/object/component.hpp"
#include "platform/render/render_context.hpp"

namespace platform {

class Drawable : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(RenderContext& context) = 0;
};

class ScreenDrawable : public Component {
public:
    virtual int ScreenOrder() const { return 0; }
    virtual void DrawScreen(RenderContext& context) = 0;
};

}  // namespace platform
