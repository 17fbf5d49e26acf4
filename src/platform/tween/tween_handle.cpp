/*
 * Forwards handle calls to the manager, which checks the index and generation on each use.
 * Builders write straight into the live tween's settings, so the next Advance() reads the edited
 * values; on a stale handle they skip the write and still return the handle, so a chain carries
 * on.
 */
#include "platform/tween/tween_handle.hpp"

#include <utility>

#include "platform/tween/tween_manager.hpp"

namespace platform {

bool TweenHandle::IsActive() const { return manager_ != nullptr && manager_->IsActive(*this); }

void TweenHandle::Kill(bool complete) const {
    if (manager_ != nullptr) manager_->Kill(*this, complete);
}

TweenSettings* TweenHandle::Edit() const {
    Tween* tween = manager_ != nullptr ? manager_->Find(*this) : nullptr;
    return tween != nullptr ? &tween->Settings() : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenSettings* s = Edit()) {
        s->ease = ease;
        // A custom curve takes precedence over the named ease, so a leftover one would hide the
        // new choice.
        s->curve = nullptr;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(std::function<float(float)> curve) const {
    if (TweenSettings* s = Edit()) s->curve = std::move(curve);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    Tween* tween = manager_ != nullptr ? manager_->Find(*this) : nullptr;
    // Position is measured from the end of the delay, so changing it on a started tween would make
    // the values jump. The comparison also turns NaN and negatives into 0, as edits here bypass
    // the Tween constructor's checks.
    if (tween != nullptr && !tween->Started()) tween->Settings().delay = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (TweenSettings* s = Edit()) {
        s->loops = loops;
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool independent) const {
    if (TweenSettings* s = Edit()) s->independentUpdate = independent;
    return *this;
}

TweenHandle TweenHandle::SetTarget(std::uint64_t targetId, std::function<bool()> alive) const {
    if (TweenSettings* s = Edit()) {
        s->targetId = targetId;
        // Assigned even when empty, so calling again without a check removes the earlier one.
        s->alive = std::move(alive);
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenSettings* s = Edit()) s->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (TweenSettings* s = Edit()) s->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    if (TweenSettings* s = Edit()) s->onKill = std::move(callback);
    return *this;
}

}  // namespace platform
