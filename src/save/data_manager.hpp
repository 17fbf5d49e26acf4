#pragma once
// Owner of the player's save record. Stand-in until the save record lands: registers itself and
// calls back at once.
#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"

namespace aura {

class DataManager : public SingletonMono<DataManager> {
public:
    /// Registers this instance as the data manager, loads or creates the record, then calls back once.
    void Init(Callback callback);
};

}  // namespace aura
