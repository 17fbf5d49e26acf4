/*
 * Turns the command line into an exit code: help goes to stdout with 0, a rejected line to stderr
 * with 2, and a run ends with whatever RunGame answers.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const aura::ParseResult parsed = aura::ParseCommandLine(arguments);
    switch (parsed.action) {
        case aura::ParseResult::Action::ShowHelp: std::fputs(parsed.text.c_str(), stdout); return 0;
        case aura::ParseResult::Action::Fail: std::fprintf(stderr, "%s\n", parsed.text.c_str()); return 2;
        case aura::ParseResult::Action::Run: break;
    }
    return aura::RunGame(parsed.options);
}
