#pragma once
// Implemented by components that react to a pointer going down on them (buttons, on-screen
// controls). The event system calls these from EventSystem::Process, on the game thread, only while
// the component is active and enabled. A press belongs to the nearest handler at or above the
// topmost graphic under the pointer, skipping handlers inside a non-interactable CanvasGroup.
#include "platform/ui/pointer_event_data.hpp"

namespace platform {

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;

    /// The pointer went down on this handler's subtree.
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    /// The pressing pointer moved; every move, whatever the drag threshold.
    virtual void OnPointerMove(const PointerEventData& /*data*/) {}
    /// The press ended: the pointer was released, or a drag handler took the pointer over.
    virtual void OnPointerUp(const PointerEventData& data) = 0;
    /// After OnPointerUp, when the pointer was released over this handler's subtree and no drag took it.
    virtual void OnPointerClick(const PointerEventData& /*data*/) {}
};

}  // namespace platform
