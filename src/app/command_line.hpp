#pragma once
// The program's options. Parsing never exits the process: it answers what to do.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/currency_type.hpp"

namespace aura {

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames;  ///< quit after this many frames
    std::string screenshot;           ///< PNG of the last frame when not empty
    std::string dataDir;              ///< save directory override
    std::optional<std::uint64_t> seed;
    bool fullscreen = false;
    bool touchControls = false;                ///< the fight's on-screen controls on any device
    bool demo = false;                         ///< play one demo fight headless and print it
    bool demoSurvey = false;                   ///< play many demo fights and print a table
    std::optional<GameDifficult> difficulty;   ///< of the demo's computer fighter
    int fights = 100;                          ///< demo fights per difficulty in a survey
    std::string tour;                          ///< folder for the screenshot tour when not empty
};

struct ParseResult {
    enum class Action { Run, ShowHelp, Fail } action = Action::Run;
    CommandLine options;
    std::string text;  ///< the help text, or the one-line error
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);

/// The difficulty's name as the options and the demo print it: "EASY", "MEDIUM", "HARD", "HELL".
std::string_view GameDifficultName(GameDifficult difficulty);
/// The difficulty of that name, in any letter case; none for anything else.
std::optional<GameDifficult> GameDifficultFromName(std::string_view name);

}  // namespace aura
