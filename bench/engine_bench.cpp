// The engine's own cost per frame: a fight-sized scene has far fewer parts than this, so one frame
// here bounds the engine overhead a fight pays.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

// Its update is a single addition, so a frame's time is mostly the engine's dispatch rather than
// component work.
class Spinner : public platform::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += engine().Time().deltaTime; }
};

platform::Routine Ticker(int* ticks) {
    for (;;) {
        co_await platform::NextFrame();
        ++*ticks;
    }
}

// Sleeps through most frames, unlike Ticker, which resumes on each one; at 1/30 s a step, 0.25 s
// spans about eight frames.
platform::Routine Waiter(int* ticks) {
    for (;;) {
        co_await platform::WaitForSeconds(0.25);
        ++*ticks;
    }
}

void BM_EngineFrame(benchmark::State& state) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    platform::Engine engine(std::move(options));
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    int ticks = 0;
    std::vector<platform::Component*> owners;
    for (int i = 0; i < components; ++i) {
        platform::GameObject* go = engine.CreateGameObject("object");
        owners.push_back(go->AddComponent<Spinner>());
    }
    for (int i = 0; i < routines; ++i) {
        // The modulo wraps round when routines outnumber components, and needs at least one
        // component; with 1000 and 200, the first 200 objects get one routine each.
        platform::Component* owner = owners[static_cast<size_t>(i) % owners.size()];
        // Odd indices tick and even ones wait, so 200 routines split into 100 of each.
        owner->StartCoroutine(i % 2 ? Ticker(&ticks) : Waiter(&ticks));
    }
    // An untimed step keeps first-frame work out of the measured iterations.
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetLabel(std::to_string(components) + " components, " + std::to_string(routines) + " routines");
}
BENCHMARK(BM_EngineFrame)->Args({1000, 200})->Args({100, 20})->Unit(benchmark::kMicrosecond);

}  // namespace
