#pragma once
// Owner of the static data tables. Stand-in until the tables land: it loads nothing and calls back
// in the next frame, as the real frame-stepped loader does when every table is present.
#include "core/engine_names.hpp"
#include "core/singleton_mono.hpp"

namespace aura {

class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    /// Starts the table-loading routine; `callBack` runs once when it is done.
    void Init(Callback callBack);

private:
    Routine LoadTables(Callback callBack);
};

}  // namespace aura
