#pragma once
// The engine's log: plain messages and error messages. Tests capture it to count errors.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    /// Every message also goes to `sink` while one is set; pass nullptr to remove it.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
    /// Hides Info messages from the console (the sink still sees them); for tests and the headless soak.
    static void SetQuiet(bool quiet);
    /// Off: nothing reaches the console at all (tests that capture and check every message).
    static void SetConsole(bool enabled);
};

}  // namespace platform
