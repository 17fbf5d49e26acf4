#pragma once
// Implemented by components that follow a dragging pointer (scroll views, scroll bars). A drag
// belongs to the nearest handler at or above the topmost graphic under the pointer (skipping those
// inside a non-interactable CanvasGroup), and begins once the pointer has moved
// EventSystem::dragThreshold pixels from where it went down. When the drag handler is not also the
// press handler, beginning the drag ends the press without a click: a list of buttons scrolls
// instead of pressing the button under the thumb.
#include "platform/ui/pointer_event_data.hpp"

namespace platform {

class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;

    /// The pointer passed the drag threshold; `data.pressPosition` is where it went down.
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    /// Every move of the dragging pointer, starting with the one that began the drag.
    virtual void OnDrag(const PointerEventData& data) = 0;
    /// The dragging pointer was released.
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace platform
