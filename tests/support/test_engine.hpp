#pragma once
// A headless engine for tests, plus a log capture that counts errors.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/system/log.hpp"

namespace testing_support {

std::unique_ptr<platform::Engine> MakeHeadlessEngine();

/// Captures every log message while it lives and keeps Info lines off the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int ErrorCount() const;
    bool Contains(const std::string& fragment) const;
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace testing_support
