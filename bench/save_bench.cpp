// What one save of the player's record costs: the whole record written as text and the key/value store
// flushed to its file in the save folder, as every purchase, reward and task step does. Measured for a
// brand-new player's record and for a well-played one (every fighter unlocked, every daily task under
// way), with one field changed before each save so that every flush really writes. The text alone is
// measured apart, so the flush's share (the store's transaction and its syncs to disk) shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/config_data_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/system/log.hpp"
#include "save/data_manager.hpp"
#include "save/save_record_text.hpp"

namespace {

enum class Record { NEW_PLAYER, WELL_PLAYED };

/// Daily tasks a well-played record carries progress for.
constexpr int kDailyTasks = 12;
/// Frames the table-loading routine may take before the set-up gives up.
constexpr int kMaxLoadFrames = 100;

/// A headless engine with a fresh save folder, the shipped tables loaded and the record made.
class SaveFixture {
public:
    explicit SaveFixture(Record kind) {
        platform::EngineOptions options;
        options.backend = std::make_unique<platform::HeadlessBackend>();
        engine = std::make_unique<platform::Engine>(std::move(options));
        bool loaded = false;
        aura::ConfigDataManager::I()->Init([&loaded] { loaded = true; });
        for (int i = 0; i < kMaxLoadFrames && !loaded; ++i) engine->Step();
        data = aura::DataManager::I();
        data->Init(nullptr);
        if (!loaded || !data->saveData) return;
        if (kind == Record::WELL_PLAYED) {
            aura::GameSaveData& record = *data->saveData;
            for (const aura::ConfigFighterRecord& fighter : aura::ConfigDataManager::configFighter->records) {
                record.unlockCharacter->push_back(fighter.name);
            }
            for (int task = 0; task < kDailyTasks; ++task) {
                record.dailyTask[task] = aura::DailyTaskData{.number = 3 * task, .isClaimed = task % 2 == 0};
            }
            record.playedDay = 240;
            record.dayLogin = 240;
        }
        ready = true;
    }

    std::unique_ptr<platform::Engine> engine;
    aura::DataManager* data = nullptr;
    bool ready = false;
};

void Label(benchmark::State& state, const aura::GameSaveData& record) {
    const std::string text = aura::SaveRecordText::Write(record);
    state.counters["record_bytes"] = benchmark::Counter(static_cast<double>(text.size()));
    state.SetLabel(static_cast<Record>(state.range(0)) == Record::NEW_PLAYER ? "new player" : "well played");
}

void BM_SaveRecord(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    SaveFixture fixture(static_cast<Record>(state.range(0)));
    if (!fixture.ready) {
        state.SkipWithError("the record could not be made");
        return;
    }
    aura::GameSaveData& record = *fixture.data->saveData;
    for (auto _ : state) {
        ++record.ratingCounter;
        fixture.data->SaveGameData();
    }
    Label(state, record);
}
BENCHMARK(BM_SaveRecord)
    ->ArgName("record")
    ->Arg(static_cast<int>(Record::NEW_PLAYER))
    ->Arg(static_cast<int>(Record::WELL_PLAYED))
    ->Unit(benchmark::kMicrosecond);

void BM_SaveRecordTextOnly(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    SaveFixture fixture(static_cast<Record>(state.range(0)));
    if (!fixture.ready) {
        state.SkipWithError("the record could not be made");
        return;
    }
    aura::GameSaveData& record = *fixture.data->saveData;
    for (auto _ : state) {
        ++record.ratingCounter;
        benchmark::DoNotOptimize(aura::SaveRecordText::Write(record));
    }
    Label(state, record);
}
BENCHMARK(BM_SaveRecordTextOnly)
    ->ArgName("record")
    ->Arg(static_cast<int>(Record::NEW_PLAYER))
    ->Arg(static_cast<int>(Record::WELL_PLAYED))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
