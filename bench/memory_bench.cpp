// The most memory a process playing a fight ever holds (its peak resident set, ru_maxrss). Each run starts
// a child process that plays the fight and exits, and the parent reads the child's peak from wait4, so
// every figure is one clean process and nothing the benchmark itself holds counts. Three fights:
//  - the game program's own demo command (`aura-clash --demo`, the autopilot against the computer to the
//    knock-out, headless), started afresh, so its figure holds everything a real process maps;
//  - the same kind of demo fight in a child forked from this still-small benchmark process;
//  - the benchmarks' fight drawn every frame at 1280x720 by SDL's software renderer on the dummy video
//    driver, as a fight in the game's window is drawn, in a forked child.
// A forked child starts with none of the shared libraries' pages it has not touched itself, so the forked
// figures sit below a fresh process's by about what the loader maps; the first line gives that measure.
// The time shown is the child's whole life and is no figure; peak_MB is.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/demo_fight.hpp"
#include "bench_fight.hpp"
#include "platform/sdl/sdl_backend.hpp"
#include "platform/system/log.hpp"

namespace {

enum class Fight { GAME_DEMO_COMMAND, DEMO_HEADLESS, DRAWN_SOFTWARE };

/// Frames of the drawn fight: 20 s of game time, long enough for every effect and pool to have run.
constexpr int kDrawnFrames = 600;
constexpr int kChildFailed = 3;

int PlayDemoFight() {
    const std::unique_ptr<platform::Engine> engine = aura::DemoFight::MakeEngine(7);
    std::string error;
    const std::unique_ptr<aura::DemoFight> fight = aura::DemoFight::Build(*engine, aura::DemoSetup{}, nullptr, error);
    if (!fight) return kChildFailed;
    return fight->Play().decided ? 0 : kChildFailed;
}

int PlayDrawnFight() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    std::unique_ptr<platform::SdlBackend> sdl = platform::SdlBackend::Create(platform::SdlBackendOptions{}, &error);
    if (!sdl) return kChildFailed;
    aura::bench::BenchFight fight(std::move(sdl));
    for (int i = 0; i < kDrawnFrames; ++i) {
        fight.Upkeep();
        fight.engine->Step();
    }
    return 0;
}

/// The game program beside the bench folder of this build, running its demo with its output dropped; only
/// returns when the program cannot be started.
int RunGameDemo() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return kChildFailed;
    const std::string program = (self.parent_path().parent_path() / "aura-clash").string();
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--demo", "--seed", "7", static_cast<char*>(nullptr));
    return kChildFailed;
}

int PlayInChild(Fight kind) {
    switch (kind) {
        case Fight::GAME_DEMO_COMMAND: return RunGameDemo();
        case Fight::DEMO_HEADLESS: return PlayDemoFight();
        case Fight::DRAWN_SOFTWARE: return PlayDrawnFight();
    }
    return kChildFailed;
}

std::string Describe(Fight kind) {
    switch (kind) {
        case Fight::GAME_DEMO_COMMAND: return "aura-clash --demo, a fresh process";
        case Fight::DEMO_HEADLESS: return "demo fight to the knock-out, headless, forked";
        case Fight::DRAWN_SOFTWARE: return std::to_string(kDrawnFrames) + " fight frames drawn by SDL's software renderer, forked";
    }
    return {};
}

/// This process's resident set now, in bytes, from /proc/self/statm; 0 where that cannot be read.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void BM_FightPeakMemory(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const Fight kind = static_cast<Fight>(state.range(0));
    double peakKilobytes = 0.0;
    for (auto _ : state) {
        const pid_t child = fork();
        if (child < 0) {
            state.SkipWithError("fork failed");
            return;
        }
        if (child == 0) _exit(PlayInChild(kind));
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the fight's process did not finish its fight");
            return;
        }
        peakKilobytes = std::max(peakKilobytes, static_cast<double>(usage.ru_maxrss));
    }
    // ru_maxrss is in kilobytes on Linux.
    state.counters["peak_MB"] = benchmark::Counter(peakKilobytes / 1024.0);
    state.counters["parent_MB"] = benchmark::Counter(ResidentBytes() / (1024.0 * 1024.0));
    state.SetLabel(Describe(kind));
}
BENCHMARK(BM_FightPeakMemory)
    ->ArgName("fight")
    ->Arg(static_cast<int>(Fight::GAME_DEMO_COMMAND))
    ->Arg(static_cast<int>(Fight::DEMO_HEADLESS))
    ->Arg(static_cast<int>(Fight::DRAWN_SOFTWARE))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
