#pragma once
// Plays a rig's animations on a few tracks, advances them in scaled time, tells listeners about starts,
// completions and keyed events, and poses a Skeleton from them.
//
// Timing contract (docs/rig-format.md repeats it):
//   - SetAnimation only records the choice. The next Update delivers onStart, then advances the new
//     animation from time 0 by that update's dt; events at time 0 fire in that same update.
//   - An event at time t fires in the update that moves the track's time onto or past t (within
//     kTimeEpsilon, so summing 1/30 s steps never lands a frame late), exactly once per pass.
//   - Within one update and track: onStart, then events in time order, then onComplete at the end of
//     a pass. A looping animation then begins its next pass in the same update (its time-0 events
//     fire after the onComplete), as many times as dt covers, in order. A non-looping one fires
//     onComplete once, holds its last pose and sends nothing more.
//   - Tracks update in ascending order.
//   - A listener may call SetAnimation or ClearTrack: the event being delivered still reaches the
//     remaining listeners, then the replaced animation sends nothing more, and an animation set during
//     Update (on any track) starts in the next Update.
//   - Listeners must not destroy this state or call Update from inside a callback.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/rig_data.hpp"

namespace platform {

class Skeleton;

/// Callbacks for one subscriber; any of them may be empty. Names stay valid while the rig lives.
struct AnimationListener {
    std::function<void(int track, std::string_view animation)> onStart;
    std::function<void(int track, std::string_view animation)> onComplete;
    std::function<void(int track, std::string_view animation, std::string_view event, const EventPayload& payload)>
        onEvent;
};

using ListenerId = std::uint32_t;

class AnimationState {
public:
    static constexpr int kTrackCount = 4;
    static constexpr double kTimeEpsilon = 1e-4;
    /// Loop passes reported per update at most; whole loops beyond that are skipped silently.
    static constexpr int kMaxPassesPerUpdate = 64;
    static constexpr float kDefaultMixDuration = 0.1f;

    /// `rig` must not be null. Every track starts empty.
    explicit AnimationState(std::shared_ptr<const RigData> rig);

    /// Plays `name` from its start on `track`, replacing what the track played (which sends nothing
    /// further, not even onComplete). The same name restarts it. An unknown name or a track outside
    /// [0, kTrackCount) logs an error naming the rig and leaves every track as it was.
    bool SetAnimation(int track, std::string_view name, bool loop);
    /// Empties the track without a crossfade; the skeleton keeps its last pose.
    void ClearTrack(int track);
    void ClearTracks();

    /// The animation on `track` (still reported while a finished one holds its pose); empty when none.
    std::string_view CurrentAnimationName(int track) const;
    /// Seconds into the current pass of `track`; 0 when empty.
    double TrackTime(int track) const;

    /// Multiplies every dt given to Update; negative counts as 0.
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    float TimeScale() const { return timeScale_; }
    /// Crossfade length when an animation replaces another on a track; 0 switches at once.
    void SetMixDuration(float seconds) { mixDuration_ = seconds > 0.0f ? seconds : 0.0f; }
    float MixDuration() const { return mixDuration_; }

    /// Advances every track by dt × TimeScale() (negative or NaN dt counts as 0) and delivers callbacks
    /// as the contract above says.
    void Update(float dt);

    /// Poses `skeleton`, which must be built from this state's rig. Track 0 sets every bone: channels its
    /// animation doesn't key take the set-up pose. Higher tracks then override only the channels they
    /// key. An empty track changes nothing. A crossfade blends the outgoing animation's pose, frozen at
    /// the moment it was replaced, into the incoming one; rotations blend the short way round. Does not
    /// update world transforms.
    void Apply(Skeleton& skeleton) const;

    /// Subscribes until RemoveListener; safe to call from inside a callback (a listener added there
    /// first hears the next callback).
    ListenerId AddListener(AnimationListener listener);
    void RemoveListener(ListenerId id);

private:
    struct Playing {
        int animation = -1;  ///< index into the rig's animations; -1 when nothing plays
        bool loop = false;
        double time = 0.0;
        bool started = false;  ///< onStart delivered
        bool held = false;     ///< a non-looping animation that reached its end
    };
    struct Track {
        Playing current;
        Playing mixFrom;  ///< the pose being faded out; animation -1 when no crossfade runs
        double mixElapsed = 0.0;
        /// Bumped whenever `current` is replaced, so a callback loop can tell it lost its animation.
        std::uint32_t serial = 0;
    };
    struct ListenerSlot {
        ListenerId id = 0;
        bool removed = false;
        AnimationListener callbacks;
    };

    bool CheckTrack(int track, std::string_view action) const;
    void UpdateTrack(int index, double dt);
    /// False when a callback replaced the track's animation.
    bool EmitEvents(int index, const AnimationData& animation, double after, double upTo);
    template <typename Call>
    void Emit(Call&& call);

    std::shared_ptr<const RigData> rig_;
    std::array<Track, kTrackCount> tracks_{};
    float timeScale_ = 1.0f;
    float mixDuration_ = kDefaultMixDuration;
    // Shared slots let a callback add listeners (growing the vector) while another callback runs.
    std::vector<std::shared_ptr<ListenerSlot>> listeners_;
    ListenerId nextListenerId_ = 1;
    int dispatchDepth_ = 0;
};

}  // namespace platform
