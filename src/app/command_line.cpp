#include "app/command_line.hpp"

#include <CLI/CLI.hpp>

namespace aura {

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    CommandLine& o = result.options;
    CLI::App app{"Aura Clash: a 2D fighting game.", "aura-clash"};
    app.add_flag("--headless", o.headless, "Run without a window or sound");
    long long frames = 0;
    auto* framesOpt = app.add_option("--frames", frames, "Quit after N frames")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE");
    app.add_option("--data-dir", o.dataDir, "Keep saves in DIR instead of the user's data folder");
    std::uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed the game's random numbers with N")->check(CLI::NonNegativeNumber);
    app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");

    // CLI11 wants argv-style input in reverse order for its vector overload.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.action = ParseResult::Action::ShowHelp;
        result.text = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.action = ParseResult::Action::Fail;
        result.text = std::string("aura-clash: ") + e.what() + " (see --help)";
        return result;
    }
    if (*framesOpt) o.frames = frames;
    if (*seedOpt) o.seed = seed;
    return result;
}

}  // namespace aura
