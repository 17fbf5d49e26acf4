// A whole demo fight, the autopilot against the computer fighter on the shipped data: how many frames
// of fight the simulation gets through per second of machine time (the game needs 30). Building the
// scene is left out of the timing; the frame counter is per second of the timed part.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/demo_fight.hpp"
#include "platform/system/log.hpp"

namespace {

void BM_DemoFight(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    aura::DemoSetup setup;
    setup.difficulty = static_cast<aura::GameDifficult>(state.range(0));
    double frames = 0.0;
    double fightSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::Engine> engine = aura::DemoFight::MakeEngine(3);
        std::string error;
        std::unique_ptr<aura::DemoFight> fight = aura::DemoFight::Build(*engine, setup, nullptr, error);
        if (!fight) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        const aura::DemoResult result = fight->Play();
        frames += static_cast<double>(engine->Time().frameCount);
        fightSeconds += result.fightTime;
        state.PauseTiming();
        fight.reset();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["fight_s_per_fight"] = benchmark::Counter(fightSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DemoFight)->ArgName("difficulty")->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
