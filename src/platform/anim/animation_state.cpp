/*
 * Keeps playback time and posing apart for a small set of tracks: Update moves the clocks and
 * delivers callbacks, while Apply turns the clocks into bone poses. SetAnimation and ClearTrack
 * only rewrite a track and bump its serial, and the update loop compares serials after each round
 * of callbacks to learn whether the animation it was advancing is gone. Listeners sit in shared
 * slots that are flagged when removed and erased once no dispatch is running. Keyframes come from
 * the shared rig, which is read and not changed here.
 */
#include "platform/anim/animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "platform/anim/skeleton.hpp"
#include "platform/system/log.hpp"

namespace platform {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Maps linear progress between two keys to eased progress. Stepped gives 0, so the earlier key's
// value holds until the later key's time is reached; EaseInOut at 0.25 gives 0.0625 * 2.5 = 0.156.
float Ease(Curve curve, float u) {
    switch (curve) {
        case Curve::Linear: return u;
        case Curve::Stepped: return 0.0f;
        case Curve::EaseInOut: return u * u * (3.0f - 2.0f * u);
    }
    return u;
}

float Mix(float a, float b, float t) { return LerpF(a, b, t); }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return Lerp(a, b, t); }

// Needs at least one key and strictly increasing times, which the rig reader enforces. Times
// outside the keys clamp to the end values. Keys of 10 at 0 s and 30 at 0.5 s, linear, give 20 at
// 0.25 s.
template <typename T>
T Sample(const std::vector<Keyframe<T>>& keys, double time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two early returns leave a time strictly between the first and last key, so `next` is
    // neither begin nor end and the division below has a positive divisor.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double t, const Keyframe<T>& key) { return t < key.time; });
    const Keyframe<T>& prev = *(next - 1);
    const auto u = static_cast<float>((time - prev.time) / (next->time - prev.time));
    return Mix(prev.value, next->value, Ease(prev.curve, u));
}

const BoneTimeline* TimelineOf(const AnimationData& animation, std::size_t bone) {
    const int index = animation.timelineOfBone[bone];
    return index < 0 ? nullptr : &animation.timelines[static_cast<std::size_t>(index)];
}

// Keys are relative to the set-up pose; channels the timeline doesn't key keep `base`.
BonePose Evaluate(const BoneTimeline* timeline, double time, const BonePose& setup, BonePose base) {
    if (!timeline) return base;
    if (!timeline->rotate.empty()) base.rotation = setup.rotation + Sample(timeline->rotate, time);
    if (!timeline->translate.empty()) {
        const Vec2 offset = Sample(timeline->translate, time);
        base.x = setup.x + offset.x;
        base.y = setup.y + offset.y;
    }
    if (!timeline->scale.empty()) {
        const Vec2 factor = Sample(timeline->scale, time);
        // Scale keys multiply the set-up scale where the other channels add to it: a set-up of 2
        // with a key of 1.5 gives 3, and a key of 1 changes nothing.
        base.scaleX = setup.scaleX * factor.x;
        base.scaleY = setup.scaleY * factor.y;
    }
    return base;
}

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    // The short way round, so a fade from 350° to 10° turns 20° rather than spinning back.
    const float turn = std::remainder(to.rotation - from.rotation, 360.0f);
    // The rotation is left unwrapped: halfway from 350 to 10 the turn is 20 and the result 360,
    // not 0.
    return {LerpF(from.x, to.x, t), LerpF(from.y, to.y, t), from.rotation + turn * t,
            LerpF(from.scaleX, to.scaleX, t), LerpF(from.scaleY, to.scaleY, t)};
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const RigData> rig) : rig_(std::move(rig)) {}

bool AnimationState::CheckTrack(int track, std::string_view action) const {
    if (track >= 0 && track < kTrackCount) return true;
    Log::Error("rig '" + rig_->Name() + "': " + std::string(action) + ": no track " + std::to_string(track) +
               " (tracks are 0 to " + std::to_string(kTrackCount - 1) + ")");
    return false;
}

bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!CheckTrack(track, "SetAnimation")) return false;
    // Both checks come before the first write, so a rejected call leaves a running animation and
    // its fade alone.
    const auto animation = rig_->FindAnimation(name);
    if (!animation) {
        Log::Error("rig '" + rig_->Name() + "': no animation '" + std::string(name) + "'");
        return false;
    }
    Track& t = tracks_[static_cast<std::size_t>(track)];
    const bool fade = t.current.animation >= 0 && mixDuration_ > 0.0f;
    // The copy keeps the outgoing animation's time, and UpdateTrack doesn't advance it, which is
    // what freezes that pose. During a running fade, the older outgoing pose is dropped for the
    // current one.
    t.mixFrom = fade ? t.current : Playing{};
    t.mixElapsed = 0.0;
    t.current = Playing{};
    t.current.animation = *animation;
    t.current.loop = loop;
    ++t.serial;
    return true;
}

void AnimationState::ClearTrack(int track) {
    if (!CheckTrack(track, "ClearTrack")) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.current = Playing{};
    t.mixFrom = Playing{};
    ++t.serial;
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < kTrackCount; ++track) ClearTrack(track);
}

std::string_view AnimationState::CurrentAnimationName(int track) const {
    if (track < 0 || track >= kTrackCount) return {};
    const int animation = tracks_[static_cast<std::size_t>(track)].current.animation;
    return animation < 0 ? std::string_view{} : rig_->Animations()[static_cast<std::size_t>(animation)].name;
}

double AnimationState::TrackTime(int track) const {
    if (track < 0 || track >= kTrackCount) return 0.0;
    return tracks_[static_cast<std::size_t>(track)].current.time;
}

void AnimationState::Update(float dt) {
    // A NaN dt fails the comparison and becomes 0; the next line also catches a product that
    // overflows or comes from an infinite scale.
    double step = dt > 0.0f ? static_cast<double>(dt) * timeScale_ : 0.0;
    if (!std::isfinite(step)) step = 0.0;
    std::array<std::uint32_t, kTrackCount> serials{};
    // All serials are noted before the first callback can run. If track 0's onComplete sets an
    // animation on track 2, that serial no longer matches and track 2 is passed over this time.
    for (std::size_t i = 0; i < tracks_.size(); ++i) serials[i] = tracks_[i].serial;
    for (int i = 0; i < kTrackCount; ++i) {
        // A track given a new animation by a callback earlier in this update waits for the next one.
        if (tracks_[static_cast<std::size_t>(i)].serial == serials[static_cast<std::size_t>(i)]) UpdateTrack(i, step);
    }
}

void AnimationState::UpdateTrack(int index, double dt) {
    Track& track = tracks_[static_cast<std::size_t>(index)];
    // The fade advances ahead of the early return below, so it still finishes over an animation
    // that is already holding its last pose.
    if (track.mixFrom.animation >= 0) {
        track.mixElapsed += dt;
        if (track.mixElapsed >= mixDuration_) track.mixFrom = Playing{};
    }
    Playing& playing = track.current;
    if (playing.animation < 0 || playing.held) return;
    const AnimationData& animation = rig_->Animations()[static_cast<std::size_t>(playing.animation)];
    const std::uint32_t serial = track.serial;

    double after = playing.time;
    if (!playing.started) {
        // Set before the callbacks, since one of them may replace the animation and `playing`
        // would then refer to the new one, whose own onStart would be lost.
        playing.started = true;
        Emit([&](const AnimationListener& l) {
            if (l.onStart) l.onStart(index, animation.name);
        });
        if (track.serial != serial) return;
        after = -kInfinity;
    }
    double now = playing.time + dt;
    // Each turn of the loop is one pass. With duration 1, time 0.9 and dt 0.25, `now` is 1.15:
    // events after 0.9 fire, then onComplete, then a second pass fires events up to 0.15 and
    // stores that time.
    for (int pass = 1;; ++pass) {
        const bool ends = now >= animation.duration - kTimeEpsilon;
        if (!EmitEvents(index, animation, after, ends ? kInfinity : now)) return;
        if (!ends) {
            playing.time = now;
            return;
        }
        Emit([&](const AnimationListener& l) {
            if (l.onComplete) l.onComplete(index, animation.name);
        });
        if (track.serial != serial) return;
        if (!playing.loop) {
            playing.time = animation.duration;
            playing.held = true;
            return;
        }
        // The end is accepted kTimeEpsilon early, so `now` may land just below 0. Events at time 0
        // are due equally early and still fire in the new pass.
        now -= animation.duration;
        after = -kInfinity;
        // A 0.5 s loop given 100 s from its start reports 64 passes, which cover 32 s; the
        // remaining 68 s reduce to 0 here.
        if (pass == kMaxPassesPerUpdate) now = std::fmod(now, static_cast<double>(animation.duration));
    }
}

bool AnimationState::EmitEvents(int index, const AnimationData& animation, double after, double upTo) {
    const Track& track = tracks_[static_cast<std::size_t>(index)];
    const std::uint32_t serial = track.serial;
    for (const AnimationEvent& event : animation.events) {
        const double due = event.time - kTimeEpsilon;
        // The window excludes `after` and includes `upTo`, both against the same shifted time, so
        // an event that fired at the end of one update isn't repeated by the next.
        if (due <= after || due > upTo) continue;
        Emit([&](const AnimationListener& l) {
            if (l.onEvent) l.onEvent(index, animation.name, event.name, event.payload);
        });
        if (track.serial != serial) return false;
    }
    return true;
}

template <typename Call>
void AnimationState::Emit(Call&& call) {
    ++dispatchDepth_;
    // Listeners added by a callback wait for the next callback; the count is fixed here.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Walking by index and holding a copy of the slot survives a callback that adds listeners
        // and makes the vector reallocate. The flag check skips a listener removed earlier in this
        // same round.
        const std::shared_ptr<ListenerSlot> slot = listeners_[i];
        if (!slot->removed) call(slot->callbacks);
    }
    if (--dispatchDepth_ == 0) {
        std::erase_if(listeners_, [](const std::shared_ptr<ListenerSlot>& s) { return s->removed; });
    }
}

ListenerId AnimationState::AddListener(AnimationListener listener) {
    auto slot = std::make_shared<ListenerSlot>();
    slot->id = nextListenerId_++;
    slot->callbacks = std::move(listener);
    listeners_.push_back(std::move(slot));
    return listeners_.back()->id;
}

void AnimationState::RemoveListener(ListenerId id) {
    for (const auto& slot : listeners_) {
        if (slot->id == id) slot->removed = true;
    }
    // Erasing during a dispatch would shift the slots Emit is indexing; the flag already silences
    // the listener, and Emit erases it when it finishes.
    if (dispatchDepth_ == 0) {
        std::erase_if(listeners_, [](const std::shared_ptr<ListenerSlot>& s) { return s->removed; });
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Compares identity, not names, because bone indices are only meaningful within one RigData
    // object.
    if (&skeleton.Rig() != rig_.get()) {
        Log::Error("rig '" + rig_->Name() + "': Apply was given a skeleton of rig '" + skeleton.Rig().Name() + "'");
        return;
    }
    const auto& bones = rig_->Bones();
    const auto& animations = rig_->Animations();
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const Track& track = tracks_[i];
        if (track.current.animation < 0) continue;
        const AnimationData& to = animations[static_cast<std::size_t>(track.current.animation)];
        const AnimationData* from =
            track.mixFrom.animation >= 0 ? &animations[static_cast<std::size_t>(track.mixFrom.animation)] : nullptr;
        // With a 0.1 s mix and 0.025 s elapsed, alpha is 0.25. The duration test avoids dividing
        // by zero when the mix is set to 0 during a fade.
        const float alpha =
            from && mixDuration_ > 0.0f ? static_cast<float>(std::min(1.0, track.mixElapsed / mixDuration_)) : 1.0f;
        for (std::size_t b = 0; b < bones.size(); ++b) {
            const BoneTimeline* toTimeline = TimelineOf(to, b);
            const BoneTimeline* fromTimeline = from ? TimelineOf(*from, b) : nullptr;
            if (i > 0 && !toTimeline && !fromTimeline) continue;
            const BonePose& setup = bones[b].setup;
            BonePose& local = skeleton.Local(static_cast<int>(b));
            // Track 0 starts from the set-up pose, so nothing lingers from the previous frame;
            // higher tracks build on what lower ones have just written.
            const BonePose base = i == 0 ? setup : local;
            const BonePose pose = Evaluate(toTimeline, track.current.time, setup, base);
            // A bone keyed only by the outgoing animation has `pose` equal to `base`, so it fades
            // back to the pose beneath this track.
            local = from ? Blend(Evaluate(fromTimeline, track.mixFrom.time, setup, base), pose, alpha) : pose;
        }
    }
}

}  // namespace platform
