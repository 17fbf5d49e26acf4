#include "save/data_manager.hpp"

namespace aura {

void DataManager::Init(Callback callback) {
    singleton = Ref<DataManager>(this);
    if (callback) callback();
}

}  // namespace aura
