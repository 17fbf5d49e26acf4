/*
 * Owns tweens in reusable slots and drives them in the order they were started. Start() fills a
 * slot and appends its index and generation to order_; Update() steps those entries, and Step(),
 * Kill() and End() call the user's callbacks through Invoke(). A callback may start, edit or end
 * tweens, its own included, so Current() is checked again before a tween is taken further. Ending
 * a tween just retires its slot; the contents are destroyed and the slot freed once the outermost
 * DispatchScope closes.
 */
#include "platform/tween/tween_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/system/log.hpp"

namespace platform {
namespace {

std::uint32_t NextGeneration(std::uint32_t generation) {
    // 0 stays reserved for default handles, which must never match.
    return generation == std::numeric_limits<std::uint32_t>::max() ? 1 : generation + 1;
}

/// How each value type the convenience calls take maps onto tween channels.
template <typename T>
struct Channels;

template <>
struct Channels<float> {
    static constexpr std::size_t kCount = 1;
    static TweenValues Pack(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
    static float Unpack(const TweenValues& v) { return v[0]; }
};

template <>
struct Channels<Vec3> {
    static constexpr std::size_t kCount = 3;
    static TweenValues Pack(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
    static Vec3 Unpack(const TweenValues& v) { return {v[0], v[1], v[2]}; }
};

template <>
struct Channels<Color> {
    static constexpr std::size_t kCount = 4;
    static TweenValues Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Unpack(const TweenValues& v) { return {v[0], v[1], v[2], v[3]}; }
};

template <typename T>
TweenSettings ValueTween(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration) {
    TweenSettings settings;
    settings.channels = Channels<T>::kCount;
    settings.to = Channels<T>::Pack(end);
    settings.duration = duration;
    if (getter) settings.fromGetter = [getter = std::move(getter)] { return Channels<T>::Pack(getter()); };
    if (setter) {
        settings.setter = [setter = std::move(setter)](const TweenValues& v) { setter(Channels<T>::Unpack(v)); };
    }
    return settings;
}

/// ends[i] is the byte length of the first i code points. Continuation bytes (10xxxxxx) never start one, so a
/// cut at any of these never splits a sequence, even in malformed text.
std::vector<std::size_t> CodePointEnds(std::string_view text) {
    // The text "aé" is the bytes 61 C3 A9 and gives {0, 1, 3}: 2 is skipped because A9 is a
    // continuation byte.
    std::vector<std::size_t> ends{0};
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    }
    return ends;
}

}  // namespace

TweenManager::DispatchScope::DispatchScope(TweenManager& manager) : manager_(manager) { ++manager_.dispatchDepth_; }

// Scopes nest when a callback kills another tween. Only the outermost one releases, so a Tween
// whose callback is still on the stack is not destroyed under it.
TweenManager::DispatchScope::~DispatchScope() {
    if (--manager_.dispatchDepth_ == 0) manager_.ReleaseRetired();
}

template <typename Signature, typename... Args>
bool TweenManager::Invoke(Entry entry, std::function<Signature> TweenSettings::*callback, Args&&... args) {
    std::function<Signature>& stored = slots_[entry.index].tween->Settings().*callback;
    if (stored) {
        // Called from a local: a builder replacing this very callback from inside it must not destroy the
        // closure that is running.
        std::function<Signature> running = std::exchange(stored, nullptr);
        running(std::forward<Args>(args)...);
        // Put back unless the callback stored a replacement, which wins. A tween retired meanwhile
        // still has its slot contents here, so the write is valid.
        if (!stored) stored = std::move(running);
    }
    // False tells the caller that this tween has ended, so a step in progress must stop.
    return Current(entry);
}

TweenHandle TweenManager::Start(TweenSettings settings) {
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.tween.emplace(std::move(settings));
    slot.live = true;
    ++active_;
    // Retire() has already moved a reused slot to a new generation, so handles and order_ entries
    // from its earlier tween do not match this one.
    order_.push_back({index, slot.generation});
    return TweenHandle(this, index, slot.generation);
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    return Start(ValueTween(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::ToVec3(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
                                 float duration) {
    return Start(ValueTween(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                                  float duration) {
    return Start(ValueTween(std::move(getter), std::move(setter), end, duration));
}

TweenHandle TweenManager::ToText(std::function<void(std::string_view)> setter, std::string fullText,
                                 float duration) {
    std::vector<std::size_t> ends = CodePointEnds(fullText);
    const std::size_t count = ends.size() - 1;
    TweenSettings settings;
    // `from` stays 0, so the value is a count of code points: half way through a 10 character text
    // it is 5.
    settings.to[0] = static_cast<float>(count);
    settings.duration = duration;
    settings.ease = Ease::Linear;
    if (setter) {
        // A label re-lays its text on every set, so it hears only about whole new characters.
        settings.setter = [setter = std::move(setter), text = std::move(fullText), ends = std::move(ends),
                           shown = std::numeric_limits<std::size_t>::max()](const TweenValues& v) mutable {
            // Caps curves that overshoot, which would otherwise index past `ends`.
            const float last = static_cast<float>(ends.size() - 1);
            // The negated test sends NaN from a custom curve to "nothing shown".
            const float revealed = v[0] > 0.0f ? std::min(std::floor(v[0]), last) : 0.0f;
            const auto chars = static_cast<std::size_t>(revealed);
            // `shown` starts at the largest size_t, so the first call goes through even for 0
            // characters and hands the setter an empty view.
            if (chars == shown) return;
            shown = chars;
            setter(std::string_view(text).substr(0, ends[chars]));
        };
    }
    return Start(std::move(settings));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // A nested pass would step tweens a second time and compact order_ while the outer loop is
    // indexing it.
    if (dispatchDepth_ > 0) {
        Log::Error("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    {
        DispatchScope scope(*this);
        // Tweens that callbacks start are appended past this count and take their first step in
        // the next update.
        const std::size_t count = order_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry entry = order_[i];
            if (!Current(entry)) continue;
            const bool independent = slots_[entry.index].tween->Settings().independentUpdate;
            Step(entry, independent ? unscaledDt : scaledDt);
        }
    }
    // Kill() and KillTarget() leave their stale entries in order_; Current() skips them until they
    // are dropped here.
    std::erase_if(order_, [this](const Entry& entry) { return !Current(entry); });
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    if (!IsActive(handle)) return;
    const Entry entry{handle.index_, handle.generation_};
    DispatchScope scope(*this);
    Tween& tween = *slots_[entry.index].tween;
    const std::function<bool()>& alive = tween.Settings().alive;
    if (alive && !alive()) {
        Retire(entry);
        return;
    }
    // The liveness check is the caller's code too and may itself have ended this tween.
    if (!Current(entry)) return;
    if (complete) {
        tween.JumpToEnd();
        // JumpToEnd() may run the from getter, hence the first check. The setter gets the final
        // values, but onUpdate is not called.
        if (!Current(entry) || !Invoke(entry, &TweenSettings::setter, tween.Values())) return;
    }
    End(entry, complete);
}

int TweenManager::KillTarget(std::uint64_t targetId, bool complete) {
    DispatchScope scope(*this);
    int ended = 0;
    // The count is fixed first, so tweens started by these callbacks with the same key survive.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = order_[i];
        if (!Current(entry) || slots_[entry.index].tween->Settings().targetId != targetId) continue;
        Kill(TweenHandle(this, entry.index, entry.generation), complete);
        ++ended;
    }
    return ended;
}

void TweenManager::Complete(TweenHandle handle) { Kill(handle, true); }

bool TweenManager::IsActive(TweenHandle handle) const {
    return handle.manager_ == this && handle.index_ < slots_.size() && Current({handle.index_, handle.generation_});
}

Tween* TweenManager::Find(TweenHandle handle) {
    return IsActive(handle) ? &*slots_[handle.index_].tween : nullptr;
}

bool TweenManager::Current(Entry entry) const {
    const Slot& slot = slots_[entry.index];
    return slot.live && slot.generation == entry.generation;
}

void TweenManager::Step(Entry entry, double seconds) {
    Tween& tween = *slots_[entry.index].tween;
    const std::function<bool()>& alive = tween.Settings().alive;
    if (alive && !alive()) {
        Retire(entry);
        return;
    }
    if (!Current(entry)) return;
    const TweenPhase phase = tween.Advance(seconds);
    // The from getter ran inside Advance and may have ended this tween.
    if (phase == TweenPhase::Delayed || !Current(entry)) return;
    if (!Invoke(entry, &TweenSettings::setter, tween.Values())) return;
    if (!Invoke(entry, &TweenSettings::onUpdate)) return;
    if (phase == TweenPhase::Finished) End(entry, true);
}

void TweenManager::End(Entry entry, bool completed) {
    // Retired first, so inside onComplete and onKill the handle is already stale: a Kill() from
    // there does nothing, and neither callback can run twice. Invoke() still finds them because
    // the slot's contents outlive the retirement.
    Retire(entry);
    if (completed) Invoke(entry, &TweenSettings::onComplete);
    Invoke(entry, &TweenSettings::onKill);
}

void TweenManager::Retire(Entry entry) {
    Slot& slot = slots_[entry.index];
    slot.live = false;
    // Makes existing handles stale at once, while the tween itself stays in place for callbacks
    // still running.
    slot.generation = NextGeneration(slot.generation);
    --active_;
    retired_.push_back(entry.index);
}

void TweenManager::ReleaseRetired() {
    // Destroying captured state runs the caller's destructors, which may call back in; work on a taken list.
    std::vector<std::uint32_t> released;
    released.swap(retired_);
    for (const std::uint32_t index : released) {
        // The slot is offered for reuse after its tween is gone, so a destructor that calls
        // Start() cannot be given the slot being cleared.
        slots_[index].tween.reset();
        freeSlots_.push_back(index);
    }
}

}  // namespace platform
