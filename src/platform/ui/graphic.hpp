#pragma once
// Base of every widget a canvas draws and hit-tests (Image, Text). A Graphic draws only inside a
// Canvas, in hierarchy order, while its object is active and it is enabled; a disabled graphic
// hides itself but not its children.
#include "platform/math/color.hpp"
#include "platform/object/component.hpp"
#include "platform/ui/ui_draw_context.hpp"

namespace platform {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Whether hit-testing can land on this graphic. A target takes the hit even when fully
    /// transparent, which is how invisible blockers behind dialogs work.
    bool raycastTarget = true;

    /// A multiplier on `color` driven by interactive widgets (a button's pressed and disabled
    /// tints), so that they never overwrite the colour the screen chose.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// color * tint.
    Color EffectiveColor() const { return color * tint_; }

    /// Null for an object without one (it then fills its parent).
    RectTransform* rectTransform() const;

protected:
    friend class Canvas;
    /// Called by the owning Canvas in the render step, once per frame while this graphic is drawn.
    virtual void Draw(const UiDrawContext& context) = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace platform
