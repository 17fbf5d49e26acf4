#pragma once
// The two demo commands of the program: one fight told event by event, or a survey of many fights.
#include <string>

#include "app/command_line.hpp"
#include "app/demo_fight.hpp"

namespace aura {

/// `--demo`: plays one demo fight with the seed of `options` (a fresh one when it has none) at its
/// difficulty (EASY when none), prints a heading, one line per event and the result line to standard
/// output, and answers the exit code: 0 played, 1 the fight could not be built (one line on standard
/// error).
int RunDemo(const CommandLine& options);

/// `--demo-survey`: plays `options.fights` fights at the difficulty of `options`, or at every difficulty
/// when it has none, with the seeds from `options.seed` (1 when none) on, and prints the survey table.
/// Exit code as RunDemo.
int RunDemoSurvey(const CommandLine& options);

/// The result line: "Result: <winner> (player|computer) wins in <t> s; HP left <hp>/<max> vs
/// <hp>/<max>; hits dealt <n> vs <m>", the player's numbers first; "Result: no winner after ..." when
/// the run was cut off.
std::string DemoResultLine(const DemoResult& result);

}  // namespace aura
