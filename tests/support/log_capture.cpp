/*
 * Routes log messages into one list per level plus the newest message, and answers the queries
 * from those. The constructor silences the console and installs a sink that holds `this`; the
 * destructor undoes both.
 */
#include "support/log_capture.hpp"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    platform::Log::SetConsole(false);
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
        // The level's numeric value is the index, so it must stay below kLevels.
        byLevel_[static_cast<std::size_t>(level)].emplace_back(message);
        last_ = message;
    });
}

LogCapture::~LogCapture() {
    // The sink writes to this object's members, so it has to go before they are destroyed.
    platform::Log::SetSink(nullptr);
    platform::Log::SetConsole(true);
}

// An empty fragment matches any captured message, but with none captured the answer is still
// false.
bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(byLevel_.begin(), byLevel_.end(), [fragment](const std::vector<std::string>& messages) {
        return std::any_of(messages.begin(), messages.end(),
                           [fragment](const std::string& m) { return m.find(fragment) != std::string::npos; });
    });
}

bool LogCapture::Contains(platform::LogLevel level, std::string_view fragment) const {
    const std::vector<std::string>& messages = Messages(level);
    return std::any_of(messages.begin(), messages.end(),
                       [fragment](const std::string& m) { return m.find(fragment) != std::string::npos; });
}

const std::vector<std::string>& LogCapture::Messages(platform::LogLevel level) const {
    return byLevel_[static_cast<std::size_t>(level)];
}

void LogCapture::Clear() {
    for (std::vector<std::string>& messages : byLevel_) messages.clear();
    last_.clear();
}

}  // namespace testing_support
