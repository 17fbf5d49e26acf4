#pragma once
// Owns every running routine and resumes each at the moment its wait ends. The frame rules:
// - Start runs the routine at once, inside the call, up to its first wait.
// - NextFrame, and a wait of 0 seconds, resume in the next frame's routine step.
// - A wait of n seconds resumes in the first later frame whose game time has moved on by >= n.
// - WaitUntil checks its condition in every later frame's routine step.
// - WaitForEndOfFrame resumes in the end-of-frame step of the same frame.
// - A routine whose owner no longer exists is destroyed without being resumed again.
// Stopping the routine that is running right now takes effect when it next suspends.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/frame_time.hpp"
#include "platform/object/object_handle.hpp"
#include "platform/routine/routine.hpp"

namespace platform {

class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// `time` must stay valid for the scheduler's life; it is read whenever a routine suspends.
    void SetTime(const FrameTime* time) { time_ = time; }

    RoutineHandle Start(ObjectHandle owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(ObjectHandle owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    int Count() const;

    /// Step 4 of the frame.
    void ResumeFrameStep();
    /// Step 7 of the frame.
    void ResumeEndOfFrame();

private:
    struct Entry;
    void Run(Entry& entry);
    void Finish(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void Compact();
    Entry* FindEntry(RoutineHandle handle) const;

    const FrameTime* time_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace platform
