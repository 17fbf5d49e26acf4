#pragma once
// Statics the game's rules keep (flags, first-instance slots) register here, so that every new
// Engine starts them from their initial values; tests build many engines in one process.
#include <functional>
#include <utility>

namespace platform {

class EngineStatics {
public:
    /// `reset` runs at the construction of every Engine. Registration happens at static initialisation.
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

/// A static value that returns to `initial` whenever a new Engine starts.
template <typename T>
class EngineStatic {
public:
    explicit EngineStatic(T initial) : initial_(initial), value_(initial) {
        EngineStatics::Register([this] { value_ = initial_; });
    }
    EngineStatic(const EngineStatic&) = delete;
    EngineStatic& operator=(const EngineStatic&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    EngineStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }  // NOLINT: reads like the plain static it stands for

private:
    T initial_;
    T value_;
};

}  // namespace platform
