/*
 * Turns pointer events into press, drag and click callbacks on interface components. A down
 * raycasts for the topmost graphic, finds the handlers above it and stores them under the pointer
 * id; later moves and the up go to those handlers, whatever lies beneath by then. Callbacks may
 * destroy objects or feed in more events, so handlers are held as Refs and checked again before
 * each call, and tracked state changes before the callbacks that depend on it.
 */
#include "platform/ui/event_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_drag_handler.hpp"
#include "platform/ui/pointer_press_handler.hpp"

namespace platform {
namespace {

/// Live and not on its way out: a handler destroyed earlier in this frame must not hear more.
bool Usable(const Component* c) {
    if (!c || !c->IsActiveAndEnabled()) return false;
    for (const Transform* t = &c->transform(); t; t = t->Parent()) {
        if (t->gameObject().IsDestroyRequested()) return false;
    }
    // The object can outlive one of its components, so the component must still be in its object's
    // list.
    const auto alive = c->gameObject().GetComponents<Component>();
    return std::find(alive.begin(), alive.end(), c) != alive.end();
}

// Handler interfaces are separate from Component, so the Ref tracks the component and the cast is
// made at each use. Null if it is gone, disabled or not a Handler.
template <typename Handler>
Handler* As(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return Usable(c) ? dynamic_cast<Handler*>(c) : nullptr;
}

struct Handlers {
    Ref<Component> press;
    Ref<Component> drag;
};

/// The nearest press and drag handlers at or above `start`, up to its canvas, leaving out those
/// inside a non-interactable group.
Handlers FindHandlers(GameObject& start) {
    std::vector<GameObject*> chain;
    for (GameObject* o = &start; o;) {
        chain.push_back(o);
        if (o->GetComponent<Canvas>()) break;
        Transform* parent = o->transform().Parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    // A closed group shuts out itself and what is below it, but not its ancestors. In a chain of
    // label, button, panel, canvas, a closed group on the button gives firstOpen 2, so the panel
    // can still respond. The highest closed group wins because later matches overwrite earlier
    // ones.
    size_t firstOpen = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
        const auto* group = chain[i]->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) firstOpen = i + 1;
    }
    Handlers found;
    // Press and drag are filled separately, so a button inside a scrolling list can take the press
    // while the list takes the drag.
    for (size_t i = firstOpen; i < chain.size() && !(found.press && found.drag); ++i) {
        for (const auto& owned : chain[i]->Components()) {
            Component* c = owned.get();
            if (!Usable(c)) continue;
            if (!found.press && dynamic_cast<PointerPressHandler*>(c)) found.press = c;
            if (!found.drag && dynamic_cast<PointerDragHandler*>(c)) found.drag = c;
        }
    }
    return found;
}

bool IsWithin(const GameObject* object, const Component& handler) {
    return object && object->transform().IsChildOf(handler.transform());
}

}  // namespace

EventSystem::EventSystem(Engine& engine, InputSystem* controls) : engine_(engine), controls_(controls) {}

Vec2 EventSystem::ToLayout(Vec2 screenPosition) const {
    // Flips y: on a canvas 720 high, screen y 100 is layout y 620. Raycasts and handler data use
    // layout positions from here on.
    return {screenPosition.x, Canvas::SizeOf(engine_).y - screenPosition.y};
}

Graphic* EventSystem::RaycastLayout(Vec2 p) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
        if (Usable(c)) canvases.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order they were found in, and the
    // backward walk tests the later one first.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<CanvasElement> elements = (*canvas)->Elements();
        for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            if (!e->graphic->raycastTarget || !e->blocksRaycasts) continue;
            if (e->clip && !e->clip->Contains(p)) continue;
            // A graphic scaled to nothing covers nothing.
            if (std::fabs(e->localToCanvas.Determinant()) < 1e-9f) continue;
            // Bringing the point into the graphic's own space makes the test follow rotation and
            // scale.
            if (e->rect.Contains(e->localToCanvas.Inverse().Apply(p))) return e->graphic;
        }
    }
    return nullptr;
}

Graphic* EventSystem::Raycast(Vec2 screenPosition) const { return RaycastLayout(ToLayout(screenPosition)); }

bool EventSystem::Tap(Vec2 screenPosition) {
    // Read before the events run, since the tap itself may close what it hit. It is also true for
    // a graphic that has no handler.
    const bool hit = IsPointerOverUI(screenPosition);
    InputEvent down;
    down.type = InputEventType::PointerDown;
    down.pointerId = kTapPointerId;
    down.position = screenPosition;
    InputEvent up = down;
    up.type = InputEventType::PointerUp;
    Process({down, up});
    return hit;
}

// Events run strictly in order, each with a fresh raycast, so a later one sees what earlier
// callbacks changed.
void EventSystem::Process(const std::vector<InputEvent>& pointerEvents) {
    for (const InputEvent& e : pointerEvents) {
        switch (e.type) {
            case InputEventType::PointerDown: Down(e.pointerId, ToLayout(e.position)); break;
            case InputEventType::PointerMove: Move(e.pointerId, ToLayout(e.position)); break;
            case InputEventType::PointerUp: Up(e.pointerId, ToLayout(e.position)); break;
            default: break;
        }
    }
}

PointerEventData EventSystem::MakeData(std::int64_t id, Vec2 position, const Pointer& pointer, Graphic* hit) const {
    PointerEventData data;
    data.pointerId = id;
    data.position = position;
    data.pressPosition = pointer.pressPosition;
    // Measured from the last stored position, so build the data before updating lastPosition, as
    // Move does.
    data.delta = position - pointer.lastPosition;
    data.hovered = hit ? &hit->gameObject() : nullptr;
    data.controls = controls_;
    return data;
}

void EventSystem::Down(std::int64_t id, Vec2 position) {
    // A device that lost an up must not leave the old press hanging, nor turn it into a click.
    if (const auto stale = pointers_.find(id); stale != pointers_.end()) {
        stale->second.clickable = false;
        // The old handlers still get their end-drag and up, at the last known position and so with
        // zero delta.
        Up(id, stale->second.lastPosition);
    }
    Graphic* hit = RaycastLayout(position);
    if (!hit) return;
    const Handlers handlers = FindHandlers(hit->gameObject());
    // With no handler the pointer is not tracked, and its later moves and up are ignored.
    if (!handlers.press && !handlers.drag) return;
    Pointer pointer;
    pointer.press = handlers.press;
    pointer.drag = handlers.drag;
    pointer.pressPosition = position;
    pointer.lastPosition = position;
    // Stored before the callback, so a handler that feeds in more events finds this press already
    // recorded.
    pointers_[id] = pointer;
    if (auto* press = As<PointerPressHandler>(pointer.press)) press->OnPointerDown(MakeData(id, position, pointer, hit));
}

void EventSystem::Move(std::int64_t id, Vec2 position) {
    const auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const PointerEventData data = MakeData(id, position, it->second, RaycastLayout(position));
    it->second.lastPosition = position;
    // A copy, because the callbacks below may add or erase pointers and leave the iterator
    // dangling.
    const Pointer pointer = it->second;

    if (auto* press = As<PointerPressHandler>(pointer.press)) press->OnPointerMove(data);
    if (!pointer.dragging) {
        // Distance is taken from the press point, not the last move. With a threshold of 10, an
        // offset of (6, 8) is exactly 10 and starts the drag.
        if (!As<PointerDragHandler>(pointer.drag) || Distance(position, pointer.pressPosition) < dragThreshold) return;
        // If one component handles both, it keeps the press and may still click after dragging.
        // Otherwise the press handler gets an up now and no click.
        const bool takesPress = pointer.press.Get() != pointer.drag.Get();
        // The state changes before any handler runs, so a handler that taps or moves pointers sees it.
        if (const auto tracked = pointers_.find(id); tracked != pointers_.end()) {
            tracked->second.dragging = true;
            if (takesPress) {
                tracked->second.press = nullptr;
                tracked->second.clickable = false;
            }
        }
        if (takesPress) {
            // Uses the local copy, as the tracked press has just been cleared.
            if (auto* press = As<PointerPressHandler>(pointer.press)) press->OnPointerUp(data);
        }
        if (auto* drag = As<PointerDragHandler>(pointer.drag)) drag->OnBeginDrag(data);
    }
    // Handlers above may have hidden or destroyed the drag target: look it up again each time.
    if (auto* drag = As<PointerDragHandler>(pointer.drag)) drag->OnDrag(data);
}

void EventSystem::Up(std::int64_t id, Vec2 position) {
    const auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const Pointer pointer = it->second;
    // Erased before any callback, so a nested event with the same id cannot end this press twice.
    pointers_.erase(it);
    const PointerEventData data = MakeData(id, position, pointer, RaycastLayout(position));
    // The order is end-drag, up, then click.
    if (pointer.dragging) {
        if (auto* drag = As<PointerDragHandler>(pointer.drag)) drag->OnEndDrag(data);
    }
    if (auto* press = As<PointerPressHandler>(pointer.press)) press->OnPointerUp(data);
    if (!pointer.clickable) return;
    // Judged after the up: a press look (a button shrunk under the thumb) must not shrink the target,
    // and the up handler may have destroyed or hidden it.
    auto* press = As<PointerPressHandler>(pointer.press);
    if (!press) return;
    PointerEventData click = data;
    Graphic* hit = RaycastLayout(position);
    click.hovered = hit ? &hit->gameObject() : nullptr;
    // A finger that slid off the handler's subtree gets the up but no click.
    if (IsWithin(click.hovered.Get(), *pointer.press.Get())) press->OnPointerClick(click);
}

}  // namespace platform
