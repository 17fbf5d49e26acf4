/*
 * Sets the element's local x from the canvas's aspect ratio at start; a canvas without height is
 * skipped, as it would divide by zero.
 */
#include "menus/menu_icon.hpp"

#include "platform/ui/canvas.hpp"

namespace aura {

void MenuIcon::Start() {
    const Vec2 screen = platform::Canvas::SizeOf(engine());
    if (screen.y <= 0.0f) return;
    transform().localPosition.x = screen.x / screen.y * kOffsetPerAspect;
}

}  // namespace aura
