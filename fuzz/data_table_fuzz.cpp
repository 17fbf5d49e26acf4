// The five start-up data tables (assets/DataTable). One document is offered to every table's loader;
// each takes only its own "table" type, so the seeds carry one of each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/config_ai.hpp"
#include "data/config_battle_map.hpp"
#include "data/config_daily_mission.hpp"
#include "data/config_fighter.hpp"
#include "data/config_game_mode.hpp"
#include "fuzz_engine.hpp"

namespace {

/// Loads `asset` as `Table` and searches it by a key of each kind, as the game's look-ups do.
template <typename Table>
void LoadTable(const nlohmann::ordered_json& asset, std::string_view type) {
    const std::shared_ptr<Table> table = Table::template FromJson<Table>(asset, type, type);
    if (!table) return;
    (void)table->GetRecord(aura::KeyValue{std::int64_t{1}});
    (void)table->GetRecord(aura::KeyValue{std::string("1")});
    (void)table->NormalSearch(-3, 1 << 30, aura::KeyValue{std::int64_t{0}});
    if constexpr (std::is_same_v<Table, aura::ConfigAI>) (void)table->GetAiLevel(1);
    if constexpr (std::is_same_v<Table, aura::ConfigFighter>) {
        for (const aura::ConfigFighterRecord& record : table->records) (void)record.GetLevelData();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::ordered_json asset = nlohmann::ordered_json::parse(text, nullptr, false);
    if (asset.is_discarded()) return 0;
    LoadTable<aura::ConfigBattleMap>(asset, "ConfigBattleMap");
    LoadTable<aura::ConfigFighter>(asset, "ConfigFighter");
    LoadTable<aura::ConfigAI>(asset, "ConfigAI");
    LoadTable<aura::ConfigGameMode>(asset, "ConfigGameMode");
    LoadTable<aura::ConfigDailyMission>(asset, "ConfigDailyMission");
    return 0;
}
