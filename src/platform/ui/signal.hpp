#pragma once
// The listeners of a widget event (a button's click, a scroll bar's value). Listeners run in the
// order they were added; one added or removed while the signal is being raised takes effect from the
// next raise, so a click handler may safely clear the button's listeners or destroy the button.
#include <functional>
#include <utility>

#include "platform/core/event.hpp"

namespace platform {

template <typename... Args>
class Signal {
public:
    using Token = typename Event<Args...>::Token;

    /// The token removes this listener again.
    Token AddListener(std::function<void(Args...)> listener) { return event_.Add(std::move(listener)); }
    void RemoveListener(Token token) { event_.Remove(token); }
    void RemoveAllListeners() { event_.RemoveAll(); }
    int ListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace platform
