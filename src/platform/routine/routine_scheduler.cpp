/*
 * Keeps a list of started routines and moves each from wait to wait. Start and the two frame steps
 * all go through Run, which resumes the coroutine and then copies its new wait request into the
 * entry; IsDue later compares that with the clock. Routines may start or stop others while the
 * list is being walked, so finished entries stay in place until Compact runs with no pass active.
 * Timed and next-frame waits need SetTime first, since without a clock the frame number never
 * advances.
 */
#include "platform/routine/routine_scheduler.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/system/log.hpp"

namespace platform {
namespace {

// Game time is a sum of float steps; this absorbs the rounding so 15 steps of 1/30 s make 0.5 s.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

struct RoutineScheduler::Entry {
    std::uint64_t id = 0;
    ObjectHandle owner;
    Routine routine;
    WaitKind kind = WaitKind::None;
    std::int64_t waitFrame = 0;
    double waitStart = 0.0;
    double waitSeconds = 0.0;
    std::function<bool()> condition;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// Defined here, where Entry is complete, because the list's unique_ptr members must be able to
// destroy it.
RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(ObjectHandle owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{ref.id};
    // Holds back Compact while the routine runs, so a nested call can't erase the entry that `ref`
    // points to. The routine may already have finished when the handle is returned.
    ++passDepth_;
    Run(ref);
    --passDepth_;
    Compact();
    return handle;
}

void RoutineScheduler::Run(Entry& entry) {
    // While this is set, the stop functions only mark the entry, because destroying a coroutine
    // frame that is still executing is undefined behaviour.
    entry.running = true;
    entry.routine.Resume();
    entry.running = false;
    // Checked before Done, since a routine that threw also counts as done and its error would be
    // lost with the frame.
    if (std::exception_ptr error = entry.routine.TakeError()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine stopped on an error: ") + e.what());
        } catch (...) {
            Log::Error("A routine stopped on an unknown error");
        }
        Finish(entry);
        return;
    }
    if (entry.routine.Done() || entry.stopRequested) {
        Finish(entry);
        return;
    }
    WaitRequest& wait = entry.routine.Wait();
    entry.kind = wait.kind == WaitKind::None ? WaitKind::NextFrame : wait.kind;
    entry.waitSeconds = wait.seconds;
    entry.condition = std::move(wait.condition);
    entry.waitFrame = time_ ? time_->frameCount : 0;
    entry.waitStart = !time_ ? 0.0 : (entry.kind == WaitKind::RealtimeSeconds ? time_->unscaledTime : time_->time);
}

void RoutineScheduler::Finish(Entry& entry) {
    // Set before the frame is destroyed, so a local's destructor that stops this same routine
    // finds no entry.
    entry.finished = true;
    entry.condition = nullptr;
    entry.routine = Routine();  // destroys the frame and its locals now
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
    const std::int64_t frame = time_ ? time_->frameCount : 0;
    // Even a wait of 0 seconds holds until a later frame. Without a clock both numbers are 0, so
    // this returns before time_ is dereferenced.
    if (frame <= entry.waitFrame) return false;
    switch (entry.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        // A 0.5 s wait begun at 2.0 is due once the time reaches 2.499999.
        case WaitKind::Seconds: return time_->time - entry.waitStart >= entry.waitSeconds - kTimeEpsilon;
        case WaitKind::RealtimeSeconds:
            return time_->unscaledTime - entry.waitStart >= entry.waitSeconds - kTimeEpsilon;
        case WaitKind::Until: return !entry.condition || entry.condition();
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameStep() {
    ++passDepth_;
    // Routines started during this pass wait for a later frame, so the pass covers only those present now.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Stays valid if a routine starts another and the vector reallocates, because the vector
        // holds pointers to the entries.
        Entry& e = *entries_[i];
        if (e.finished || e.kind == WaitKind::EndOfFrame) continue;
        // Tested before IsDue, so a condition that uses the owner is not called after the owner is
        // gone.
        if (!ObjectTable::Resolve(e.owner)) {
            Finish(e);
            continue;
        }
        if (IsDue(e)) Run(e);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++passDepth_;
    // Routines that begin waiting during this step (newly started ones) wait for the next frame's end.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.finished || e.kind != WaitKind::EndOfFrame) continue;
        if (!ObjectTable::Resolve(e.owner)) {
            Finish(e);
            continue;
        }
        // No IsDue check, which lets a wait begun earlier in this frame end now. A routine that
        // waits for the end of frame again is visited once per pass, so it resumes next frame.
        Run(e);
    }
    --passDepth_;
    Compact();
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineHandle handle) const {
    for (const auto& e : entries_) {
        // Ids start at 1, so an empty handle never matches.
        if (e->id == handle.id && !e->finished) return e.get();
    }
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = FindEntry(handle);
    if (!e) return;
    if (e->running) {
        // Run finishes the entry when the routine next suspends.
        e->stopRequested = true;
        return;
    }
    Finish(*e);
    Compact();
}

void RoutineScheduler::StopOwnedBy(ObjectHandle owner) {
    ++passDepth_;  // a dying frame's destructors may stop further routines
    // Reads the size on each turn, so routines added by destructors during the loop are visited
    // too.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished || !(e.owner == owner)) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            Finish(e);
        }
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::StopAll() {
    ++passDepth_;  // a dying frame's destructors may stop further routines
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.finished) continue;
        if (e.running) {
            e.stopRequested = true;
        } else {
            Finish(e);
        }
    }
    --passDepth_;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindEntry(handle);
    // A routine that has been told to stop counts as stopped, even while it is still executing.
    return e && !e->stopRequested;
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return !e->finished && !e->stopRequested; }));
}

void RoutineScheduler::Compact() {
    // Erasing during a pass would shift the indices its loop relies on; the outermost call does
    // the erasing once the depth is back to 0.
    if (passDepth_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

}  // namespace platform
