#pragma once
// Owns and advances every tween: menus and the HUD move, scale, rotate, fade and reveal text through it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_handle.hpp"

namespace platform {

/// The engine owns one and calls Update once per frame (frame step 5). Tweens advance in creation order.
///
/// Callback safety: any callback may create, kill or complete tweens (its own included). A tween made during
/// Update first advances in the next Update; a tween killed during Update is never called again, not even later
/// in the same pass. Update itself must not be called from a callback (it is refused with a logged error).
///
/// A tween ends in one of three ways:
///  - it finishes: last setter call with the exact final values, onUpdate, onComplete, onKill;
///  - Kill / KillTarget: onKill only, or with `complete` the final setter call, onComplete, onKill;
///  - its liveness check fails (checked before every advance and every kill): dropped, no callback at all.
/// Destroying the manager drops every tween without callbacks.
///
/// Tweens of engine objects pass SetTarget(object.Handle().Key(), [ref] { return bool(ref); }), so that
/// KillTarget finds them and a destroyed object is never written to.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The general form: any channels, any options. The tween waits for the next Update.
    TweenHandle Start(TweenSettings settings);

    /// Tweens one float from the getter's value when the tween starts (after its delay) to `end`.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    TweenHandle ToVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
    TweenHandle ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                        float duration);
    /// Reveals `fullText` one UTF-8 code point at a time with a Linear ease: the setter sees the first
    /// floor(progress * codePoints) code points (never a multi-byte sequence cut), on the tween's first update
    /// and then only when that count changes. The view is valid only during the call.
    TweenHandle ToText(std::function<void(std::string_view)> setter, std::string fullText, float duration);

    /// Advances every tween with `scaledDt`, or `unscaledDt` for independent ones. Seconds.
    void Update(float scaledDt, float unscaledDt);

    /// Ends the tween (see the class comment). Stale handles are ignored.
    void Kill(TweenHandle handle, bool complete = false);
    /// Kill on every tween whose targetId matches, in creation order. Returns how many it ended.
    int KillTarget(std::uint64_t targetId, bool complete = false);
    /// Jumps to the final values and completes: Kill(handle, true).
    void Complete(TweenHandle handle);

    /// True from Start until the tween ends, delay included.
    bool IsActive(TweenHandle handle) const;
    std::size_t ActiveCount() const { return active_; }

private:
    friend class TweenHandle;

    struct Slot {
        std::uint32_t generation = 1;
        bool live = false;
        /// Kept after the tween ends until no callback can be running, so a callback never outlives itself.
        std::optional<Tween> tween;
    };
    struct Entry {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };
    /// Counts callbacks in flight; slots free up once the outermost one returns.
    class DispatchScope {
    public:
        explicit DispatchScope(TweenManager& manager);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        TweenManager& manager_;
    };

    Tween* Find(TweenHandle handle);
    bool Current(Entry entry) const;
    void Step(Entry entry, double seconds);
    /// Ends a live tween; `completed` chooses the completing path. Assumes an open DispatchScope.
    void End(Entry entry, bool completed);
    /// Marks the tween gone (handles go stale); its storage is released later.
    void Retire(Entry entry);
    void ReleaseRetired();
    template <typename Signature, typename... Args>
    bool Invoke(Entry entry, std::function<Signature> TweenSettings::*callback, Args&&... args);

    /// Stable addresses: a callback running from a slot survives tweens being created meanwhile.
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> retired_;
    /// Creation order; entries of ended tweens are pruned after each Update.
    std::vector<Entry> order_;
    int dispatchDepth_ = 0;
    std::size_t active_ = 0;
};

}  // namespace platform
