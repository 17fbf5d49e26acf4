// Loading everything the game ships: the five tables, every fighter's combat data at every level, the
// stages and the rigs — what start-up and the fight loader pay together, from a cold cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/character_info.hpp"
#include "data/config_data_manager.hpp"
#include "platform/anim/rig_data.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/resource/resources.hpp"

namespace {

void BM_LoadAllShippedAssets(benchmark::State& state) {
    platform::EngineOptions options;
    options.backend = std::make_unique<platform::HeadlessBackend>();
    platform::Engine engine(std::move(options));
    aura::ConfigDataManager* tables = aura::ConfigDataManager::I();
    int fighters = 0;
    for (auto _ : state) {
        engine.Assets().ClearCache();
        bool done = false;
        tables->Init([&done] { done = true; });
        fighters = 0;
        for (const aura::ConfigFighterRecord& record : aura::ConfigDataManager::configFighter->records) {
            for (const std::string& level : record.GetLevelData()) {
                benchmark::DoNotOptimize(aura::CharacterInfo::Load(engine.Assets(), level));
            }
            ++fighters;
        }
        for (const std::string& stage : engine.Assets().ListJson("Map")) {
            benchmark::DoNotOptimize(engine.Assets().LoadJson(stage));
        }
        for (const std::string& rig : engine.Assets().ListJson("Rigs")) {
            benchmark::DoNotOptimize(
                platform::RigData::Load(engine.Assets().AssetRoot() / (rig + ".json")));
        }
        benchmark::DoNotOptimize(done);
        engine.Step();  // lets the loading routine finish before the next round starts another
    }
    state.SetLabel(std::to_string(fighters) + " fighters");
}
BENCHMARK(BM_LoadAllShippedAssets)->Unit(benchmark::kMillisecond);

}  // namespace
