// What one fight frame costs the simulation: a shipped stage, the player's fighter on shipped data
// moving and attacking, the computer's fighter deciding for itself, and KI blasts and a charged beam in
// flight between them. Headless, so drawing is left out; the frame budget is 33 ms at 30 frames a second.
#include <benchmark/benchmark.h>

#include "bench_fight.hpp"

namespace {

using aura::bench::BenchFight;
using aura::bench::kBlastsInFlight;
using aura::bench::kScriptPeriod;

void BM_FightFrame(benchmark::State& state) {
    BenchFight fight;
    // Past the opening, so pools, caches and every state's first run are behind.
    for (int i = 0; i < 2 * kScriptPeriod; ++i) {
        fight.Upkeep();
        fight.engine->Step();
    }
    const int blastsBefore = fight.blastsLaunched;
    const int beamsBefore = fight.beamsFired;
    const int playerBefore = fight.playerChanges;
    const int npcBefore = fight.npcChanges;
    for (auto _ : state) {
        fight.Upkeep();
        fight.engine->Step();
    }
    benchmark::DoNotOptimize(fight.player->HP());
    const auto perThousandFrames = [&state](int count) {
        return benchmark::Counter(1000.0 * count / static_cast<double>(state.iterations()));
    };
    state.counters["blasts/kf"] = perThousandFrames(fight.blastsLaunched - blastsBefore);
    state.counters["beams/kf"] = perThousandFrames(fight.beamsFired - beamsBefore);
    state.counters["playerStates/kf"] = perThousandFrames(fight.playerChanges - playerBefore);
    state.counters["npcStates/kf"] = perThousandFrames(fight.npcChanges - npcBefore);
    state.SetLabel("player vs computer, " + std::to_string(kBlastsInFlight) + " blasts and a beam in flight");
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
