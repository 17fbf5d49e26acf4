#pragma once
// The program's options. Parsing never exits the process: it answers what to do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace aura {

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames;  ///< quit after this many frames
    std::string screenshot;           ///< PNG of the last frame when not empty
    std::string dataDir;              ///< save directory override
    std::optional<std::uint64_t> seed;
    bool fullscreen = false;
};

struct ParseResult {
    enum class Action { Run, ShowHelp, Fail } action = Action::Run;
    CommandLine options;
    std::string text;  ///< the help text, or the one-line error
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace aura
