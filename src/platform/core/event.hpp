#pragma once
// A list of listeners called in the order they were added. Listeners added or removed while the
// event is being raised take effect from the next raise.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = int;

    Token Add(Listener listener) {
        listeners_.push_back({nextToken_, std::move(listener)});
        return nextToken_++;
    }
    void Remove(Token token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }
    void RemoveAll() { listeners_.clear(); }
    int Count() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.listener) e.listener(args...);
        }
    }

private:
    struct Entry {
        Token token = 0;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token nextToken_ = 1;
};

}  // namespace platform
