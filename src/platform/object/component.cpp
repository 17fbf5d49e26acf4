/*
 * Forwards a component's requests to its owner and, through it, to the engine. Each accessor here
 * goes through owner_, so none may be used before the component is attached, for instance in a
 * constructor. Routines are filed under the component's handle, which is how StopAllCoroutines
 * finds them.
 */
#include "platform/object/component.hpp"

#include "platform/engine/engine.hpp"
#include "platform/system/log.hpp"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not reach the engine a second time.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        engine().WakeAndEnable(*this);
    } else {
        engine().DisableComponent(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The enabled flag is not tested: a disabled component on an active object can still start
    // routines.
    if (!owner_->activeInHierarchy() || destroyRequested_) {
        Log::Error("Routine not started: '" + owner_->name() + "' is inactive");
        return {};
    }
    return engine().Routines().Start(Handle(), std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { engine().Routines().Stop(handle); }

void Component::StopAllCoroutines() { engine().Routines().StopOwnedBy(Handle()); }

bool Component::IsCoroutineRunning(RoutineHandle handle) const { return engine().Routines().IsRunning(handle); }

}  // namespace platform
