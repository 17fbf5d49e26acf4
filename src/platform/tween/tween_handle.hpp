#pragma once
// A checked reference to one tween, with builder calls for its options.
#include <cstdint>
#include <functional>

#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"

namespace platform {

class TweenManager;

/// Index + generation into a TweenManager. Copy it freely; once the tween has finished or been killed the
/// handle is stale, and every call on it does nothing (IsActive() is false). A default handle is always stale.
/// The manager must outlive its handles (the engine keeps it for its whole life).
///
/// The builder calls return the handle so they chain:
///   tweens.To(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
/// They are meant for the frame the tween is made; made later, they take effect from the next update.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    /// TweenManager::Kill on this tween.
    void Kill(bool complete = false) const;

    TweenHandle SetEase(Ease ease) const;
    /// A custom curve over 0..1 progress instead of a named ease.
    TweenHandle SetEase(std::function<float(float)> curve) const;
    /// Ignored once the tween has started.
    TweenHandle SetDelay(float seconds) const;
    /// `loops` < 0 loops until killed.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// true: advance with unscaled time (keeps moving while the game is paused).
    TweenHandle SetUpdate(bool independent) const;
    /// The key KillTarget matches, and an optional liveness check (see TweenSettings::alive).
    TweenHandle SetTarget(std::uint64_t targetId, std::function<bool()> alive = {}) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;

    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    /// The live tween's settings, or nullptr when stale.
    TweenSettings* Edit() const;

    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
