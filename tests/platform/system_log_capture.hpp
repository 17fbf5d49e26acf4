/*
 * Takes over the global log sink for the lifetime of one object and keeps the messages in order
 * for counting and searching. The destructor resets the sink to null and quiet mode to off, not to
 * their earlier values, so captures must not be nested.
 */
#pragma once
// Records every log message while alive, so a test can count errors and look for the path it names.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/log.hpp"

namespace platform::testing {

class LogCapture {
public:
    struct Entry {
        LogLevel level = LogLevel::Info;
        std::string message;
    };

    LogCapture() {
        Log::SetQuiet(true);
        // The sink keeps a pointer to this object, which is why copying is deleted and the
        // destructor must remove the sink before entries_ goes away.
        Log::SetSink([this](LogLevel level, std::string_view message) {
            entries_.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [level](const Entry& e) { return e.level == level; }));
    }
    bool Contains(LogLevel level, std::string_view fragment) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.level == level && e.message.find(fragment) != std::string::npos;
        });
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform::testing
