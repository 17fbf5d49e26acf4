#pragma once
// A pressable element. It needs a raycast-target graphic at or below its object (usually an Image on
// the same object) for the pointer to find it. While pressed or not interactable it tints its target
// graphic and every other graphic below it (its label and icons, not a button nested in it), and while
// pressed it shrinks a little about its pivot; a click fires when a pointer that went down on the
// button is released over it.
//
// While the press shows, the button owns its object's localScale (it restores the scale it found);
// a tween that punches the scale should run on a child or after the release.
#include <cstdint>
#include <optional>
#include <set>

#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/object/ref.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_press_handler.hpp"
#include "platform/ui/signal.hpp"

namespace platform {

class Button : public Component, public PointerPressHandler {
public:
    /// False: the button still takes hits (blocking what is beneath) but never clicks.
    bool interactable = true;
    /// Raised on each click, inside EventSystem::Process (or EventSystem::Tap).
    Signal<> onClick;
    /// The graphic whose tint shows the state; none: the first Graphic on this object. The button owns
    /// the tint of this and of every graphic below it.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
    /// Scale while the press shows; 1 for none.
    float pressedScale = 0.94f;

    /// Its own flag and every enabled CanvasGroup above it.
    bool IsInteractable() const;
    /// A pointer that went down on it is still down and over it.
    bool IsPressed() const { return !hoveringPointers_.empty(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerMove(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    /// Puts tint and scale in line with the current state.
    void Refresh();
    void ShowPressed(bool pressed);
    /// Tints the target and the graphics below the button that no nested button owns.
    void ApplyTint(Color tint);

    std::set<std::int64_t> pressingPointers_;
    std::set<std::int64_t> hoveringPointers_;
    bool showingPress_ = false;
    Vec2 restScale_{1.0f, 1.0f};
    /// The tint last given to the graphics below the button.
    std::optional<Color> appliedTint_;
};

}  // namespace platform
