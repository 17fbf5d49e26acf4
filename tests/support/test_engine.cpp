#include "support/test_engine.hpp"

#include "platform/headless/headless_backend.hpp"

namespace testing_support {

std::unique_ptr<platform::Engine> MakeHeadlessEngine() {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    return std::make_unique<platform::Engine>(std::move(options));
}

LogCapture::LogCapture() {
    platform::Log::SetQuiet(true);
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
        lines_.emplace_back(message);
        if (level == platform::LogLevel::Error) errors_.emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    platform::Log::SetSink(nullptr);
    platform::Log::SetQuiet(false);
}

int LogCapture::ErrorCount() const { return static_cast<int>(errors_.size()); }

bool LogCapture::Contains(const std::string& fragment) const {
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
