#include "data/config_data_manager.hpp"

namespace aura {

void ConfigDataManager::Init(Callback callBack) { StartCoroutine(LoadTables(std::move(callBack))); }

Routine ConfigDataManager::LoadTables(Callback callBack) {
    co_await NextFrame();
    if (callBack) callBack();
}

}  // namespace aura
