/*
 * Sends each message to the optional sink and then, if the settings allow, to spdlog's console
 * output. The static Log methods share one state.
 */
#include "platform/system/log.hpp"

#include <spdlog/spdlog.h>

namespace platform {
namespace {

struct LogState {
    Log::Sink sink;
    bool quiet = false;
    bool console = true;
};

// Built on first use, so logging works even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Runs before the console checks, so the sink also sees hidden messages.
    if (s.sink) s.sink(level, message);
    if (!s.console) return;
    switch (level) {
        case LogLevel::Info:
            // Passed as an argument, so braces in it print literally.
            if (!s.quiet) spdlog::info("{}", message);
            break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }
void Log::SetConsole(bool enabled) { State().console = enabled; }

}  // namespace platform
