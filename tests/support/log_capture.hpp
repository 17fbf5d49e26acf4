#pragma once
// Captures the log for one test so it can assert on what was reported instead of reading the console.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/log.hpp"

namespace testing_support {

/// Takes over the log sink from construction to destruction and keeps the console quiet meanwhile.
/// Captures do not nest: the innermost one's destructor clears the sink for everyone.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(platform::LogLevel level) const { return static_cast<int>(Messages(level).size()); }
    /// True when any message, of any level, contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool Contains(platform::LogLevel level, std::string_view fragment) const;
    /// The messages of one level, oldest first; the vector lives as long as the capture.
    const std::vector<std::string>& Messages(platform::LogLevel level) const;
    /// The newest message of any level; empty when nothing was logged.
    const std::string& Last() const { return last_; }
    /// Forgets what was captured so far, for tables of cases sharing one capture.
    void Clear();

private:
    static constexpr std::size_t kLevels = 3;  // Info, Warning, Error
    std::array<std::vector<std::string>, kLevels> byLevel_;
    std::string last_;
};

}  // namespace testing_support
