#include "data/config_data_manager.hpp"

#include <array>
#include <functional>

#include "platform/resource/resources.hpp"

namespace aura {
namespace {

struct TableStep {
    std::string_view path;
    std::function<void(Engine&)> load;
    std::function<bool()> loaded;
};

/// A step that loads one table into `slot`; the slot stays empty when the asset is missing or is
/// another table type.
template <typename Table>
TableStep Step(TableSlot<Table>& slot, std::string_view path, std::string_view tableType) {
    return {path,
            [&slot, path, tableType](Engine& engine) {
                if (const nlohmann::ordered_json* asset = engine.Assets().LoadJson(path)) {
                    slot.Set(Table::template FromJson<Table>(*asset, tableType, path));
                }
            },
            [&slot] { return static_cast<bool>(slot); }};
}

}  // namespace

void ConfigDataManager::Init(Callback callBack) { StartCoroutine(ProgressLoadConfig(std::move(callBack))); }

Routine ConfigDataManager::ProgressLoadConfig(Callback callBack) {
    const std::array<TableStep, 5> steps{
        Step(configBattleMap, "DataTable/ConfigBattleMap", "ConfigBattleMap"),
        Step(configFighter, "DataTable/ConfigFighter", "ConfigFighter"),
        Step(configAI, "DataTable/ConfigAI", "ConfigAI"),
        Step(configGameMode, "DataTable/ConfigGameMode", "ConfigGameMode"),
        Step(configDailyMission, "DataTable/ConfigDailyMission", "ConfigDailyMission"),
    };
    for (const TableStep& step : steps) {
        step.load(engine());
        if (!step.loaded()) {
            // The load is not repeated: start-up stays here until the slot is filled some other way.
            platform::Log::Error("Start-up waits: the data table " + std::string(step.path) + " could not be loaded");
            co_await WaitUntil(step.loaded);
        }
    }
    if (callBack) callBack();
    co_await NextFrame();
}

}  // namespace aura
