#pragma once
// Routes pointer events to the interface: hit-testing, presses, clicks and drags, for the mouse and
// any number of fingers at once, each pointer keeping the element it went down on.
//
// Hit-testing finds the topmost graphic under a point that is a raycast target: canvases by
// descending sortingOrder (the later-created first on a tie), then each canvas's graphics in reverse
// draw order. Inactive objects, disabled graphics, subtrees under a CanvasGroup whose blocksRaycasts
// is false, and parts clipped away by a RectMask are looked through. A graphic that is hit always
// stops the search, even on a non-interactable button or inside a non-interactable group: nothing
// there presses or clicks, and nothing beneath sees the pointer either (a scroll view above the
// group may still drag).
//
// A click needs the pointer to go down and come up over the same press handler, with no drag taking
// it over in between. A handler destroyed, deactivated or disabled meanwhile hears nothing more.
//
// Owned by the engine, one per engine; lives as long as the engine.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/math/vec.hpp"
#include "platform/object/component.hpp"
#include "platform/object/ref.hpp"
#include "platform/ui/pointer_event_data.hpp"

namespace platform {

class Engine;
class Graphic;
class InputSystem;

class EventSystem {
public:
    /// The pointer id Tap presses with; devices never report it (the mouse is 0, fingers count up).
    static constexpr std::int64_t kTapPointerId = -1;

    /// `controls` is what on-screen controls write to (the engine's InputSystem); null: they write
    /// nothing. It must outlive every interface object.
    EventSystem(Engine& engine, InputSystem* controls);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// Canvas pixels a pressed pointer must travel before a drag begins.
    float dragThreshold = 10.0f;

    /// Called by the engine once per frame in step 1, right after InputSystem::BeginFrame, with its
    /// PointerEvents(). Other event types are ignored. Handlers run inside this call.
    void Process(const std::vector<InputEvent>& pointerEvents);

    /// The topmost raycast target at `screenPosition` (screen space: origin top-left, y down, as
    /// pointer events report), or null. Valid until objects next change.
    Graphic* Raycast(Vec2 screenPosition) const;
    bool IsPointerOverUI(Vec2 screenPosition) const { return Raycast(screenPosition) != nullptr; }
    /// A press and release at one spot, handled at once (for tests and bots). True when it landed on
    /// an interface element.
    bool Tap(Vec2 screenPosition);

    /// Pointers now down that went down on a press or drag handler.
    int PressedPointerCount() const { return static_cast<int>(pointers_.size()); }

private:
    struct Pointer {
        Ref<Component> press;
        Ref<Component> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool clickable = true;
    };

    Vec2 ToLayout(Vec2 screenPosition) const;
    Graphic* RaycastLayout(Vec2 layoutPosition) const;
    void Down(std::int64_t id, Vec2 position);
    void Move(std::int64_t id, Vec2 position);
    void Up(std::int64_t id, Vec2 position);
    PointerEventData MakeData(std::int64_t id, Vec2 position, const Pointer& pointer, Graphic* hit) const;

    Engine& engine_;
    InputSystem* controls_;
    std::map<std::int64_t, Pointer> pointers_;
};

}  // namespace platform
