/*
 * Turns the argument list into a ParseResult: filled options, the help text or a one-line error.
 * CLI11 settles the option names and which may be combined, while numbers and the difficulty first
 * arrive as plain text and are converted after the parse. One table of difficulty names serves
 * both printing and reading.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include <CLI/CLI.hpp>

namespace aura {
namespace {

// The position is the enum's numeric value, so the order must follow GameDifficult. The names must
// stay in upper case, because the look-up raises only the typed letters.
constexpr std::array<std::string_view, 4> kDifficultNames{"EASY", "MEDIUM", "HARD", "HELL"};

// The result is a fresh one, so options parsed before the failure are not handed back.
ParseResult Failure(std::string text) {
    ParseResult result;
    result.action = ParseResult::Action::Fail;
    result.text = "aura-clash: " + std::move(text) + " (see --help)";
    return result;
}

/// The whole of `text` as a number of type T no smaller than `least`; none for anything else (signs
/// out of range, overflow, fractions, trailing text). CLI11's own checks print their limits as doubles
/// hundreds of digits long and let overflowing values through, so numbers are read here.
template <typename T>
std::optional<T> WholeNumber(const std::string& text, T least) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars halts at the first character it cannot use: "12x" leaves stop short of end, while
    // "" and, for an unsigned T, "-1" set an error. All three are refused.
    if (error != std::errc{} || stop != end || value < least) return std::nullopt;
    return value;
}

// T and least must be the ones given to WholeNumber, or the message would state a range other than
// the one tested.
template <typename T>
ParseResult NotInRange(std::string_view option, const std::string& text, T least) {
    return Failure(std::string(option) + ": '" + text + "' is not a whole number from " + std::to_string(least) +
                   " to " + std::to_string(std::numeric_limits<T>::max()));
}

}  // namespace

std::string_view GameDifficultName(GameDifficult difficulty) {
    return kDifficultNames[static_cast<std::size_t>(difficulty)];
}

std::optional<GameDifficult> GameDifficultFromName(std::string_view name) {
    for (std::size_t i = 0; i < kDifficultNames.size(); ++i) {
        const std::string_view known = kDifficultNames[i];
        // The four-iterator form compares lengths too, so "HAR" does not match while "hard" gives
        // index 2. The cast is needed because toupper is undefined for negative char values.
        const bool same = std::equal(name.begin(), name.end(), known.begin(), known.end(), [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == b;
        });
        if (same) return static_cast<GameDifficult>(i);
    }
    return std::nullopt;
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    // CLI11 holds references to these fields and to the local strings below and fills them during
    // app.parse, so they must all outlive that call.
    CommandLine& o = result.options;
    CLI::App app{"Aura Clash: a 2D fighting game.", "aura-clash"};
    app.add_flag("--headless", o.headless, "Run without a window or sound");
    std::string frames;
    auto* framesOpt = app.add_option("--frames", frames, "Quit after N frames");
    auto* screenshotOpt = app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame to FILE");
    app.add_option("--data-dir", o.dataDir, "Keep saves in DIR instead of the user's data folder");
    std::string seed;
    auto* seedOpt = app.add_option("--seed", seed, "Seed the game's random numbers with N");
    auto* fullscreenOpt = app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    auto* touchOpt = app.add_flag("--touch-controls", o.touchControls,
                                  "Show the on-screen fight controls even without a touch screen");
    auto* demoOpt = app.add_flag("--demo", o.demo, "Play one fight headless, the player's side on autopilot, and print it");
    auto* surveyOpt = app.add_flag("--demo-survey", o.demoSurvey,
                                   "Play many demo fights per difficulty and print how they went");
    std::string difficulty;
    auto* difficultyOpt = app.add_option("--difficulty", difficulty, "Demo difficulty: EASY, MEDIUM, HARD or HELL");
    std::string fights;
    auto* fightsOpt = app.add_option("--fights", fights, "Demo fights per difficulty in a survey (default 100)");
    auto* tourOpt = app.add_option("--tour", o.tour, "Walk every screen headless and write a PNG of each into DIR");
    // Each of these modes refuses the frame limit, screenshot, full-screen and touch options;
    // --headless, --seed and --data-dir may still go with them.
    for (CLI::Option* mode : {demoOpt, surveyOpt, tourOpt}) {
        mode->excludes(framesOpt)->excludes(screenshotOpt)->excludes(fullscreenOpt)->excludes(touchOpt);
    }
    // CLI11 records an exclusion on both options, so naming each pair once is enough.
    demoOpt->excludes(surveyOpt)->excludes(tourOpt);
    surveyOpt->excludes(tourOpt);
    fightsOpt->needs(surveyOpt);

    // CLI11 wants argv-style input in reverse order for its vector overload.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would end as a failure.
        result.action = ParseResult::Action::ShowHelp;
        result.text = app.help();
        return result;
    } catch (const CLI::ParseError& e) {
        return Failure(e.what());
    }
    // An option tests true only if it was given, so an absent one keeps its default.
    if (*framesOpt) {
        o.frames = WholeNumber<long long>(frames, 1);
        if (!o.frames) return NotInRange<long long>("--frames", frames, 1);
    }
    if (*seedOpt) {
        o.seed = WholeNumber<std::uint64_t>(seed, 0);
        if (!o.seed) return NotInRange<std::uint64_t>("--seed", seed, 0);
    }
    if (*fightsOpt) {
        const std::optional<int> count = WholeNumber<int>(fights, 1);
        if (!count) return NotInRange<int>("--fights", fights, 1);
        o.fights = *count;
    }
    if (*difficultyOpt) {
        // Checked by hand because either mode will do, whereas CLI11's needs() would demand both.
        if (!o.demo && !o.demoSurvey) return Failure("--difficulty goes with --demo or --demo-survey");
        o.difficulty = GameDifficultFromName(difficulty);
        if (!o.difficulty) return Failure("--difficulty: '" + difficulty + "' is not EASY, MEDIUM, HARD or HELL");
    }
    return result;
}

}  // namespace aura
