#pragma once
// Frame-stepped routines as C++20 coroutines. A function returning `Routine` may `co_await` one of
// the waits below; the scheduler that owns the routine decides when it resumes (see
// RoutineScheduler for the exact frame rules). Awaiters only record what they wait for.
//
// g++ 12 destroys some temporaries twice when they are brace-initialised inside a co_await
// expression, so every awaiter has a user-declared constructor; name lambdas before awaiting them.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealtimeSeconds, Until, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    /// Runs the routine up to its next wait (or its end).
    void Resume() {
        if (handle_ && !handle_.done()) handle_.resume();
    }
    WaitRequest& Wait() { return handle_.promise().wait; }
    std::exception_ptr TakeError() { return handle_ ? std::exchange(handle_.promise().error, {}) : nullptr; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Common awaiter body: never ready, records the request in the promise, suspends.
class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitRequest request) : request_(std::move(request)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(request_); }
    void await_resume() const noexcept {}

private:
    WaitRequest request_;
};

/// Resumes in the next frame's routine step.
class NextFrame : public WaitAwaiter {
public:
    NextFrame() : WaitAwaiter(WaitRequest{WaitKind::NextFrame, 0.0, {}}) {}
};

/// Resumes in the first later frame whose scaled game time has moved on by at least `seconds`.
class WaitForSeconds : public WaitAwaiter {
public:
    explicit WaitForSeconds(double seconds) : WaitAwaiter(WaitRequest{WaitKind::Seconds, seconds, {}}) {}
};

/// As WaitForSeconds, in unscaled time: runs on while the game is paused.
class WaitForSecondsRealtime : public WaitAwaiter {
public:
    explicit WaitForSecondsRealtime(double seconds)
        : WaitAwaiter(WaitRequest{WaitKind::RealtimeSeconds, seconds, {}}) {}
};

/// Resumes in the first later frame's routine step in which `condition` holds.
class WaitUntil : public WaitAwaiter {
public:
    explicit WaitUntil(std::function<bool()> condition)
        : WaitAwaiter(WaitRequest{WaitKind::Until, 0.0, std::move(condition)}) {}
};

/// Resumes after this frame has been rendered, before deferred destroys.
class WaitForEndOfFrame : public WaitAwaiter {
public:
    WaitForEndOfFrame() : WaitAwaiter(WaitRequest{WaitKind::EndOfFrame, 0.0, {}}) {}
};

/// Names one started routine so that it can be stopped; zero means none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform
